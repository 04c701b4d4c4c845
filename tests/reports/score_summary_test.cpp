/*
 * Tests of the score summary that GetResult0 returns: plain text with tab-separated band rows, or
 * the HTML page once setVersion has been called. Each test resets the contest through the fixture,
 * logs QSOs with AddData0, and reads either the summary text or, under g_stateLock, the engine's
 * globals and the tally. Tally() is only meaningful after a GetResult0 of the same log, so every
 * tally check follows a Result() call. Two cases compare both forms of the summary with golden
 * files. The others check point rules, multiplier lists per band and mode, rate windows, last-QSO
 * points, export mode and the rejected count.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/settings.h"
#include "reports/report_fixture.h"
#include "support/golden_file.h"

namespace {

using ScoreSummaryTest = ReportTest;

// Builds one band row of the page: the band in a header cell, then QSOs, points, multipliers, RTTY
// QSOs and BPSK QSOs, each centred. Example: ("20m", 1, 2, 1, 1, 0) gives the row that one RTTY
// QSO with an Asian station puts on the page.
std::string PageBandRow(const char* band, int qsos, int points, int dxcc, int rtty, int bpsk) {
    return std::string("<tr><th><center>") + band + "</center></th><td><center>" +
           std::to_string(qsos) + "</center></td><td><center>" + std::to_string(points) +
           "</center></td><td><center>" + std::to_string(dxcc) + "</center></td><td><center>" +
           std::to_string(rtty) + "</center></td><td><center>" + std::to_string(bpsk) +
           "</center></td></tr>";
}

// A QSO the host sends and the answer AddData0 gives it.
struct LoggedQso {
    host::Qso qso;
    // 1 when AddData0 should take the QSO and 0 when it should reject it; the golden test checks
    // every QSO of the case against this value.
    int accepted;
};

// A small log and its whole summary, plain and as the page, in reports/golden.
struct SummaryCase {
    // Becomes the gtest name of the case, so it must hold only letters, digits and underscores.
    const char* name;
    std::vector<LoggedQso> log;
    const char* claimed;  // the score the summary saves as "Claimed"
    const char* text;     // golden file of the plain summary
    const char* page;     // golden file of the page the host gets after setVersion
};

// A failing case names itself and its golden files.
void PrintTo(const SummaryCase& c, std::ostream* os) {
    *os << c.name << " (" << c.text << ", " << c.page << ")";
}

class SummaryGoldenTest : public ReportTest, public ::testing::WithParamInterface<SummaryCase> {
public:
    // The first case logs a single 160 m QSO that is rejected, so the summary has no band rows, a
    // claimed score of 0 and one bad QSO. The second logs one 20 m RTTY QSO with Asia, worth 2
    // points times 1 multiplier, so the claimed score is 2.
    static std::vector<SummaryCase> Cases() {
        return {
            {"EmptyLogGivesHeaderAndZeroTotalsWithTheRejectedCount",
             {{QsoAt("UA9XX", "UA9", "AS", "160m", "RTTY", 10, 0), 0}},
             "0",
             "reports/golden/empty_log.txt",
             "reports/golden/empty_log.html"},
            {"OneQsoInBothForms",
             {{QsoAt("UA9XX", "UA9", "AS", "20m", "RTTY", 10, 0), 1}},
             "2",
             "reports/golden/one_qso.txt",
             "reports/golden/one_qso.html"},
        };
    }
};

TEST_P(SummaryGoldenTest, BothFormsAreTheGoldenFiles) {
    const SummaryCase& c = GetParam();
    StartContest();
    for (const LoggedQso& logged : c.log)
        EXPECT_EQ(host::Add(m_api, logged.qso), logged.accepted) << logged.qso.call;

    // 7 is a sentinel: outside export mode GetResult0 must leave the out value untouched.
    int out = 7;
    EXPECT_TRUE(MatchesGolden(c.text, Result(&out)));
    EXPECT_EQ(out, 7);  // not written outside export mode
    EXPECT_EQ(ReadSetting("Claimed"), c.claimed);
    EXPECT_TRUE(platform::headless::TakeMessageBoxes().empty());

    // From here on GetResult0 gives the page instead of the plain text.
    setVersion("2.20");
    EXPECT_TRUE(MatchesGolden(c.page, Result()));
}

INSTANTIATE_TEST_SUITE_P(Golden, SummaryGoldenTest, ::testing::ValuesIn(SummaryGoldenTest::Cases()),
                         [](const ::testing::TestParamInfo<SummaryCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(ScoreSummaryTest, OneQsoPageCarriesItsRowsScoreAndRates) {
    StartContest();
    Work(QsoAt("UA9XX", "UA9", "AS", "20m", "RTTY", 10, 0));
    Result();  // the plain summary first, then the page, as in the golden case
    setVersion("2.20");
    const std::string page = Result();
    // In the rate rows the first number is the hour count and the second is the ten-minute count
    // times 6. One QSO worth 2 points gives "1 /6" and "2 /12".
    for (const std::string& piece :
         {PageBandRow("20m", 1, 2, 1, 1, 0), PageBandRow("Total", 1, 2, 1, 1, 0),
          std::string("<center>2 * 1 = 2</center>"),
          std::string("</small></th><td colspan=9><center>    2</center>"),
          std::string("QSO rate:</th><td colspan=7><center>    1 /6</center>"),
          std::string("pts rate:</th><td colspan=7><center>    2 /12</center>")}) {
        EXPECT_NE(page.find(piece), std::string::npos) << piece;
    }
}

TEST_F(ScoreSummaryTest, PageEscapesTheHostsTexts) {
    host::Reset reset;
    // The station call contains '<' and '&', so the page must escape it rather than copy it raw.
    reset.stationCall = "<b>R&D";
    host::ResetStats(m_api, reset);
    setVersion("2.20");
    const std::string page = Result();
    EXPECT_NE(page.find("Contestant:  <b>&lt;b&gt;R&amp;D</center>"), std::string::npos);
    EXPECT_EQ(page.find("<b>R&D"), std::string::npos);
}

TEST_F(ScoreSummaryTest, BandsInOrderOfWavelengthAndDupesApart) {
    StartContest();
    Work(QsoAt("UA9XX", "UA9", "AS", "20m", "RTTY", 10, 0));
    Work(QsoAt("UA9XX", "UA9", "AS", "80m", "RTTY", 10, 1));
    Work(QsoAt("UA9XX", "UA9", "AS", "10m", "BPSK63", 10, 2));
    // This dupe shows up only in the Dupe line; the 10m row still counts one BPSK QSO.
    Work(QsoAt("UA9XX", "UA9", "AS", "10m", "BPSK63", 10, 3));  // a dupe

    const std::string text = Result();
    const std::size_t eighty = text.find("80m\t 1\t 2\t 1\t 1\t 0\r\n");
    const std::size_t twenty = text.find("20m\t 1\t 2\t 1\t 1\t 0\r\n");
    const std::size_t ten = text.find("10m\t 1\t 2\t 1\t 0\t 1\r\n");
    ASSERT_NE(eighty, std::string::npos) << text;
    ASSERT_NE(twenty, std::string::npos) << text;
    ASSERT_NE(ten, std::string::npos) << text;
    // Rows run from the longest wavelength to the shortest, not in the order the QSOs were worked.
    EXPECT_LT(eighty, twenty);
    EXPECT_LT(twenty, ten);
    // Three Asian QSOs at 2 points each give 6 points and 3 multipliers, one per band. The fourth
    // QSO is the dupe.
    EXPECT_NE(text.find("Total\t 3\t 6\t 3\t 2\t 1\r\nDupe\t 1\r\nBad QSO\t 0\r\n"),
              std::string::npos)
        << text;
    std::lock_guard<std::mutex> hold(g_stateLock);
    EXPECT_EQ(g_workedBands, (StringList{"80m", "20m", "10m"}));
}

struct PointsCase {
    const char* name;
    bool operatorIsMember;
    const char* exchange;
    const char* continent;
    int points;
};

TEST_F(ScoreSummaryTest, PointsPerQso) {
    // These cases take EU as the operator's own continent. A received exchange ending in "KVZ"
    // scores 10 only when the operator is not a member. Otherwise a QSO scores 1 on EU and 2
    // elsewhere, and the continent text is compared case-sensitively.
    const PointsCase cases[] = {
        {"member worked by a non-member", false, "12KVZ", "AS", 10},
        {"member worked by a member", true, "12KVZ", "AS", 1},
        {"member on our own continent", false, "12KVZ", "EU", 10},
        {"own continent", false, "12", "EU", 1},
        {"own continent, operator a member", true, "12", "EU", 1},
        {"other continent", false, "12", "AS", 2},
        {"other continent, operator a member", true, "12", "AS", 2},
        {"continent compared exactly", false, "12", "eu", 2},
    };
    for (const PointsCase& c : cases) {
        // Each case writes the membership setting and then restarts the contest, so the tally
        // holds only that case's single QSO.
        WriteSetting("setup_KVZ", c.operatorIsMember ? "1" : "0");
        StartContest();
        host::Qso qso = QsoAt("UA9XX", "UA9", "AS", "20m", "RTTY", 10, 0);
        qso.exchangeReceived = c.exchange;
        qso.continent = c.continent;
        Work(qso);
        Result();
        EXPECT_EQ(Tally().total.points, c.points) << c.name;
    }
}

TEST_F(ScoreSummaryTest, MultipliersPerBandAndMode) {
    StartContest();
    Work(QsoAt("UA9XX", "UA9", "AS", "20m", "BPSK63", 10, 0));
    Work(QsoAt("UA9YY", "UA9", "AS", "20m", "RTTY", 10, 1));  // same prefix, other mode: counts
    Work(QsoAt("UA9ZZ", "UA9", "AS", "20m", "RTTY", 10, 2));  // same prefix and mode: does not
    host::Qso member = QsoAt("UA9KA", "UA9", "AS", "20m", "BPSK63", 10, 3);
    member.exchangeReceived = "7KVZ";
    // The "KVZ" exchange files this station under "UA9_T", a key separate from "UA9", so it adds a
    // multiplier and scores 10 points.
    Work(member);  // "UA9_T" beside "UA9": counts
    Work(QsoAt("DL1XX", "DL", "EU", "20m", "BPSK63", 10, 4));
    Work(QsoAt("DL1XX", "DL", "EU", "40m", "BPSK63", 10, 5));  // other band: counts

    const std::string text = Result();
    // 20m points: 2+2+2 for the three UA9 calls, 10 for the member and 1 for DL, 17 in all. The
    // multipliers are UA9 on BPSK, UA9 on RTTY, UA9_T and DL, 4 in all. With 40m's 1 point and 1
    // multiplier the score is 18 * 5 = 90.
    EXPECT_NE(text.find("20m\t 5\t 17\t 4\t 2\t 3\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("40m\t 1\t 1\t 1\t 0\t 1\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Score = 18 *  5 = 90 \r\n"), std::string::npos) << text;

    std::lock_guard<std::mutex> hold(g_stateLock);
    // Judging by these lists, index 3 is 20m, index 2 is 40m, mode 1 is BPSK63 and mode 0 is RTTY.
    EXPECT_EQ(g_multipliers[MultiplierListIndex(3, 1)], (StringList{"UA9", "UA9_T", "DL"}));
    EXPECT_EQ(g_multipliers[MultiplierListIndex(3, 0)], (StringList{"UA9"}));
    EXPECT_EQ(g_multipliers[MultiplierListIndex(2, 1)], (StringList{"DL"}));
}

TEST_F(ScoreSummaryTest, ModeTextsOtherThanTheExactOnesJoinThePreviousMode) {
    StartContest();
    Work(QsoAt("UA9XX", "UA9", "AS", "20m", "BPSK63", 10, 0));
    Work(QsoAt("DL1XX", "DL", "EU", "20m", "rtty", 10, 1));

    const std::string text = Result();
    // The lowercase "rtty" QSO counts in neither mode column. Its DL multiplier still lands in the
    // BPSK list, because that was the mode before it.
    EXPECT_NE(text.find("20m\t 2\t 3\t 2\t 0\t 1\r\n"), std::string::npos) << text;
    std::lock_guard<std::mutex> hold(g_stateLock);
    EXPECT_EQ(g_multipliers[MultiplierListIndex(3, 1)], (StringList{"UA9", "DL"}));
    EXPECT_TRUE(g_multipliers[MultiplierListIndex(3, 0)].empty());
}

TEST_F(ScoreSummaryTest, RowsAreCountedOneAfterAnotherInTheirSortedOrder) {
    // "20M" is accepted as a band but is none of the band texts: it shares the
    // lists of the row before it, and emptying them drops that row's keys. A
    // mode text of neither mode at the start of a row takes the mode the row
    // before it ended with.
    StartContest();
    Work(QsoAt("UA9XX", "UA9", "AS", "20M", "rtty", 10, 0));
    Work(QsoAt("DL1XX", "DL", "EU", "20m", "BPSK63", 10, 1));

    const std::string text = Result();
    // "20m" sorts before "20M", and the "20M" row earns 2 points for Asia but counts in no mode
    // column.
    const std::size_t known = text.find("20m\t 1\t 1\t 1\t 0\t 1\r\n");
    const std::size_t other = text.find("20M\t 1\t 2\t 1\t 0\t 0\r\n");
    ASSERT_NE(other, std::string::npos) << text;
    EXPECT_LT(known, other) << text;
    std::lock_guard<std::mutex> hold(g_stateLock);
    // DL, taken in the 20m row, is gone because the "20M" row emptied the shared list before it
    // added UA9.
    EXPECT_EQ(g_multipliers[MultiplierListIndex(3, 1)], (StringList{"UA9"}));
    EXPECT_TRUE(g_multipliers[MultiplierListIndex(3, 0)].empty());
}

TEST_F(ScoreSummaryTest, ListsOfBandsWithoutRowsKeepTheirKeys) {
    StartContest();
    {
        std::lock_guard<std::mutex> hold(g_stateLock);
        // Index 5 has no row in this log, while index 3 is 20m, which gets a row.
        g_multipliers[MultiplierListIndex(5, 0)] = {"OLD"};
        g_multipliers[MultiplierListIndex(3, 0)] = {"OLD"};
    }
    Work(QsoAt("UA9XX", "UA9", "AS", "20m", "BPSK63", 10, 0));
    Result();
    std::lock_guard<std::mutex> hold(g_stateLock);
    EXPECT_EQ(g_multipliers[MultiplierListIndex(5, 0)], (StringList{"OLD"}));
    // The 20m RTTY list is emptied even though this log has only a BPSK QSO on 20m.
    EXPECT_TRUE(g_multipliers[MultiplierListIndex(3, 0)].empty());
}

TEST_F(ScoreSummaryTest, RateWindowsEndAt599AndDoNotLookAtOtherBands) {
    StartContest();
    // Both windows are measured back from the last QSO, JA1XX at 10:01:00, and only 20m QSOs
    // count. The hour takes DL1AC, UA9XX, UA9YY and JA1XX: 4 QSOs and 1+2+2+2 points. The ten
    // minutes take UA9YY and JA1XX.
    Work(QsoAt("DL1AB", "DL", "EU", "20m", "RTTY", 9, 0, 0));  // 61 minutes before: neither window
    Work(QsoAt("DL1AC", "DL", "EU", "20m", "RTTY", 9, 2, 0));  // 59 minutes: the hour only
    Work(QsoAt("UA9XX", "UA9", "AS", "20m", "RTTY", 9, 51, 0));  // 600 s: the hour only
    Work(QsoAt("UA9YY", "UA9", "AS", "20m", "RTTY", 9, 51, 1));  // 599 s: both
    Work(QsoAt("UA9ZZ", "UA9", "AS", "80m", "RTTY", 9, 59, 0));  // other band: neither
    Work(QsoAt("JA1XX", "JA", "AS", "20m", "RTTY", 10, 1, 0));

    Result();
    const ScoreTally tally = Tally();
    EXPECT_EQ(tally.hourQsos, 4);
    EXPECT_EQ(tally.hourPoints, 1 + 2 + 2 + 2);
    EXPECT_EQ(tally.tenMinuteQsos, 2);
    EXPECT_EQ(tally.tenMinutePoints, 4);
    EXPECT_EQ(tally.lastQsoPoints, 2);
    // The ten-minute figures are scaled by 6: 2 QSOs give 12 and 4 points give 24.
    EXPECT_NE(Result().find("Hourly (10min) QSO rate:     4 (12) QSOs/hour\r\n"
                            "Hourly (10min) pts rate:     7 (24) points/hour\r\n"),
              std::string::npos);
}

TEST_F(ScoreSummaryTest, LastQsoPointsSkipATrailingDupe) {
    StartContest();
    Work(QsoAt("DL1AB", "DL", "EU", "20m", "RTTY", 9, 0));   // 1 point
    Work(QsoAt("UA9XX", "UA9", "AS", "80m", "RTTY", 9, 1));  // 2 points, other band
    Work(QsoAt("DL1AB", "DL", "EU", "20m", "RTTY", 9, 2));   // dupe
    // The answer is the 1 point of DL1AB's first 20m QSO, not the 2 points of the 80m QSO, even
    // though that QSO is the latest entry that is not a dupe.
    EXPECT_NE(Result().find("Last QSO: 1 points\r\n"), std::string::npos);

    StartContest();
    Work(QsoAt("UA9XX", "UA9", "AS", "80m", "RTTY", 9, 1));
    Work(QsoAt("DL1AB", "DL", "EU", "20m", "RTTY", 9, 2));
    Work(QsoAt("DL1AB", "DL", "EU", "20m", "RTTY", 9, 3));  // dupe
    Work(QsoAt("DL1AB", "DL", "EU", "20m", "RTTY", 9, 4));  // dupe of the dupe
    // A run of two dupes at the end is skipped as well, again giving DL1AB's 1 point.
    EXPECT_NE(Result().find("Last QSO: 1 points\r\n"), std::string::npos);
}

TEST_F(ScoreSummaryTest, DupeOnlyBandGivesNoPointsAndLastQsoZero) {
    StartContest();
    Work(QsoAt("DL1AB", "DL", "EU", "20m", "RTTY", 9, 0));
    // The first 40 m QSO is deleted; only its duplicate is left on that band.
    const host::Qso first = QsoAt("UA9XX", "UA9", "AS", "40m", "RTTY", 9, 1);
    Work(first);
    Work(QsoAt("UA9XX", "UA9", "AS", "40m", "RTTY", 9, 2));
    // After this removal the 40m band holds only the dupe. The log keeps DL1AB and that dupe, as
    // the next line checks.
    host::Remove(m_api, first);
    ASSERT_EQ(Log().size(), 2u);
    const std::string text = Result();
    EXPECT_EQ(text.find("40m\t"), std::string::npos) << text;
    EXPECT_NE(text.find("Dupe\t 1\r\n"), std::string::npos) << text;
    // The last entry is the 40m dupe, and no scoring QSO is left on that band, so the last-QSO
    // points are 0.
    EXPECT_NE(text.find("Last QSO: 0 points\r\n"), std::string::npos) << text;
}

TEST_F(ScoreSummaryTest, ExportModeEndsAtTheScoreAndAnnouncesTheFileEveryTime) {
    StartContest(1);
    Work(QsoAt("UA9XX", "UA9", "AS", "20m", "RTTY", 10, 0));
    // Looping twice shows that every call in export mode repeats the message box and the -1, not
    // just the first.
    for (int call = 0; call < 2; ++call) {
        int out = 0;
        const std::string text = Result(&out);
        const std::string scoreLine = "Score = 2 *  1 = 2 \r\n";
        ASSERT_GE(text.size(), scoreLine.size());
        // In export mode the text stops at the score line, with no rate or last-QSO lines after
        // it.
        EXPECT_EQ(text.substr(text.size() - scoreLine.size()), scoreLine);
        EXPECT_EQ(out, -1);
        const auto boxes = platform::headless::TakeMessageBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, "File produced: DL1AA.cbr");
        EXPECT_EQ(boxes[0].caption, "Output");
        EXPECT_TRUE(boxes[0].information);
    }
    EXPECT_EQ(ReadSetting("Claimed"), "2");

    // The page keeps its rate rows, with zeros: nothing is counted in export mode.
    setVersion("2.20");
    const std::string page = Result();
    EXPECT_NE(page.find("QSO rate:</th><td colspan=7><center>    0 /0</center>"),
              std::string::npos);
    EXPECT_NE(page.find("</small></th><td colspan=9><center>    2</center>"), std::string::npos);
}

TEST_F(ScoreSummaryTest, RejectedCountSkipsTitleAndDupeLines) {
    StartContest();
    Work(QsoAt("UA9XX", "UA9", "AS", "20m", "RTTY", 10, 0));
    Work(QsoAt("UA9XX", "UA9", "AS", "20m", "RTTY", 10, 1));  // dupe line
    // Each of these three QSOs is rejected: 160m, CW mode, and an empty received exchange. Each
    // adds to the bad-QSO count.
    EXPECT_EQ(host::Add(m_api, QsoAt("UA9YY", "UA9", "AS", "160m", "RTTY", 10, 2)), 0);
    EXPECT_EQ(host::Add(m_api, QsoAt("UA9YY", "UA9", "AS", "20m", "CW", 10, 3)), 0);
    host::Qso noNumber = QsoAt("UA9ZZ", "UA9", "AS", "20m", "RTTY", 10, 4);
    noNumber.exchangeReceived = "";
    EXPECT_EQ(host::Add(m_api, noNumber), 0);

    // The accepted dupe shows only in the Dupe line, so the bad-QSO count is 3 rather than 4.
    EXPECT_NE(Result().find("Dupe\t 1\r\nBad QSO\t 3\r\n"), std::string::npos);

    // A missing file counts nothing.
    std::filesystem::remove(BadQsoFile());
    // With the bad-QSO file deleted, the count falls back to 0 rather than failing.
    EXPECT_NE(Result().find("Bad QSO\t 0\r\n"), std::string::npos);
}

}  // namespace
