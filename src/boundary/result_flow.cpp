#include "boundary/result_flow.h"

#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/contest_state.h"
#include "engine/settings.h"
#include "engine/settings_keys.h"
#include "engine/text_file.h"
#include "platform/platform.h"
#include "reports/report_state.h"
#include "reports/summary_layout.h"

namespace {
// What the host and the windows rely on after a summary: the worked bands in
// the summary's order, the multiplier lists of every worked band, the count
// of rejected QSOs, and the claimed score in the settings file.
void KeepTallyFindings(ScoreTally&& tally) {
    g_workedBands = std::move(tally.bandOrder);
    for (std::size_t index = 0; index < tally.multiplierLists.size(); ++index) {
        if (tally.multiplierLists[index])
            g_multipliers[index] = std::move(*tally.multiplierLists[index]);
    }
    g_badQsoCount = tally.badQsos;
    WriteSetting(setting::kClaimed, std::to_string(tally.score));
    g_claimedScore = tally.score;
}
}  // namespace

ScoreTally TallyCurrentLog() {
    const std::optional<std::vector<std::string>> badQsoLines = ReadLines(g_badQsoFile);
    ScoreTally tally =
        TallyScore(TallyInput{g_log, g_workedBands, badQsoLines ? &*badQsoLines : nullptr,
                              g_clubMember != 0, g_ownContinent, g_exportMode == 0});
    // A file another program holds open cannot be read for the moment, but
    // its lines are still there: the last count stands rather than none.
    if (!badQsoLines && IsExistingFile(g_badQsoFile))
        tally.badQsos = g_badQsoCount;
    return tally;
}

const char* ProduceResult(int* out) {
    std::string notice;
    bool exporting;
    {
        std::lock_guard<std::mutex> hold(g_stateLock);
        ScoreTally tally = TallyCurrentLog();
        exporting = g_exportMode != 0;
        const SummaryHeading heading{g_startDayMonth, g_endDate, g_stationCall};
        g_resultText = g_htmlResult != 0
                           ? HtmlSummary(tally, heading)
                           : PlainSummary(tally, heading, !exporting && !g_log.empty());
        KeepTallyFindings(std::move(tally));
        if (exporting)
            notice = g_cabrillo.Export(g_log);
    }
    if (exporting) {
        // Modal on the host's thread; the UI thread must be free to take the lock.
        platform::ShowNotice(notice, "Output");
        if (out != nullptr)
            *out = -1;
    }
    return g_resultText.c_str();
}
