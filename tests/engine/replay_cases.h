#pragma once
// A short contest session: a reset, QSOs with duplicates and rejects, call
// checks, exchange checks and deletions, with every answer, the final
// bad-QSO file and the score summary. The native tests and the host simulator (against the real DLL
// under Wine) both run it, so the two builds are proven to agree byte for byte.

#include <string>

#include "replay_golden.h"
#include "support/host_calls.h"

namespace replay {

enum class Call { Add, Remove, Check, Validate };

struct Step {
    const char* name;
    Call call;
    host::Qso qso;                   // Add and Remove
    host::Check check;               // Check
    const char* exchange = nullptr;  // Validate
    int expected = 0;
};

inline const Step kSteps[] = {
    {"add first",
     Call::Add,
     host::QsoAt("UA9XX", 10, 0, "20m", "RTTY", 14080500, "1", "UA9"),
     {},
     nullptr,
     1},
    {"add 40m",
     Call::Add,
     host::QsoAt("OH2BB", 10, 5, "40m", "RTTY", 7045000, "12", "OH"),
     {},
     nullptr,
     1},
    {"check dupe", Call::Check, {}, host::Typed("UA9XX", "UA9", "20m", "RTTY"), nullptr, 0},
    {"check worked prefix",
     Call::Check,
     {},
     host::Typed("UA9YY", "UA9", "20m", "RTTY"),
     nullptr,
     1},
    {"check new prefix", Call::Check, {}, host::Typed("DL3CC", "DL", "20m", "RTTY"), nullptr, 2},
    {"check 160m", Call::Check, {}, host::Typed("DL3CC", "DL", "160m", "RTTY"), nullptr, 4},
    {"add dupe",
     Call::Add,
     host::QsoAt("UA9XX", 10, 10, "20m", "RTTY", 14081000, "0002", "UA9"),
     {},
     nullptr,
     1},
    {"add club member",
     Call::Add,
     host::QsoAt("RK9AX", 10, 12, "20m", "BPSK63", 14070000, "33KVZ", "UA9"),
     {},
     nullptr,
     1},
    {"add wrong band",
     Call::Add,
     host::QsoAt("W1AW", 10, 15, "160m", "RTTY", 1838000, "5", "K"),
     {},
     nullptr,
     0},
    {"add wrong mode",
     Call::Add,
     host::QsoAt("JA1ZZ", 10, 20, "15m", "CW", 21020000, "77", "JA"),
     {},
     nullptr,
     0},
    {"add no exchange",
     Call::Add,
     host::QsoAt("VK2AA", 10, 25, "10m", "RTTY", 28080000, "", "VK"),
     {},
     nullptr,
     0},
    {"add third copy",
     Call::Add,
     host::QsoAt("UA9XX", 10, 30, "20m", "RTTY", 14082000, "3", "UA9"),
     {},
     nullptr,
     1},
    {"valid serial", Call::Validate, {}, {}, "123", 1},
    {"599 is no serial", Call::Validate, {}, {}, "599", 0},
    {"club serial", Call::Validate, {}, {}, "7KVZ", 1},
    {"delete the dupe",
     Call::Remove,
     host::QsoAt("UA9XX", 10, 10, "20m", "RTTY", 0, "", ""),
     {},
     nullptr,
     1},
    {"delete the wrong mode",
     Call::Remove,
     host::QsoAt("JA1ZZ", 10, 20, "15m", "CW", 0, "", ""),
     {},
     nullptr,
     1},
    {"still a dupe", Call::Check, {}, host::Typed("UA9XX", "UA9", "20m", "RTTY"), nullptr, 0},
    {"club prefix still new",
     Call::Check,
     {},
     host::Typed("UA9ZZ", "UA9", "20m", "BPSK63"),
     nullptr,
     2},
};

inline const char kBadQsoFile[] = "BadQSO_StatsKVZDIGI_14_11_2018.txt";

// The bad-QSO file after the session, and GetResult0 after it (40 m sorts
// before 20 m, the third copy of UA9XX is the one dupe, the two rejects still
// in the file count, and the rates are measured from that dupe's time on 20 m):
// kExpectedBadQsoText and kExpectedSummary, the bytes of
// tests/engine/golden/replay_bad_qso.txt and replay_summary.txt, compiled in
// so that the host simulator can check them under Wine too.

// Runs the session after a reset; report(name, got, expected) hears every answer.
template <typename Api, typename Report>
void Run(const Api& api, Report&& report) {
    report("reset", host::ResetStats(api, host::Reset{}), 1);
    for (const Step& step : kSteps) {
        int got = -1;
        switch (step.call) {
            case Call::Add:
                got = host::Add(api, step.qso);
                break;
            case Call::Remove:
                got = host::Remove(api, step.qso);
                break;
            case Call::Check:
                got = host::CheckCall(api, step.check);
                break;
            case Call::Validate:
                got = host::IsValidExchange(api, step.exchange);
                break;
        }
        report(step.name, got, step.expected);
    }
}

}  // namespace replay
