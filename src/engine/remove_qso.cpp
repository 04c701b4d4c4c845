// The operator deleted a QSO in the host: it leaves the log, its lines leave
// the bad-QSO file (so the report follows the operator's corrections, also for
// QSOs that were rejected and never logged), and the windows are refreshed.

#include <optional>
#include <string>

#include "engine/bad_qso_file.h"
#include "engine/bad_qso_ledger.h"
#include "engine/contest_state.h"
#include "engine/log_index.h"
#include "engine/qso_operations.h"
#include "platform/platform.h"

namespace {
// Equal when both are valid with the same value, or both null; a time that is
// not valid never matches.
bool SameTime(const COleDateTime& a, const COleDateTime& b) {
    if (a.m_status == COleDateTime::null && b.m_status == COleDateTime::null)
        return true;
    return a.m_status == COleDateTime::valid && b.m_status == COleDateTime::valid &&
           a.m_dt == b.m_dt;
}

// The first entry in log order with this call, band, mode and time, found
// through the index rather than by walking the log.
std::optional<std::size_t> PositionOfTheQso(const QsoArguments& qso) {
    const std::optional<std::uint64_t> sequence =
        g_logIndex.FirstWithCall(std::string(qso.call), [&qso](const CallQso& entry) {
            return entry.band == qso.band && entry.mode == qso.mode &&
                   SameTime(entry.time, qso.time);
        });
    return sequence ? LogPositionOf(*sequence) : std::nullopt;
}
}  // namespace

int RemoveQso(const QsoArguments& qso) {
    if (const std::optional<std::size_t> position = PositionOfTheQso(qso))
        RemoveFromLog(*position);

    // The host is answered 1 either way; lines that could not go (a read-only
    // file, one held open) stay, and the summary counts what the file holds.
    // Most deleted QSOs were never reported: then the file, which may be long,
    // is not read at all.
    const std::string time = BadQsoTime(qso.time);
    if (qso.callGiven && LedgerMayHoldLinesOf(g_badQsoFile, qso.call, time)) {
        RemoveBadQsoLines(g_badQsoFile, qso.call, time);
        LedgerLinesRemoved(g_badQsoFile, qso.call, time);
    }

    // The score summary rebuilds the lists of every worked band, so an empty
    // log simply empties them all.
    if (g_log.empty()) {
        for (StringList& list : g_multipliers)
            list.clear();
    }

    g_updatePending = 1;
    platform::PostWindowUpdate();
    return 1;
}
