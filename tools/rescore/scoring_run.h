#pragma once
// One log through the plug-in, call by call as the host makes them: the
// identification calls, ResetStats0, then for each QSO in file order
// CheckCall0 as if the call had just been typed, IsValidExchg0 on the received
// exchange and AddData0; at the end GetResult0 as text and, after setVersion,
// as HTML.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "country_file.h"
#include "log_file.h"
#include "plugin_library.h"

struct RunSettings {
    std::string hostVersion = "2.20";
    std::string stationCall;             // empty: the log's own
    std::optional<bool> clubMember;      // empty: from the sent exchanges
    std::optional<double> contestStart;  // OLE days; empty: the first QSO
    std::optional<double> contestEnd;    // empty: the last QSO
    // Also has the plug-in export its Cabrillo log: a second reset with the
    // export request, the QSOs replayed, GetResult0 once more. On Windows the
    // plug-in then shows its header dialog and its notice, both modal.
    bool exportCabrillo = false;
};

// What the plug-in said about one QSO.
struct QsoOutcome {
    Entity entity;  // as looked up and handed to the plug-in
    int checkAnswer =
        0;  // CheckCall0 before logging: 0 dupe, 1 neither, 2 new multiplier, 4 not checkable
    int exchangeValid = 0;  // IsValidExchg0 on the received exchange
    int added = 0;          // AddData0: 1 taken into the log, 0 rejected
};

struct RunResult {
    std::string stationCall;
    Entity ownEntity;
    bool clubMember = false;
    double contestStart = 0;
    double contestEnd = 0;
    std::string setName;
    std::string summaryText;
    std::string summaryHtml;
    std::string badQsoFileName;  // as the plug-in named it
    std::string badQsoText;
    std::string cabrilloText;          // the plug-in's export, when asked for
    std::vector<QsoOutcome> outcomes;  // one per QSO of the log
    std::string problem;               // set when the run could not be made
};

// Called after each QSO with the number done so far.
using ProgressFn = std::function<void(std::size_t done)>;

// Runs the log in a fresh private working folder (see work_folder.h). The
// library must be freshly loaded: the plug-in's HTML switch is sticky.
RunResult ScoreLog(const PluginApi& api, const CountryFile& countries, const LogFile& log,
                   const RunSettings& settings, const ProgressFn& progress);

// The club membership the sent exchanges show: most of them carry the suffix.
bool SentExchangesShowMember(const LogFile& log);

// Meaning of a CheckCall0 answer, for people.
const char* CheckAnswerName(int answer);
