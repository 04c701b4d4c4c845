// RemoveData0: the log entry with exactly this time goes, and so do exactly
// its lines in the bad-QSO file.

#include <gtest/gtest.h>

#include "engine/engine_fixture.h"
#include "support/golden_file.h"

namespace {

using RemoveQsoTest = EngineTest;

// Sets only the call and a November 2018 time with status 0; every other field keeps host::Qso's
// default.
host::Qso At(const char* call, int day, int hour, int minute, int second = 0) {
    host::Qso qso;
    qso.call = call;
    qso.time = COleDateTime(host::OleDays(2018, 11, day, hour, minute, second), 0);
    return qso;
}

TEST_F(RemoveQsoTest, OnlyTheEntryWithTheGivenTimeGoes) {
    // Default reset settings start each test from a fresh contest.
    host::ResetStats(m_api, {});
    ASSERT_EQ(host::Add(m_api, At("UA9XX", 14, 10, 25)), 1);
    // Adding the same call a second time is accepted, and the entry is flagged dupe.
    ASSERT_EQ(host::Add(m_api, At("UA9XX", 14, 11, 0)), 1);  // a duplicate

    // One second after the first entry: Remove still returns 1, but no entry goes.
    EXPECT_EQ(host::Remove(m_api, At("UA9XX", 14, 10, 25, 1)), 1);
    EXPECT_EQ(Log().size(), 2u) << "one second off matches nothing";
    host::Qso otherBand = At("UA9XX", 14, 10, 25);
    otherBand.band = "20M";
    // The call and time match, but band "20M" differs in case, so no entry matches.
    host::Remove(m_api, otherBand);
    EXPECT_EQ(Log().size(), 2u) << "band texts compare exactly";

    // An exact match removes the 10:25 entry and leaves the 11:00 one.
    EXPECT_EQ(host::Remove(m_api, At("UA9XX", 14, 10, 25)), 1);
    const std::vector<CInfo> log = Log();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].time.m_dt, host::OleDays(2018, 11, 14, 11, 0));
    // The remaining entry keeps its dupe flag even though its first QSO is gone.
    EXPECT_EQ(log[0].dupe, 1) << "flags are not re-evaluated";
}

TEST_F(RemoveQsoTest, OfIdenticalEntriesTheFirstInLogOrderGoes) {
    host::ResetStats(m_api, {});
    host::Qso first = At("UA9XX", 14, 10, 25);
    first.exchangeReceived = "1";
    host::Qso other = At("DL1AA", 14, 10, 25);
    host::Qso second = first;
    second.exchangeReceived = "2";
    host::Qso third = first;
    third.exchangeReceived = "3";
    // Log order: UA9XX "1", DL1AA, UA9XX "2", UA9XX "3", DL1AA, all at 10:25.
    for (const host::Qso& qso : {first, other, second, third, other})
        ASSERT_EQ(host::Add(m_api, qso), 1);

    host::Remove(m_api, first);
    host::Remove(m_api, other);
    std::vector<std::string> left;
    for (const CInfo& entry : Log())
        left.push_back(entry.call + " " + entry.exchangeReceived);
    // The first UA9XX and the first DL1AA go. Exchanges come back four digits wide, "2" as "0002".
    EXPECT_EQ(left, (std::vector<std::string>{"UA9XX 0002", "UA9XX 0003", "DL1AA 0012"}));
    // The second UA9XX, flagged dupe when it was added, moves to the front and keeps the flag.
    EXPECT_EQ(Log()[0].dupe, 1) << "the entry that moved up keeps its flags";
}

TEST_F(RemoveQsoTest, TimesMatchOnlyWhenBothValidAndEqualOrBothNull) {
    host::ResetStats(m_api, {});
    host::Qso nullTime = At("UA9XX", 14, 10, 25);
    // nullTime carries no time value at all.
    nullTime.time.reset();
    host::Qso invalidTime = At("UA9YY", 14, 10, 25);
    // The same moment as the other QSO, but with invalid status.
    invalidTime.time = COleDateTime(host::OleDays(2018, 11, 14, 10, 25), COleDateTime::invalid);
    ASSERT_EQ(host::Add(m_api, nullTime), 1);
    ASSERT_EQ(host::Add(m_api, invalidTime), 1);

    // Removing with the invalid time leaves both entries.
    host::Remove(m_api, invalidTime);
    EXPECT_EQ(Log().size(), 2u) << "an invalid time never matches";
    // Removing with no time matches the entry added with no time, so only UA9YY remains.
    host::Remove(m_api, nullTime);
    ASSERT_EQ(Log().size(), 1u);
    EXPECT_EQ(Log()[0].call, "UA9YY");
}

