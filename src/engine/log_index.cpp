#include "engine/log_index.h"

LogIndex g_logIndex;

namespace {
// The log itself; everyone else sees it through the read-only g_log.
std::vector<CInfo> g_logEntries;
// Each entry's number in order of arrival, beside it; and the next number.
std::vector<std::uint64_t> g_logSequence;
std::uint64_t g_nextSequence = 0;

// Texts from the host never hold a NUL, so it separates the parts of a key.
std::string Key(std::string_view a, std::string_view b, std::string_view c) {
    std::string key;
    key.reserve(a.size() + b.size() + c.size() + 2);
    key.append(a).append(1, '\0').append(b).append(1, '\0').append(c);
    return key;
}
}  // namespace

const std::vector<CInfo>& g_log = g_logEntries;

void LogIndex::Count(std::unordered_map<std::string, std::size_t>& counts, std::string key,
                     bool add) {
    if (add) {
        ++counts[std::move(key)];
        return;
    }
    auto found = counts.find(key);
    if (found != counts.end() && --found->second == 0)
        counts.erase(found);
}

void LogIndex::Add(const CInfo& qso, std::uint64_t sequence) {
    Count(m_qsos, Key(qso.call, qso.band, qso.mode), true);
    Count(m_prefixes, Key(qso.band, qso.mode, qso.dxccPrefix), true);
    m_calls[qso.call].push_back(
        {sequence, CallQso{qso.band, qso.mode, qso.exchangeReceived, qso.time}});
}

void LogIndex::Remove(const CInfo& qso, std::uint64_t sequence) {
    Count(m_qsos, Key(qso.call, qso.band, qso.mode), false);
    Count(m_prefixes, Key(qso.band, qso.mode, qso.dxccPrefix), false);
    auto found = m_calls.find(qso.call);
    if (found == m_calls.end())
        return;
    std::vector<SequencedQso>& qsos = found->second;
    for (auto it = qsos.begin(); it != qsos.end(); ++it) {
        if (it->sequence == sequence) {
            qsos.erase(it);
            break;
        }
    }
    if (qsos.empty())
        m_calls.erase(found);
}

void LogIndex::Clear() {
    m_qsos.clear();
    m_prefixes.clear();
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

bool LogIndex::HasQso(std::string_view call, std::string_view band, std::string_view mode) const {
    return m_qsos.count(Key(call, band, mode)) != 0;
}

bool LogIndex::HasPrefix(std::string_view band, std::string_view mode,
                         std::string_view prefix) const {
    return m_prefixes.count(Key(band, mode, prefix)) != 0;
}

void AppendToLog(const CInfo& qso) {
    g_logEntries.push_back(qso);
    g_logSequence.push_back(g_nextSequence);
    g_logIndex.Add(qso, g_nextSequence);
    ++g_nextSequence;
}

void RemoveFromLog(std::size_t position) {
    const auto offset = static_cast<std::ptrdiff_t>(position);
    g_logIndex.Remove(g_logEntries[position], g_logSequence[position]);
    g_logEntries.erase(g_logEntries.begin() + offset);
    g_logSequence.erase(g_logSequence.begin() + offset);
}

void ClearLog() {
    g_logEntries.clear();
    g_logSequence.clear();
    g_logIndex.Clear();
}
