/*
 * Drives one log through the plug-in inside a temporary working folder, in the call order of the
 * host. ScoreLog derives the station call, own entity, club membership and contest span, prepares
 * the host's files, then RunCalls does the scoring pass and fills one outcome per QSO; an optional
 * export pass replays the log, and the bad-QSO file is read last. The WorkFolder must stay alive
 * through all of these, since its destructor deletes the folder the plug-in writes into.
 */
#include "scoring_run.h"

#include <algorithm>
#include <filesystem>

#include "support/host_calls.h"
#include "work_folder.h"

namespace {
// First non-empty of: the call from the settings, the log's header call, the own call of the
// earliest QSO in file order that has one; otherwise empty.
std::string StationCallOf(const LogFile& log, const RunSettings& settings) {
    if (!settings.stationCall.empty())
        return settings.stationCall;
    if (!log.callsign.empty())
        return log.callsign;
    for (const LogQso& qso : log.qsos) {
        if (!qso.ownCall.empty())
            return qso.ownCall;
    }
    return std::string();
}

// The plug-in's bad-QSO file: the only "BadQSO_*.txt" in the working folder.
void CollectBadQsoFile(const std::string& folder, RunResult& result) {
    std::error_code error;
    // Reading into the error code keeps a missing or unreadable folder from throwing; the loop
    // then simply finds nothing.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("BadQSO_", 0) == 0) {
            result.badQsoFileName = name;
            ReadWholeFile(entry.path().string(), result.badQsoText);
        }
    }
}

// The host's reset with the run's operator data; `exportRequest` asks the
// plug-in for its Cabrillo log.
void Reset(const PluginApi& api, const RunResult& result, int exportRequest) {
    // The reset holds pointers into result's strings, so result must outlive the ResetStats call.
    host::Reset reset;
    reset.hostFolder = "";  // the working folder is the current directory
    reset.exportRequest = exportRequest;
    reset.stationCall = result.stationCall.c_str();
    reset.start = COleDateTime(result.contestStart, COleDateTime::valid);
    reset.end = COleDateTime(result.contestEnd, COleDateTime::valid);
    reset.ownDxccPrefix = result.ownEntity.prefix.c_str();
    reset.ownContinent = result.ownEntity.continent.c_str();
    host::ResetStats(api, reset);
}

host::Qso QsoCall(const LogQso& qso, const QsoOutcome& outcome, const RunResult& result) {
    host::Qso add;
    // A QSO without its own call is logged under the run's station call.
    add.ownCall = qso.ownCall.empty() ? result.stationCall.c_str() : qso.ownCall.c_str();
    add.call = qso.call.c_str();
    add.time = COleDateTime(qso.oleTime, COleDateTime::valid);
    add.frequencyHz = qso.frequencyHz;
    add.mode = qso.mode.c_str();
    add.rstSent = qso.rstSent.c_str();
    add.rstReceived = qso.rstReceived.c_str();
    add.exchangeSent = qso.exchangeSent.c_str();
    add.exchangeReceived = qso.exchangeReceived.c_str();
    add.dxccPrefix = outcome.entity.prefix.c_str();
    add.continent = outcome.entity.continent.c_str();
    add.band = qso.band.c_str();
    return add;
}

// As the host exports: a reset with the export request, its log replayed,
// and the score asked for once, which writes the file.
void ExportCabrillo(const PluginApi& api, const LogFile& log, RunResult& result) {
    // The export pass resets with request 1 and replays every QSO, reusing the entities already
    // looked up in RunCalls, so outcomes must already hold one entry per QSO.
    Reset(api, result, 1);
    for (std::size_t at = 0; at < log.qsos.size(); ++at)
        host::Add(api, QsoCall(log.qsos[at], result.outcomes[at], result));
    int out = 0;
    host::GetResult(api, &out);
    std::error_code error;
    // Reads from ".", which is the working folder because WorkFolder made it the current
    // directory.
    for (const auto& entry : std::filesystem::directory_iterator(".", error)) {
        if (entry.path().extension() == ".cbr")
            ReadWholeFile(entry.path().string(), result.cabrilloText);
    }
}

