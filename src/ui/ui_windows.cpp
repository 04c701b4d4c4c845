#include "ui/ui_windows.h"

Setup* g_setup = nullptr;
Multiplier* g_statsWindow = nullptr;
Multiplier_Mult* g_dxccWindow = nullptr;

void ForgetUiWindows() {
    g_setup = nullptr;
    g_statsWindow = nullptr;
    g_dxccWindow = nullptr;
}
