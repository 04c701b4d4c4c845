#pragma once
// Cabrillo 2.0 and 3.0 logs: the QSO lines, CALLSIGN and CLAIMED-SCORE.

#include <string>

#include "log_file.h"

// QSO: freq mode date time own-call rst-sent exch-sent call rst-rcvd exch-rcvd
// [transmitter], the club suffix after either exchange attached or as a token
// of its own (the plug-in's own export writes "0012 KVZ"). X-QSO lines are
// left out on purpose by whoever wrote the log and are not counted.
LogFile ReadCabrillo(const std::string& text);

// Whether the text looks like a Cabrillo log rather than an ADIF file.
bool LooksLikeCabrillo(const std::string& text);
