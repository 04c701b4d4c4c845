// One log driven through the statically linked plug-in core the way rescore
// drives the loaded module: what each call answered, the summary, and that
// neither a UI thread nor the operator's own settings were touched.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/engine_fixture.h"
#include "scoring_run.h"

extern "C" {
GetNumberOfSetsFn GetNumberOfSets;
GetExchgCountFn StatsGetExchgCount0;
GetSetNameFn GetSetName;
}

namespace {
PluginApi LinkedPlugin() {
    PluginApi api;
    api.addData = &AddData0;
    api.removeData = &RemoveData0;
    api.resetStats = &ResetStats0;
    api.checkCall = &CheckCallFunc0;
    api.isValidExchg = &StatsIsValidExchg0;
    api.getExchgCount = &StatsGetExchgCount0;
    api.getNumberOfSets = &GetNumberOfSets;
    api.getSetName = &GetSetName;
    api.getResult = &GetResult0;
    api.setVersion = &setVersion;
    return api;
}

LogQso Qso(const char* call, unsigned int frequencyHz, const char* band, const char* mode,
           int minute, const char* received) {
    LogQso qso;
    qso.line = minute + 1;
    qso.frequencyHz = frequencyHz;
    qso.band = band;
    qso.mode = mode;
    qso.oleTime = host::OleDays(2026, 2, 21, 12, minute);
    qso.ownCall = "DL1AA";
    qso.rstSent = qso.rstReceived = "599";
    qso.exchangeSent = std::to_string(minute + 1);
    qso.call = call;
    qso.exchangeReceived = received;
    return qso;
}

// Country lines for the calls below, as cty.dat writes them.
const char kCountries[] =
    "England:                  14:  27:  EU:   52.77:     1.47:     0.0:  G:\n"
    "    G,M;\n"
    "Fed. Rep. of Germany:     14:  28:  EU:   51.00:   -10.00:    -1.0:  DL:\n"
    "    DL;\n"
    "United States of America: 05:  08:  NA:   37.60:    91.87:     5.0:  K:\n"
    "    K,W;\n";

using ScoringRunTest = EngineTest;

TEST_F(ScoringRunTest, AnswersEachQsoAsTheHostWouldSeeIt) {
    LogFile log;
    log.callsign = "DL1AA";
    log.qsos = {
        Qso("G4ABC", 14080000, "20m", "RTTY", 0, "12"),    // new multiplier
        Qso("G4ABC", 14081000, "20m", "RTTY", 1, "13"),    // dupe, still logged
        Qso("M0ABD", 14082000, "20m", "RTTY", 2, "7KVZ"),  // a member: G is not new, G_T counts
        Qso("G4ABE", 14083000, "20m", "RTTY", 3, "14"),    // G is worked already
        Qso("W1AW", 1840000, "160m", "RTTY", 4, "15"),     // not checkable, refused
        Qso("W1AX", 14040000, "20m", "CW", 5, "16"),       // not checkable, refused
    };
    const struct {
        const char* hostVersion;
        int notCheckable;
    } hosts[] = {{"2.20", 1}, {"2.21", 4}};
    for (const auto& host : hosts) {
        {
            // As a fresh load: the HTML switch of the run before is sticky.
            std::lock_guard<std::mutex> hold(g_stateLock);
            g_htmlResult = 0;
        }
        RunSettings settings;
        settings.hostVersion = host.hostVersion;
        const RunResult run =
            ScoreLog(LinkedPlugin(), ParseCountryFile(kCountries), log, settings, nullptr);
        ASSERT_EQ(run.problem, "");
        ASSERT_EQ(run.outcomes.size(), log.qsos.size());
        const int expectedAnswers[] = {2, 0, 1, 1, host.notCheckable, host.notCheckable};
        const int expectedAdded[] = {1, 1, 1, 1, 0, 0};
        for (std::size_t at = 0; at < log.qsos.size(); ++at) {
            EXPECT_EQ(run.outcomes[at].checkAnswer, expectedAnswers[at]) << at;
            EXPECT_EQ(run.outcomes[at].added, expectedAdded[at]) << at;
        }
        EXPECT_EQ(run.outcomes[2].entity.prefix, "G");
        EXPECT_EQ(run.outcomes[4].entity.continent, "NA");
        EXPECT_EQ(run.ownEntity.prefix, "DL");
        EXPECT_FALSE(run.clubMember);
        EXPECT_EQ(run.setName, "KVZ DIGI Contest");
        // Non-member operator: 1 + 10 (the member) + 1 points, G and G_T.
        EXPECT_NE(run.summaryText.find("Score = 12 *  2 = 24 \r\n"), std::string::npos)
            << run.summaryText;
        EXPECT_NE(run.summaryText.find("Dupe\t 1\r\nBad QSO\t 2\r\n"), std::string::npos);
        EXPECT_EQ(run.summaryHtml.rfind("<html>", 0), 0u);
        EXPECT_EQ(run.badQsoFileName, "BadQSO_StatsKVZDIGI_21_02_2026.txt");
        EXPECT_NE(run.badQsoText.find("   WRONG BAND !!!"), std::string::npos);
    }
    // Reset found "Start" set in the private settings each time, so no UI
    // thread ever started; the operator's own settings file was never made.
    EXPECT_EQ(platform::headless::TakeUiRecord().starts, 0);
    EXPECT_FALSE(std::filesystem::exists("Plugins/KVZ-DIGI.ini"));
    EXPECT_FALSE(std::filesystem::exists("BadQSO_StatsKVZDIGI_21_02_2026.txt"));
}

TEST(SentExchanges, ShowClubMembershipWhenMostCarryTheSuffix) {
    const struct {
        std::vector<bool> withSuffix;
        bool member;
    } cases[] = {{{}, false}, {{true}, true}, {{true, false}, false}, {{true, true, false}, true}};
    for (const auto& c : cases) {
        LogFile log;
        for (bool suffix : c.withSuffix) {
            LogQso qso;
            qso.sentClubSuffix = suffix;
            log.qsos.push_back(qso);
        }
        EXPECT_EQ(SentExchangesShowMember(log), c.member) << c.withSuffix.size();
    }
}
}  // namespace
