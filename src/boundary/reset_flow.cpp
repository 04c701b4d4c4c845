#include "boundary/reset_flow.h"

#include <string>

#include "engine/contest_run.h"
#include "reports/cabrillo_log.h"

int ResetContest(const ResetArguments& reset) {
    const bool oldHost = BeginContestRun(reset);
    if (reset.exportRequest != 0) {
        // Modal on the host's thread; the answer changes nothing here.
        g_cabrillo.EditHeader(std::string(reset.stationCall), &reset.start, &reset.end);
        NoteExportRun();
    }
    ToggleUiThread(oldHost, reset.exportRequest != 0);
    OpenBadQsoFile(reset.end);
    return 1;
}
