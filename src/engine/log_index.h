#pragma once
// Indexes over g_log that answer the duplicate and the multiplier questions in
// constant time, whatever the log size. They count log entries per key, so a
// duplicate of a duplicate, and the removal of any one of them, stay exact.
// Every change to g_log goes through the functions below, under g_stateLock.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/key_counts.h"
#include "engine/qso_record.h"

// What the statistics window shows of one earlier QSO with a call.
struct CallQso {
    std::string band;
    std::string mode;
    std::string exchangeReceived;
    COleDateTime time;
};

class LogIndex {
public:
    // `sequence` numbers the log's entries in order of arrival; the index
    // keeps each call's QSOs in that order, which is the log's order.
    void Add(const CInfo& qso, std::uint64_t sequence);
    void Remove(const CInfo& qso, std::uint64_t sequence);
    void Clear();

    // Entries with exactly this call, band and mode (case-sensitive).
    bool HasQso(std::string_view call, std::string_view band, std::string_view mode) const;
    // Entries on exactly this band and mode whose DXCC prefix is exactly this.
    bool HasPrefix(std::string_view band, std::string_view mode, std::string_view prefix) const;
    // Every entry with exactly this call (case-sensitive), in log order,
    // duplicates included. Costs as much as the call has QSOs, not the log.
    std::vector<CallQso> QsosWithCall(const std::string& call) const;

    // The arrival number of the first entry, in log order, with this call
    // (case-sensitive) that `matches` accepts. Costs as much as the call has
    // QSOs, not the log.
    std::optional<std::uint64_t> FirstWithCall(
        const std::string& call, const std::function<bool(const CallQso&)>& matches) const;

private:
    struct SequencedQso {
        std::uint64_t sequence;
        CallQso qso;
    };
    KeyCounts m_qsos;      // call, band, mode
    KeyCounts m_prefixes;  // band, mode, DXCC prefix
    std::unordered_map<std::string, std::vector<SequencedQso>> m_calls;
};

// Every QSO taken, in order of arrival. Read-only to everyone: only the
// functions below change it, keeping the indexes in step.
extern const std::vector<CInfo>& g_log;
extern LogIndex g_logIndex;

// The only ways g_log changes.
void AppendToLog(const CInfo& qso);
// Removes the entry at `position`; later entries move up one place.
void RemoveFromLog(std::size_t position);
// Where the entry with this arrival number is in g_log, found by halving.
std::optional<std::size_t> LogPositionOf(std::uint64_t sequence);
void ClearLog();
