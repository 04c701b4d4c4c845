/*
 * Keeps the log, each entry's arrival number and the index in step, since AppendToLog,
 * RemoveFromLog and ClearLog change all three together. LogIndex counts (call, band, mode) and
 * (band, mode, prefix) keys in two KeyCounts tables and lists each call's QSOs beside their
 * arrival numbers. A lookup by call yields an arrival number, which LogPositionOf turns back into
 * a place in g_log by binary search.
 */
#include "engine/log_index.h"

#include <algorithm>

LogIndex g_logIndex;

namespace {
// The log itself; everyone else sees it through the read-only g_log.
std::vector<CInfo> g_logEntries;
// Each entry's number in order of arrival, beside it; and the next number.
std::vector<std::uint64_t> g_logSequence;
// ClearLog leaves this as it is, so numbers keep rising across clears and g_logSequence stays
// sorted.
std::uint64_t g_nextSequence = 0;
}  // namespace

// A const reference to the private vector, so readers see every change but cannot make one.
const std::vector<CInfo>& g_log = g_logEntries;

void LogIndex::Add(const CInfo& qso, std::uint64_t sequence) {
    m_qsos.Add({qso.call, qso.band, qso.mode});
    m_prefixes.Add({qso.band, qso.mode, qso.dxccPrefix});
    // The first QSO with a call creates its list, and appending keeps arrival order.
    m_calls[qso.call].push_back(
        {sequence, CallQso{qso.band, qso.mode, qso.exchangeReceived, qso.time}});
}

void LogIndex::Remove(const CInfo& qso, std::uint64_t sequence) {
    m_qsos.Remove({qso.call, qso.band, qso.mode});
    m_prefixes.Remove({qso.band, qso.mode, qso.dxccPrefix});
    auto found = m_calls.find(qso.call);
    if (found == m_calls.end())
        return;
    std::vector<SequencedQso>& qsos = found->second;
    for (auto it = qsos.begin(); it != qsos.end(); ++it) {
        // The arrival number tells apart entries that are otherwise identical duplicates.
        if (it->sequence == sequence) {
            qsos.erase(it);
            break;
        }
    }
    // Empty lists are erased, so m_calls holds only calls that are in the log.
    if (qsos.empty())
        m_calls.erase(found);
}

void LogIndex::Clear() {
    m_qsos.Clear();
    m_prefixes.Clear();
    m_calls.clear();
}

std::vector<CallQso> LogIndex::QsosWithCall(const std::string& call) const {
    std::vector<CallQso> qsos;
    auto found = m_calls.find(call);
    if (found == m_calls.end())
        return qsos;
    qsos.reserve(found->second.size());
    for (const SequencedQso& entry : found->second)
        qsos.push_back(entry.qso);
    return qsos;
}

std::optional<std::uint64_t> LogIndex::FirstWithCall(
    const std::string& call, const std::function<bool(const CallQso&)>& matches) const {
    auto found = m_calls.find(call);
    if (found == m_calls.end())
        return std::nullopt;
    for (const SequencedQso& entry : found->second) {
        if (matches(entry.qso))
            return entry.sequence;
    }
    return std::nullopt;
}

bool LogIndex::HasQso(std::string_view call, std::string_view band, std::string_view mode) const {
    return m_qsos.Contains({call, band, mode});
}

bool LogIndex::HasPrefix(std::string_view band, std::string_view mode,
                         std::string_view prefix) const {
    return m_prefixes.Contains({band, mode, prefix});
}

void AppendToLog(const CInfo& qso) {
    g_logEntries.push_back(qso);
    g_logSequence.push_back(g_nextSequence);
    // The index gets the same number as g_logSequence before it is incremented.
    g_logIndex.Add(qso, g_nextSequence);
    ++g_nextSequence;
}

void RemoveFromLog(std::size_t position) {
    const auto offset = static_cast<std::ptrdiff_t>(position);
    // The index is updated first, while the entry it reads still exists.
    g_logIndex.Remove(g_logEntries[position], g_logSequence[position]);
    g_logEntries.erase(g_logEntries.begin() + offset);
    g_logSequence.erase(g_logSequence.begin() + offset);
}

// Arrival numbers only grow and removals keep their order, so they are sorted.
std::optional<std::size_t> LogPositionOf(std::uint64_t sequence) {
    // With arrival numbers [0, 2, 5], looking up 2 gives position 1, and looking up 3 lands on 5,
    // which is not equal, so nothing is found.
    auto found = std::lower_bound(g_logSequence.begin(), g_logSequence.end(), sequence);
    if (found == g_logSequence.end() || *found != sequence)
        return std::nullopt;
    return static_cast<std::size_t>(found - g_logSequence.begin());
}

void ClearLog() {
    g_logEntries.clear();
    g_logSequence.clear();
    g_logIndex.Clear();
}
