#pragma once
// A contest day as the host logs it under load, shared by the native load test
// and the host simulator's: one QSO a minute on the five bands in both modes,
// stations worked again on a band and mode (duplicates), every 17th QSO without a received exchange
// and every 23rd on a band outside the contest (both rejected into the
// bad-QSO file). Every QSO has its own minute, so deleting one takes only its
// own bad-QSO lines with it, and no frequency in kHz reads as a time of day.

#include <string>
#include <vector>

#include "support/host_calls.h"

namespace host {

struct PlannedQso {
    Qso qso;
    bool rejected = false;  // AddData0 answers 0
};

// The minutes of one day: at most 1440 QSOs.
inline constexpr int kMaxPlannedQsos = 1440;

// Twelve countries, eight stations in each.
inline const std::vector<std::string>& PlannedCalls() {
    static const std::vector<std::string> calls = [] {
        static const char* const kStems[] = {"UA9", "OH2", "JA1", "K1",  "RA3", "UR5",
                                             "SP9", "EA8", "VK2", "ZS6", "UA0", "LZ1"};
        static const char* const kSuffixes[] = {"XX", "AB", "CD", "EF", "GH", "IJ", "KL", "MN"};
        std::vector<std::string> made;
        for (const char* suffix : kSuffixes) {
            for (const char* stem : kStems)
                made.push_back(std::string(stem) + suffix);
        }
        return made;
    }();
    return calls;
}

inline std::vector<PlannedQso> PlanContestDay(int count) {
    static const char* const kPrefixes[] = {"UA9", "OH",  "JA", "K",  "UA",  "UR",
                                            "SP",  "EA8", "VK", "ZS", "UA0", "LZ"};
    static const char* const kContinents[] = {"AS", "EU", "AS", "NA", "EU", "EU",
                                              "EU", "AF", "OC", "AF", "AS", "EU"};
    static const char* const kBands[] = {"80m", "40m", "20m", "15m", "10m"};
    static const unsigned int kKhz[] = {3580, 7040, 14080, 21080, 28080};
    static const char* const kExchanges[] = {"12", "7KVZ", "25 KVZ", "103"};
    std::vector<PlannedQso> plan;
    for (int i = 0; i < count && i < kMaxPlannedQsos; ++i) {
        const int country = (i * 7) % 12;
        const int station = country + 12 * ((i / 12) % 8);
        PlannedQso planned;
        Qso& qso = planned.qso;
        qso.call = PlannedCalls()[station].c_str();
        qso.dxccPrefix = kPrefixes[country];
        qso.continent = kContinents[country];
        qso.band = kBands[i % 5];
        qso.frequencyHz = kKhz[i % 5] * 1000 + 500;
        qso.mode = (i / 5) % 2 == 0 ? "RTTY" : "BPSK63";
        qso.time = COleDateTime(OleDays(2018, 11, 14) + i / 1440.0, 0);
        qso.exchangeReceived = kExchanges[i % 4];
        if (i % 17 == 16) {
            qso.exchangeReceived = "";
            planned.rejected = true;
        }
        if (i % 23 == 22) {
            qso.band = "30m";
            planned.rejected = true;
        }
        plan.push_back(planned);
    }
    return plan;
}

}  // namespace host
