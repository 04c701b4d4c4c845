#pragma once
// One log file scored from start to end: read, looked up, run through the
// plug-in, reported. Used directly for a single log and by each child run of
// a contest.

#include <string>

#include "contest_table.h"
#include "options.h"

// Exit statuses.
inline constexpr int kExitScored = 0;
inline constexpr int kExitSkippedLines = 1;  // only under --strict
inline constexpr int kExitUnreadable = 2;

// Scores the log at `path`, reports skipped lines on standard error, writes
// the files of --out, prints the summary unless `quietOutput`, and returns
// its row for a results table. `status` gets the exit status.
LogRow ScoreLogFile(const std::string& path, const Options& options, bool quietOutput, int& status);

// Which country file to use: --cty, else cty.dat beside this program, else
// the system's.
std::string CountryFilePath(const Options& options);
