// The plug-in's summary read back into numbers, and the contest table built
// from them: order, claimed-score check and the child runs' records.

#include <gtest/gtest.h>

#include "contest_table.h"
#include "summary_numbers.h"

namespace {
// The numbers come from the Total row (QSOs, points, multipliers), the Dupe and Bad QSO rows, and
// the Score line, where 558 * 185 = 103230.
TEST(SummaryNumbers, ReadsTheTotalsOfThePlainSummary) {
    const char* summary =
        "\tKVZ DX Contest 21.02-22.02.2026 \r\n\t\tContestant: DF7HSA\r\n"
        "Band\tQSOs\tPoints\tDXCC\tRTTY\tBPSK63\r\n"
        "80m\t 52\t 84\t 30\t 33\t 19\r\n"
        "Total\t 318\t 558\t 185\t 225\t 93\r\nDupe\t 6\r\nBad QSO\t 7\r\n\r\n"
        "Score = 558 *  185 = 103230 \r\n";
    std::optional<SummaryNumbers> numbers = ReadSummaryNumbers(summary);
    ASSERT_TRUE(numbers.has_value());
    EXPECT_EQ(numbers->qsos, 318);
    EXPECT_EQ(numbers->points, 558);
    EXPECT_EQ(numbers->multipliers, 185);
    EXPECT_EQ(numbers->dupes, 6);
    EXPECT_EQ(numbers->badQsos, 7);
    EXPECT_EQ(numbers->score, 103230);
    // A Total row alone gives no numbers, so the other rows are required.
    EXPECT_FALSE(ReadSummaryNumbers("Total\t 1\t 2\t 3\t 0\t 0\r\n").has_value());
}

// Only the score is set, so the other counts print as 0. The file name is the call plus ".cbr",
// and an empty claim leaves claimedScore unset.
LogRow Scored(const char* call, long long score, std::optional<long long> claimed) {
    LogRow row;
    row.file = std::string(call) + ".cbr";
    row.call = call;
    SummaryNumbers numbers;
    numbers.score = score;
    row.numbers = numbers;
    row.claimedScore = claimed;
    return row;
}

// Rows sort by score from highest, 300, 200, 100, and the row that failed goes last with place "-"
// and its numbers blank. The difference is claimed minus score: 290 − 300 = −10 is marked WRONG,
// and 100 − 100 = 0 is ok. With no claim, the claimed, difference and claim columns stay blank.
// Skipped shows for every row.
TEST(ContestTable, SortsByScoreKeepsFailedLogsAndFlagsWrongClaims) {
    LogRow failed;
    failed.file = "unreadable.cbr";
    failed.error = "cannot read the file";
    std::vector<LogRow> rows = {Scored("G4ABC", 100, 100), failed, Scored("DL1AA", 300, 290),
                                Scored("SP1AB", 200, std::nullopt)};
    SortByScore(rows);
    const std::string expected =
        "place  call   file            qsos  points  multipliers  score  dupes  bad  claimed  "
        "difference  claim  skipped  error\n"
        "    1  DL1AA  DL1AA.cbr          0       0            0    300      0    0      290  "
        "       -10  WRONG        0\n"
        "    2  SP1AB  SP1AB.cbr          0       0            0    200      0    0           "
        "                         0\n"
        "    3  G4ABC  G4ABC.cbr          0       0            0    100      0    0      100  "
        "         0     ok        0\n"
        "    -         unreadable.cbr                                                         "
        "                         0  cannot read the file\n";
    EXPECT_EQ(ContestTableText(rows), expected);
    // The CSV has the same columns, with empty fields wherever the text table leaves blanks and an
    // empty error for scored rows.
    EXPECT_EQ(ContestTableCsv(rows),
              "place,call,file,qsos,points,multipliers,score,dupes,bad,claimed,difference,claim,"
              "skipped,error\n"
              "1,DL1AA,DL1AA.cbr,0,0,0,300,0,0,290,-10,WRONG,0,\n"
              "2,SP1AB,SP1AB.cbr,0,0,0,200,0,0,,,,0,\n"
              "3,G4ABC,G4ABC.cbr,0,0,0,100,0,0,100,0,ok,0,\n"
              "-,,unreadable.cbr,,,,,,,,,,0,cannot read the file\n");
}

// A tab in the file name and a newline in the error must come back through LogRowRecord and
// ReadLogRowRecord. Rows are compared through their record text, and the presence of numbers is
// checked on its own.
TEST(ContestTable, ChildRecordsComeBackUnchanged) {
    LogRow failed;
    failed.file = "a\tb.cbr";
    failed.error = "line one\nline two";
    failed.skippedLines = 3;
    const LogRow rows[] = {Scored("DL1AA", 300, 290), failed};
    for (const LogRow& row : rows) {
        const LogRow back = ReadLogRowRecord(LogRowRecord(row));
        EXPECT_EQ(LogRowRecord(back), LogRowRecord(row));
        EXPECT_EQ(back.numbers.has_value(), row.numbers.has_value());
    }
}
}  // namespace
