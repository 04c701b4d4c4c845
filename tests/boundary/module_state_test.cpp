#include "boundary/module_state.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <mutex>
#include <string>

#include "engine/load_time_state.h"
#include "reports/report_fixture.h"
#include "reports/report_state.h"
#include "ui/ui_windows.h"

namespace {

class ModuleStateTest : public ReportTest {
protected:
    // A run that sets every value it can: a club member on an old host with
    // Russian texts, an export confirmed in the header dialog, the HTML summary,
    // QSOs on two bands, a duplicate and a rejected QSO.
    void PlayEverything() {
        WriteWholeFile("Plugins/KVZ-DIGI.ini", "[Settings]\r\nsetup_KVZ=1\r\n");
        WriteWholeFile("Zolt2.ini", "Zolt=2.19\r\n");
        platform::headless::SetHeaderDialogAnswer([](CabrilloHeaderValues&) { return true; });
        host::Reset reset;
        reset.exportRequest = 1;
        reset.stationCall = "UA1AAA";
        reset.ownDxccPrefix = "UA";
        reset.ownContinent = "EU";
        ASSERT_EQ(host::ResetStats(m_api, reset), 1);
        setVersion("2.19");
        host::Add(m_api, QsoAt("DL1ABC", "DL", "EU", "20m", "RTTY", 10, 0));
        host::Add(m_api, QsoAt("DL1ABC", "DL", "EU", "20m", "RTTY", 10, 5));
        host::Add(m_api, QsoAt("JA1XYZ", "JA", "AS", "40m", "BPSK63", 10, 20));
        host::Add(m_api, QsoAt("W1AW", "K", "NA", "160m", "RTTY", 10, 30));
        int out = 0;
        host::GetResult(m_api, &out);
        platform::headless::SetHeaderDialogAnswer(nullptr);
    }

    // A plain run with nothing set by the settings or the host's folder.
    std::string PlayPlainRun() {
        host::Reset reset;
        EXPECT_EQ(host::ResetStats(m_api, reset), 1);
        host::Add(m_api, QsoAt("OK1XX", "OK", "EU", "20m", "RTTY", 10, 0));
        host::Add(m_api, QsoAt("VK2AB", "VK", "OC", "15m", "BPSK63", 10, 40));
        return host::GetResult(m_api);
    }
};

TEST_F(ModuleStateTest, ResetReturnsEveryValueToLoadTime) {
    PlayEverything();
    std::lock_guard<std::mutex> hold(g_stateLock);
    ASSERT_FALSE(g_log.empty());
    ASSERT_EQ(g_exportMode, 1);
    ASSERT_EQ(g_clubMember, 1);
    ASSERT_EQ(g_hostVersion, "2.19");
    ASSERT_EQ(g_russianUi, 1);
    ASSERT_EQ(g_htmlResult, 1);
    ASSERT_EQ(g_badQsoCount, 1);
    ASSERT_FALSE(g_cabrillo.qsoLines.empty());
    ResetModuleState();
    ExpectLoadTimeContestState();
    EXPECT_TRUE(g_resultText.empty());
    EXPECT_EQ(g_claimedScore, 0);
    EXPECT_TRUE(g_cabrillo.callsign.empty());
    EXPECT_TRUE(g_cabrillo.contest.empty());
    EXPECT_TRUE(g_cabrillo.qsoLines.empty());
    EXPECT_EQ(g_setup, nullptr);
}

// Whatever an earlier run left, a run after the reset gives the bytes it gives
// after a fresh load.
TEST_F(ModuleStateTest, ARunAfterTheResetSummarisesAsAfterAFreshLoad) {
    const std::string fresh = PlayPlainRun();
    PlayEverything();
    std::filesystem::remove("Plugins/KVZ-DIGI.ini");
    std::filesystem::remove("Zolt2.ini");
    {
        std::lock_guard<std::mutex> hold(g_stateLock);
        ResetModuleState();
    }
    EXPECT_EQ(PlayPlainRun(), fresh);
}

}  // namespace
