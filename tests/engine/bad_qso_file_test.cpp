/*
 * Checks the helpers behind the bad-QSO file without a host. FormatBadQsoLine builds a line from
 * BadQsoFields and a reason. BadQsoFileName and BadQsoTime render dates. IsLineOfQso decides
 * whether a line belongs to a given call and time, and IsBadQsoTitle recognises the title line.
 */
#include "engine/bad_qso_file.h"

#include <gtest/gtest.h>

#include "support/host_calls.h"

namespace {

struct PaddingCase {
    std::uint32_t frequencyKhz;
    const char* start;
};

TEST(BadQsoFile, FourAndFiveDigitFrequenciesLineUp) {
    // Frequencies below 10000 kHz, 0 included, get one extra leading blank. So 7050 gives "QSO:
    // 7050" and 10000 gives "QSO: 10000".
    const PaddingCase cases[] = {
        {7050, "QSO:  7050  "},  {9999, "QSO:  9999  "}, {10000, "QSO: 10000  "},
        {14080, "QSO: 14080  "}, {0, "QSO:  0  "},
    };
    for (const PaddingCase& c : cases) {
        BadQsoFields fields;
        fields.frequencyKhz = c.frequencyKhz;
        // Only the start of the line is compared; the rest depends on empty fields.
        EXPECT_EQ(FormatBadQsoLine(fields, "").substr(0, std::string(c.start).size()), c.start);
    }
}

TEST(BadQsoFile, LineCarriesTheHostsFieldsThenTheReason) {
    BadQsoFields fields;
    fields.frequencyKhz = 14080;
    fields.mode = "RTTY";
    fields.time = "2018-11-14 1025";
    fields.ownCall = "DL1AA";
    fields.rstSent = "599";
    fields.exchangeSent = "1";
    fields.call = "UA9XX";
    fields.rstReceived = "579";
    fields.exchangeReceived = "12KVZ";
    // Fields are joined by two blanks in a fixed order, and the reason follows the last field,
    // bringing its own leading blanks.
    EXPECT_EQ(FormatBadQsoLine(fields, kReasonDupe),
              "QSO: 14080  RTTY  2018-11-14 1025  DL1AA  599  1  UA9XX  579  12KVZ   DUPE !!!");
    // Empty fields keep their separators.
    EXPECT_EQ(FormatBadQsoLine(BadQsoFields{}, kReasonNoRxNumber),
              "QSO:  0" + std::string(8 * 2, ' ') + "   NO RX NUMBER !!!");
}

TEST(BadQsoFile, NamesAndTitle) {
    EXPECT_EQ(BadQsoFileName(COleDateTime(host::OleDays(2018, 11, 14, 23, 59), 0)),
              "BadQSO_StatsKVZDIGI_14_11_2018.txt");
    // The name uses day_month_year; an invalid date puts the text "Invalid DateTime" in its place.
    EXPECT_EQ(BadQsoFileName(COleDateTime(0, COleDateTime::invalid)),
              "BadQSO_StatsKVZDIGI_Invalid DateTime.txt");
    EXPECT_EQ(std::string(kBadQsoTitle), "KVZ DIGI Contest UBN file ");
    EXPECT_EQ(BadQsoTime(COleDateTime(host::OleDays(2018, 11, 14, 10, 25), 0)), "2018-11-14 1025");
}

struct LineCase {
    const char* line;
    bool ofQso;  // of UA9XX at 2018-11-14 1025
};

// A match needs the exact call in the call field and the exact date and time. Frequency and reason
// do not matter, and a longer call, a containing call, another day or the call in another field
// all fail.
TEST(BadQsoFile, OnlyTheLinesOfTheDeletedQsoMatch) {
    const LineCase cases[] = {
        {"QSO: 14080  RTTY  2018-11-14 1025  DL1AA  599  1  UA9XX  599  12   DUPE !!!", true},
        {"QSO:  7050  RTTY  2018-11-14 1025  DL1AA  599  1  UA9XX  599     NO RX NUMBER !!!", true},
        // A longer call with the same beginning, or one containing it.
        {"QSO: 14080  RTTY  2018-11-14 1025  DL1AA  599  1  UA9XXA  599  12   DUPE !!!", false},
        {"QSO: 14080  RTTY  2018-11-14 1025  DL1AA  599  1  RUA9XX  599  12   DUPE !!!", false},
        // Same hour and minute on another day.
        {"QSO: 14080  RTTY  2018-11-15 1025  DL1AA  599  1  UA9XX  599  12   DUPE !!!", false},
        // The call in another field.
        {"QSO: 14080  RTTY  2018-11-14 1025  UA9XX  599  1  DL1AA  599  12   DUPE !!!", false},
        {"KVZ DIGI Contest UBN file ", false},
        {"QSO: 14080  RTTY  2018-11-14 1025", false},
        {"", false},
    };
    for (const LineCase& c : cases) {
        EXPECT_EQ(IsLineOfQso(c.line, "UA9XX", "2018-11-14 1025"), c.ofQso) << c.line;
    }
}

// Only the exact, case-sensitive title matches, with its single trailing blank optional.
TEST(BadQsoFile, OnlyTheTitleCountsAsTheTitle) {
    const struct {
        const char* line;
        bool title;
    } cases[] = {
        {"KVZ DIGI Contest UBN file ", true},
        {"KVZ DIGI Contest UBN file", true},  // an editor stripped the trailing blank
        {"KVZ DIGI Contest UBN file  ", false},
        {"KVZ DIGI Contest UBN fil", false},
        {"kvz digi contest ubn file ", false},
        {"", false},
        {"QSO: 14080  RTTY  2018-11-14 1025  DL1AA  599  1  UA9XX  599  12   DUPE !!!", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsBadQsoTitle(c.line), c.title) << '"' << c.line << '"';
}

}  // namespace
