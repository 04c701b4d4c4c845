/*
 * Returns the summary text, claimed score and Cabrillo log to defaults.
 */
#include "reports/report_state.h"

std::string g_resultText;

void ResetReportState() {
    g_resultText.clear();
    g_claimedScore = 0;
    g_cabrillo = CabrilloLog();
}
