#pragma once
// The per-QSO listing: each QSO of the log with what the plug-in answered for
// it before it was logged and whether AddData0 took it.

#include <string>

#include "log_file.h"
#include "scoring_run.h"

std::string QsoListingText(const LogFile& log, const RunResult& run);
std::string QsoListingCsv(const LogFile& log, const RunResult& run);
