#pragma once
// A big log through the plug-in's exports, timed: N generated QSOs replayed
// through AddData0 after ResetStats0, keystrokes over many distinct calls in
// no particular order through CheckCall0, the score through GetResult0, and
// RemoveData0 as the bad-QSO file grows, for QSOs with a line there and QSOs
// without. Header-only on any table of export pointers, like host_calls.h, so
// the native build (libStats.so) and the host simulator (the real Stats.dll
// under Wine) run the same calls and print the same figures.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "support/host_calls.h"

namespace big_log {

// Calls of some 40 prefixes with a digit and a two- or three-letter suffix,
// each with its DXCC prefix and continent: distinct for every number.
struct GeneratedStation {
    std::string call;
    std::string prefix;
    std::string continent;
};

inline GeneratedStation Station(std::size_t number) {
    static const char* const kPrefixes[][2] = {
        {"DL", "EU"}, {"UA", "EU"}, {"UA9", "AS"}, {"JA", "AS"}, {"K", "NA"},  {"W", "NA"},
        {"VE", "NA"}, {"G", "EU"},  {"F", "EU"},   {"I", "EU"},  {"EA", "EU"}, {"OK", "EU"},
        {"SP", "EU"}, {"HA", "EU"}, {"YO", "EU"},  {"LZ", "EU"}, {"UR", "EU"}, {"EW", "EU"},
        {"LY", "EU"}, {"YL", "EU"}, {"ES", "EU"},  {"OH", "EU"}, {"SM", "EU"}, {"LA", "EU"},
        {"OZ", "EU"}, {"PA", "EU"}, {"ON", "EU"},  {"HB", "EU"}, {"OE", "EU"}, {"S5", "EU"},
        {"9A", "EU"}, {"YU", "EU"}, {"SV", "EU"},  {"TA", "AS"}, {"4X", "AS"}, {"VU", "AS"},
        {"BY", "AS"}, {"VK", "OC"}, {"ZL", "OC"},  {"PY", "SA"}, {"LU", "SA"}, {"ZS", "AF"},
    };
    constexpr std::size_t kPrefixCount = sizeof kPrefixes / sizeof kPrefixes[0];
    const auto& entity = kPrefixes[number % kPrefixCount];
    std::size_t rest = number / kPrefixCount;
    std::string call = entity[0];
    call += static_cast<char>('0' + rest % 10);
    rest /= 10;
    // Two letters for the first 676 suffixes, then three.
    const int letters = rest < 676 ? 2 : 3;
    std::string suffix;
    for (int i = 0; i < letters; ++i) {
        suffix += static_cast<char>('A' + rest % 26);
        rest /= 26;
    }
    call += suffix;
    if (rest > 0)
        call += "/" + std::to_string(rest);
    return {call, entity[0], entity[1]};
}

const char* const kBands[] = {"20m", "40m", "80m", "15m", "10m"};
const char* const kModes[] = {"RTTY", "BPSK63"};
constexpr std::size_t kDupeEvery = 25;  // 4 % duplicates, each with a bad-QSO line

// QSO number i: every station once per band and mode, then the next band or
// mode; every 25th repeats an earlier QSO from across the log so far.
struct BigLog {
    explicit BigLog(std::size_t count) : stations(std::max<std::size_t>(count / 10, 1)) {
        for (std::size_t i = 0; i < stations.size(); ++i)
            stations[i] = Station(i);
        qsos.reserve(count);
        for (std::size_t i = 0; qsos.size() < count; ++i) {
            if (i % kDupeEvery == kDupeEvery - 1 && !qsos.empty()) {
                Entry repeat = qsos[(i / kDupeEvery * 7919) % qsos.size()];
                repeat.dupe = true;
                repeat.minute = i;
                qsos.push_back(repeat);
                continue;
            }
            const std::size_t round = i / stations.size();
            qsos.push_back({i % stations.size(), kBands[round % 5], kModes[(round / 5) % 2], i,
                            std::to_string(i % 9999 + 1), false});
        }
    }

    struct Entry {
        std::size_t station;
        const char* band;
        const char* mode;
        std::size_t minute;  // minutes into the contest: every QSO has its own
        std::string serial;
        bool dupe;
    };

    host::Qso Qso(const Entry& entry) const {
        const GeneratedStation& station = stations[entry.station];
        host::Qso qso;
        qso.call = station.call.c_str();
        qso.dxccPrefix = station.prefix.c_str();
        qso.continent = station.continent.c_str();
        qso.band = entry.band;
        qso.mode = entry.mode;
        qso.exchangeReceived = entry.serial.c_str();
        qso.time = COleDateTime(43418.0 + static_cast<double>(entry.minute) / 1440.0, 0);
        return qso;
    }

