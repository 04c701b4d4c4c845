#include "ui/ui_state.h"

StringList g_rowBands;
