#include "boundary/module_state.h"

#include "engine/contest_state.h"
#include "reports/report_state.h"
#include "ui/ui_windows.h"

void ResetModuleState() {
    ResetContestState();
    ResetReportState();
    ForgetUiWindows();
}