    std::vector<GeneratedStation> stations;
    std::vector<Entry> qsos;
};

using Clock = std::chrono::steady_clock;

inline double MicrosecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

// Removes 20 QSOs picked at random among those from `first` to before `last`
// that are (or are not) duplicates, and gives the mean microseconds per
// RemoveData0.
template <typename Api>
double TimeRemovals(const Api& api, const BigLog& log, std::vector<bool>& removed,
                    std::size_t first, std::size_t last, bool dupes, std::mt19937& random) {
    constexpr int kRemovals = 20;
    double total = 0;
    for (int done = 0; done < kRemovals;) {
        const std::size_t at = std::uniform_int_distribution<std::size_t>(first, last - 1)(random);
        if (removed[at] || log.qsos[at].dupe != dupes)
            continue;
        removed[at] = true;
        const host::Qso qso = log.Qso(log.qsos[at]);
        const Clock::time_point start = Clock::now();
        host::Remove(api, qso);
        total += MicrosecondsSince(start);
        ++done;
    }
    return total / kRemovals;
}

// Typed calls: half worked on their band and mode, half never worked (the
// stations past the log's), shuffled; their texts sit together as the host's.
struct TypedCall {
    std::string call, prefix, band, mode;
};

inline std::vector<TypedCall> TypedCalls(const BigLog& log, std::mt19937& random) {
    constexpr std::size_t kTypedCalls = 65536;
    std::vector<TypedCall> typed;
    typed.reserve(kTypedCalls);
    for (std::size_t i = 0; i < kTypedCalls; ++i) {
        if (i % 2 == 0) {
            const BigLog::Entry& entry = log.qsos[std::uniform_int_distribution<std::size_t>(
                0, log.qsos.size() - 1)(random)];
            const GeneratedStation& station = log.stations[entry.station];
            typed.push_back({station.call, station.prefix, entry.band, entry.mode});
        } else {
            const GeneratedStation station =
                Station(log.stations.size() +
                        std::uniform_int_distribution<std::size_t>(0, log.stations.size())(random));
            typed.push_back({station.call, station.prefix, "10m", "BPSK63"});
        }
    }
    std::shuffle(typed.begin(), typed.end(), random);
    return typed;
}

// Runs the whole measurement in the current folder, which must hold a
// "Plugins" folder, and prints one line per figure. `peakMemoryBytes` reads
// the process's peak memory so far.
template <typename Api>
void Run(const Api& api, std::size_t count, const std::function<double()>& peakMemoryBytes) {
    const BigLog log(count);
    std::mt19937 random(20181114);
    std::vector<bool> removed(log.qsos.size(), false);
    const double memoryBefore = peakMemoryBytes();
    std::printf("big log: %zu QSOs, %zu stations, peak memory before the replay %.1f MB\n",
                log.qsos.size(), log.stations.size(), memoryBefore / 1e6);

    host::ResetStats(api, host::Reset{});
    // The replay stops at a hundredth, a tenth and the whole log to time
    // removals against the bad-QSO file as it is then.
    double addMicroseconds = 0;
    std::size_t replayed = 0;
    for (std::size_t stop : {count / 100, count / 10, count}) {
        const Clock::time_point start = Clock::now();
        for (; replayed < stop; ++replayed)
            host::Add(api, log.Qso(log.qsos[replayed]));
        addMicroseconds += MicrosecondsSince(start);
        if (stop < kDupeEvery * 40)
            continue;
        const double withLine = TimeRemovals(api, log, removed, 0, stop, true, random);
        const double withoutLine = TimeRemovals(api, log, removed, 0, stop, false, random);
        std::printf(
            "RemoveData0 at %zu QSOs (bad-QSO file of ~%zu lines), anywhere in the log: "
            "%.1f us with a line, %.1f us without\n",
            stop, stop / kDupeEvery, withLine, withoutLine);
    }
    // What the operator mostly deletes: one of the last QSOs.
    const double recentWithLine =
        TimeRemovals(api, log, removed, count - 1000, count, true, random);
    const double recentWithoutLine =
        TimeRemovals(api, log, removed, count - 1000, count, false, random);
    std::printf(
        "RemoveData0 at %zu QSOs, among the last 1000: %.1f us with a line, %.1f us "
        "without\n",
        count, recentWithLine, recentWithoutLine);
    std::printf("AddData0: %.3f us per QSO (replay of %zu)\n", addMicroseconds / count, count);

    const std::vector<TypedCall> typed = TypedCalls(log, random);
    std::vector<host::Check> checks;
    checks.reserve(typed.size());
    for (const TypedCall& call : typed) {
        checks.push_back(host::Typed(call.call.c_str(), call.prefix.c_str(), call.band.c_str(),
                                     call.mode.c_str()));
    }
    int answers = 0;
    constexpr int kPasses = 4;
    const Clock::time_point checkStart = Clock::now();
    for (int pass = 0; pass < kPasses; ++pass) {
        for (const host::Check& check : checks)
            answers += host::CheckCall(api, check);
    }
    std::printf("CheckCall0: %.3f us per call (%zu distinct calls, scattered; answers %d)\n",
                MicrosecondsSince(checkStart) / (kPasses * checks.size()), checks.size(), answers);

    std::vector<double> results;
    std::size_t summaryBytes = 0;
    for (int i = 0; i < 3; ++i) {
        const Clock::time_point start = Clock::now();
        summaryBytes = host::GetResult(api).size();
        results.push_back(MicrosecondsSince(start));
    }
    std::sort(results.begin(), results.end());
    std::printf("GetResult0: %.1f ms (median of 3; summary of %zu bytes)\n", results[1] / 1000,
                summaryBytes);
    std::printf("peak memory: %.1f MB (%.1f MB before the replay)\n", peakMemoryBytes() / 1e6,
                memoryBefore / 1e6);
}

}  // namespace big_log
