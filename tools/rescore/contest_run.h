#pragma once
// A whole contest: every log scored by a child run of this program (so each
// gets a fresh load of the plug-in), a few at a time, and one results table.

#include "options.h"

// Returns the exit status: 2 when a log could not be scored, 1 when lines
// were skipped under --strict, else 0.
int RunContest(const Options& options);

// The log files named by the inputs: files as given, folders by their
// Cabrillo and ADIF files in name order.
std::vector<std::string> ContestLogFiles(const std::vector<std::string>& inputs);
