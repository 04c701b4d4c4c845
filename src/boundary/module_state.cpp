/*
 * Resets contest, report and statistics-view state, then forgets the UI windows' pointers.
 */
#include "boundary/module_state.h"

#include "engine/contest_state.h"
#include "reports/report_state.h"
#include "ui/ui_windows.h"
#include "windows/stats_view_state.h"

void ResetModuleState() {
    ResetContestState();
    ResetReportState();
    ResetStatsViewState();
    ForgetUiWindows();
}
