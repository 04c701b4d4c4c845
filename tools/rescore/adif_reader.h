#pragma once
// ADIF (.adi) files from any logger: length-counted fields, an optional
// header ended by <EOH>, records ended by <EOR>; field names in any case.

#include <string>

#include "log_file.h"

LogFile ReadAdif(const std::string& text);
