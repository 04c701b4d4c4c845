// AddData0 as the host calls it: rejections, duplicates, and the record the
// log keeps.

#include <gtest/gtest.h>

#include <iterator>

#include "engine/engine_fixture.h"
#include "support/golden_file.h"

namespace {

using AddQsoTest = EngineTest;

struct RejectCase {
    // Each case names itself for failure messages, sends one QSO, and gives the reason its bad-QSO
    // line must end with.
    const char* name;
    host::Qso qso;
    const char* reason;
};

// Starts from a default host::Qso and applies one change, so each case differs from the defaults
// only in the fields it sets; a default QSO is accepted (Add returns 1), as the last test shows.
host::Qso With(void (*change)(host::Qso&)) {
    host::Qso qso;
    change(qso);
    return qso;
}

TEST_F(AddQsoTest, RejectedQsosAreReportedOnceWithTheFirstReason) {
    // Order matters: "band and mode" expects only the band reason, so the band is checked first. A
    // null band counts as an empty one, and an empty sent exchange reports the same NO RX NUMBER
    // reason as an empty received one.
    const RejectCase cases[] = {
        {"160m", With([](host::Qso& q) { q.band = "160m"; }), "   WRONG BAND !!!"},
        {"2m", With([](host::Qso& q) { q.band = "2m"; }), "   WRONG BAND !!!"},
        {"no band", With([](host::Qso& q) { q.band = ""; }), "   WRONG BAND !!!"},
        {"null band", With([](host::Qso& q) { q.band = nullptr; }), "   WRONG BAND !!!"},
        {"band and mode", With([](host::Qso& q) {
             q.band = "160m";
             q.mode = "CW";
         }),
         "   WRONG BAND !!!"},
        {"mode", With([](host::Qso& q) { q.mode = "PSK31"; }), "   WRONG MODE !!!"},
        {"no received", With([](host::Qso& q) { q.exchangeReceived = ""; }), "   NO RX NUMBER !!!"},
        {"no sent", With([](host::Qso& q) { q.exchangeSent = ""; }), "   NO RX NUMBER !!!"},
    };
    // A reset comes first because without it no bad-QSO file is written at all (see the last
    // test).
    host::ResetStats(m_api, {});
    for (const RejectCase& c : cases)
        EXPECT_EQ(host::Add(m_api, c.qso), 0) << c.name;
    // The title, then one line per case in order, each ending in its reason.
    const std::vector<std::string> lines = BadQsoLines();
    // One title line plus exactly one line per rejected QSO, even for the case with two faults.
    ASSERT_EQ(lines.size(), 1 + std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const std::string& line = lines[1 + i];
        const std::string reason = cases[i].reason;
        // The size check runs first so that compare is never given a start position past the end
        // of a line shorter than the reason.
        EXPECT_TRUE(line.size() >= reason.size() &&
                    line.compare(line.size() - reason.size(), reason.size(), reason) == 0)
            << cases[i].name << ": " << line;
    }
    // The golden file fixes the whole text, including the fields before each reason.
    EXPECT_TRUE(MatchesGolden("engine/golden/rejected_qsos.txt", ReadWholeFile(BadQsoFile())));
    // Rejected QSOs are neither logged nor added to the worked bands. g_workedBands is shared
    // state, so it is read under g_stateLock.
    EXPECT_TRUE(Log().empty());
    std::lock_guard<std::mutex> hold(g_stateLock);
    EXPECT_TRUE(g_workedBands.empty());
}

// A duplicate needs call, band and mode equal with case kept; the time differs at every step, so
// it is not part of the match.
TEST_F(AddQsoTest, DuplicatesAreSameCallBandAndModeExactly) {
    host::ResetStats(m_api, {});
    struct Step {
        const char* call;
        const char* band;
        const char* mode;
        int minute;
        bool dupe;
    };
    const Step steps[] = {
        {"UA9XX", "20m", "RTTY", 0, false},
        {"UA9XX", "20m", "RTTY", 1, true},   // same call, band and mode
        {"UA9XX", "20m", "RTTY", 2, true},   // a third: one more line
        {"UA9XX", "20M", "RTTY", 3, false},  // band text differs in case
        {"UA9XX", "20M", "RTTY", 4, true},
        {"ua9xx", "20m", "RTTY", 5, false},    // call differs in case
        {"UA9XX", "40m", "RTTY", 6, false},    // other band
        {"UA9XX", "20m", "BPSK63", 7, false},  // other mode
        {"UA9XX", "20m", "bpsk63", 8, false},  // mode differs in case
    };
    // Each duplicate adds one line, so the file should hold 1 + dupeLines lines after every step.
    std::size_t dupeLines = 0;
    for (const Step& step : steps) {
        host::Qso qso;
        qso.call = step.call;
        qso.band = step.band;
        qso.mode = step.mode;
        qso.time = COleDateTime(host::OleDays(2018, 11, 14, 12, step.minute), 0);
        // A duplicate is still taken (Add returns 1), but its record is marked both dupe and
        // invalid.
        EXPECT_EQ(host::Add(m_api, qso), 1) << step.minute;
        const std::vector<CInfo> log = Log();
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.back().dupe, step.dupe ? 1 : 0) << step.minute;
        EXPECT_EQ(log.back().invalid, step.dupe ? 1 : 0) << step.minute;
        if (step.dupe)
            ++dupeLines;
        EXPECT_EQ(BadQsoLines().size(), 1 + dupeLines) << step.minute;
    }
    // The first duplicate is the step at 12:01; the other fields of its line come from host::Qso's
    // defaults.
    EXPECT_EQ(BadQsoLines()[1],
              "QSO: 14080  RTTY  2018-11-14 1201  DL1AA  599  1  UA9XX  599  12   DUPE !!!");
    std::lock_guard<std::mutex> hold(g_stateLock);
    // Worked bands are kept once each, in first-seen order, and "20m" and "20M" count as different
    // bands.
    EXPECT_EQ(g_workedBands, (StringList{"20m", "20M", "40m"}));
}