void RunCalls(const PluginApi& api, const CountryFile& countries, const LogFile& log,
              RunResult& result, const ProgressFn& progress) {
    // The identification calls are made for their side effects as the host makes them; only the
    // set name is kept, empty when the plug-in returns null.
    result.setName = api.getSetName(0) != nullptr ? api.getSetName(0) : "";
    api.getNumberOfSets();
    api.getExchgCount("", "", "");

    Reset(api, result, 0);

    result.outcomes.reserve(log.qsos.size());
    for (const LogQso& qso : log.qsos) {
        QsoOutcome outcome;
        // A call not found in the country file gets an empty Entity, so the plug-in sees empty
        // prefix and continent.
        outcome.entity = LookUpCall(countries, qso.call).value_or(Entity{});

        host::Check check = host::Typed(qso.call.c_str(), outcome.entity.prefix.c_str(),
                                        qso.band.c_str(), qso.mode.c_str());
        check.continent = outcome.entity.continent.c_str();
        // Checked as if just typed, before AddData0, so the answer reflects the log without this
        // QSO.
        outcome.checkAnswer = host::CheckCall(api, check);
        outcome.exchangeValid = host::IsValidExchange(api, qso.exchangeReceived.c_str());

        // outcome is passed before push_back, so the pointers QsoCall takes into it are still
        // valid while Add runs.
        outcome.added = host::Add(api, QsoCall(qso, outcome, result));

        result.outcomes.push_back(outcome);
        // Reports the count after each QSO, 1 through the log's size.
        if (progress)
            progress(result.outcomes.size());
    }

    // setVersion switches the module to HTML for good, so the text comes first.
    result.summaryText = host::GetResult(api);
    api.setVersion("");
    result.summaryHtml = host::GetResult(api);
}
}  // namespace

bool SentExchangesShowMember(const LogFile& log) {
    std::size_t withSuffix = 0;
    for (const LogQso& qso : log.qsos)
        withSuffix += qso.sentClubSuffix ? 1 : 0;
    // Strict majority: 3 of 5 with the suffix gives 6 > 5, true; 2 of 4 gives 4 > 4, false; an
    // empty log gives false.
    return withSuffix * 2 > log.qsos.size();
}

const char* CheckAnswerName(int answer) {
    switch (answer) {
        case 0:
            return "dupe";
        case 1:
            return "neither";
        case 2:
            return "new multiplier";
        case 4:
            return "not checkable";
        default:
            return "unknown";
    }
}

RunResult ScoreLog(const PluginApi& api, const CountryFile& countries, const LogFile& log,
                   const RunSettings& settings, const ProgressFn& progress) {
    RunResult result;
    result.stationCall = StationCallOf(log, settings);
    result.ownEntity = LookUpCall(countries, result.stationCall).value_or(Entity{});
    result.clubMember = settings.clubMember.value_or(SentExchangesShowMember(log));
    // Start and end are the earliest and latest QSO times, not those of the first and last lines;
    // an empty log gives 0 for both.
    double first = log.qsos.empty() ? 0.0 : log.qsos.front().oleTime;
    double last = first;
    for (const LogQso& qso : log.qsos) {
        first = std::min(first, qso.oleTime);
        last = std::max(last, qso.oleTime);
    }
    result.contestStart = settings.contestStart.value_or(first);
    result.contestEnd = settings.contestEnd.value_or(last);

    WorkFolder folder;
    // On either early return, outcomes stays empty and problem says why; no plug-in call has been
    // made.
    if (!folder.Problem().empty()) {
        result.problem = folder.Problem();
        return result;
    }
    if (!PrepareHostFiles(folder.Path(), settings.hostVersion, result.clubMember)) {
        result.problem = "cannot write the settings in " + folder.Path();
        return result;
    }
    RunCalls(api, countries, log, result, progress);
    if (settings.exportCabrillo)
        ExportCabrillo(api, log, result);
    CollectBadQsoFile(folder.Path(), result);
    return result;
}
