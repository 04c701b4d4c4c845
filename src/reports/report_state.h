#pragma once
// What the reports keep between the host's calls: the latest summary, whose
// buffer the host reads, and the Cabrillo log with the score its header
// claims. Under g_stateLock, like all contest state.

#include <string>

#include "reports/cabrillo_log.h"

extern std::string g_resultText;
// With g_cabrillo and g_claimedScore of cabrillo_log.h.

// Back to load time. The caller holds g_stateLock.
void ResetReportState();