TEST_F(AddQsoTest, RecordKeepsHostTextsAndNormalisedExchanges) {
    host::ResetStats(m_api, {});
    host::Qso plain;
    // 3599999 Hz is stored as 3599 kHz, so the value is truncated rather than rounded.
    plain.frequencyHz = 3599999;
    plain.band = "80M";
    plain.exchangeSent = "5";
    plain.exchangeReceived = "12";
    ASSERT_EQ(host::Add(m_api, plain), 1);

    host::Qso member;
    member.call = "RK9AX";
    member.exchangeReceived = "12KVZ";
    member.dxccPrefix = "UA9";
    ASSERT_EQ(host::Add(m_api, member), 1);

    const std::vector<CInfo> log = Log();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].frequencyKhz, 3599u);
    EXPECT_EQ(log[0].band, "80M");
    EXPECT_EQ(log[0].mode, "RTTY");
    EXPECT_EQ(log[0].continent, "AS");
    EXPECT_EQ(log[0].rstSent, "599");
    // Exchanges are zero-padded: the sent "5" becomes "05" and the received "12" becomes "0012".
    // The band text is kept as the host sent it.
    EXPECT_EQ(log[0].exchangeSent, "05");
    EXPECT_EQ(log[0].exchangeReceived, "0012");
    EXPECT_EQ(log[0].dxccPrefix, "UA9");
    EXPECT_EQ(log[0].clubMultiplier, "");
    EXPECT_EQ(log[0].clubMember, 0);
    EXPECT_EQ(log[0].time.m_dt, host::OleDays(2018, 11, 14, 10, 25));
    // "12KVZ" is split into a padded number and the club suffix, "0012 KVZ". That marks a club
    // member whose multiplier "UA9_T" is built from the DXCC prefix, and the prefix field is then
    // left empty.
    EXPECT_EQ(log[1].exchangeReceived, "0012 KVZ");
    EXPECT_EQ(log[1].clubMember, 1);
    EXPECT_EQ(log[1].clubMultiplier, "UA9_T");
    EXPECT_EQ(log[1].dxccPrefix, "");
    // Neither QSO is rejected or a duplicate, so only the title is in the file.
    EXPECT_EQ(BadQsoLines().size(), 1u);
}

TEST_F(AddQsoTest, MemberOperatorSendsTheClubSuffix) {
    // The settings file is written before the reset, which is when the test expects it to be read.
    // setup_KVZ=1 makes the sent exchange carry " KVZ".
    WriteWholeFile("Plugins/KVZ-DIGI.ini", "[Settings]\r\nsetup_KVZ=1\r\n");
    host::ResetStats(m_api, {});
    host::Qso qso;
    qso.exchangeSent = "5";
    ASSERT_EQ(host::Add(m_api, qso), 1);
    EXPECT_EQ(Log().at(0).exchangeSent, "05 KVZ");
}

// Without a reset, QSOs are still logged and rejections still return 0. A duplicate, however,
// writes nothing: Plugins stays empty, and the work folder keeps its single entry.
TEST_F(AddQsoTest, BeforeAnyResetNothingIsWrittenButQsosAreTaken) {
    host::Qso dupe;
    EXPECT_EQ(host::Add(m_api, dupe), 1);
    EXPECT_EQ(host::Add(m_api, dupe), 1);
    host::Qso wrong;
    wrong.band = "160m";
    EXPECT_EQ(host::Add(m_api, wrong), 0);
    EXPECT_EQ(Log().size(), 2u);
    EXPECT_TRUE(std::filesystem::is_empty(m_folder.Path() / "Plugins"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_folder.Path()),
                            std::filesystem::directory_iterator()),
              1);
}

}  // namespace