TEST_F(RemoveQsoTest, RemovesExactlyTheLinesOfTheDeletedQso) {
    host::ResetStats(m_api, {});
    host::Add(m_api, At("UA9XX", 14, 10, 25));
    host::Add(m_api, At("UA9XX", 14, 10, 26));  // duplicate: a line
    host::Add(m_api, At("UA9XXA", 14, 10, 20));
    host::Add(m_api, At("UA9XXA", 14, 10, 26));    // duplicate: a longer call's line, same minute
    host::Qso rejected = At("UA9XX", 15, 10, 26);  // same minute, next day
    rejected.band = "160m";
    host::Add(m_api, rejected);
    // The title line plus three: the two dupes and the 160m reject on the 15th.
    ASSERT_EQ(BadQsoLines().size(), 4u);

    // Only the UA9XX 10:26 line goes. The UA9XXA line of the same minute stays, so the call must
    // match whole.
    host::Remove(m_api, At("UA9XX", 14, 10, 26));
    const std::vector<std::string> lines = BadQsoLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "KVZ DIGI Contest UBN file ");
    EXPECT_NE(lines[1].find("UA9XXA"), std::string::npos);
    // The reject's line stays, though its hour and minute equal those of the deleted QSO.
    EXPECT_NE(lines[2].find("2018-11-15 1026"), std::string::npos);
    // Five QSOs added, one rejected and kept out of the log, one removed: three remain.
    EXPECT_EQ(Log().size(), 3u);

    // A rejected QSO is not in the log, but deleting it clears its line.
    host::Remove(m_api, rejected);
    EXPECT_EQ(BadQsoLines().size(), 2u);
}

TEST_F(RemoveQsoTest, RemovingTheLastQsoEmptiesEveryMultiplierList) {
    host::ResetStats(m_api, {});
    host::Add(m_api, At("UA9XX", 14, 10, 25));
    {
        std::lock_guard<std::mutex> hold(g_stateLock);
        // Every multiplier list is filled so that emptying them shows.
        for (StringList& list : g_multipliers)
            list = {"UA9"};
    }
    // Removing the only QSO leaves an empty log, a file with only the title line, and every
    // multiplier list empty.
    host::Remove(m_api, At("UA9XX", 14, 10, 25));
    EXPECT_TRUE(Log().empty());
    EXPECT_TRUE(MatchesGolden("engine/golden/title_only.txt", ReadWholeFile(BadQsoFile())));
    std::lock_guard<std::mutex> hold(g_stateLock);
    for (const StringList& list : g_multipliers)
        EXPECT_TRUE(list.empty());
}

TEST_F(RemoveQsoTest, AFileThatCannotBeReadIsLeftAlone) {
    host::ResetStats(m_api, {});
    host::Add(m_api, At("UA9XX", 14, 10, 25));
    const std::string file = BadQsoFile();
    // The file is deleted before Remove, so Remove cannot read it.
    std::filesystem::remove(file);
    host::Remove(m_api, At("UA9XX", 14, 10, 25));
    EXPECT_FALSE(std::filesystem::exists(file)) << "no title-only file replaces it";
    EXPECT_TRUE(Log().empty()) << "the log change stands";
}

TEST_F(RemoveQsoTest, TheRewriteLeavesNoTemporaryFileAndKeepsCrLf) {
    host::ResetStats(m_api, {});
    host::Add(m_api, At("UA9XX", 14, 10, 25));
    host::Add(m_api, At("UA9XX", 14, 10, 26));
    // The 10:26 and 10:27 QSOs are dupes and write lines; removing 10:26 must leave the other.
    host::Add(m_api, At("UA9XX", 14, 10, 27));
    host::Remove(m_api, At("UA9XX", 14, 10, 26));
    EXPECT_TRUE(MatchesGolden("engine/golden/one_dupe_left.txt", ReadWholeFile(BadQsoFile())));
    // The file is rewritten, and no ".tmp" file may remain beside it.
    EXPECT_FALSE(std::filesystem::exists(BadQsoFile() + ".tmp"));
}

TEST_F(RemoveQsoTest, AlwaysAsksForAWindowUpdate) {
    host::ResetStats(m_api, {});  // starts the (headless) UI thread
    {
        std::lock_guard<std::mutex> hold(g_stateLock);
        // The flag is cleared so the test can see whether Remove sets it again.
        g_updatePending = 0;
    }
    platform::headless::TakeUiRecord();
    // NOBODY matches no entry, yet an update is still posted.
    host::Remove(m_api, At("NOBODY", 14, 10, 25));
    EXPECT_EQ(platform::headless::TakeUiRecord().postedUpdates, 1);

    // With the setup window closed, nothing is posted, but g_updatePending is still set to 1.
    platform::headless::CloseSetupWindow();
    {
        std::lock_guard<std::mutex> hold(g_stateLock);
        g_updatePending = 0;
    }
    host::Remove(m_api, At("NOBODY", 14, 10, 25));
    EXPECT_EQ(platform::headless::TakeUiRecord().postedUpdates, 0);
    std::lock_guard<std::mutex> hold(g_stateLock);
    EXPECT_EQ(g_updatePending, 1);
}

}  // namespace
