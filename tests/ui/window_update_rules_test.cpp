/*
 * Tests the pure rules the window code applies to host data: frequency to band row, host mode name
 * to mode index, the 300 Hz retune threshold, captions in both languages, and filling or clearing
 * the six band rows of the per-call table. Table cases are checked one by one, and SCOPED_TRACE or
 * a streamed message names the failing input. FillBandRows tests start from stale rows, so any
 * leftover cell shows up as a failure.
 */
#include "ui/window_update_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "support/code_page_1251.h"
#include "support/host_calls.h"

namespace {

// One expected RecogniseBand result; index -1 goes with a null text.
struct BandCase {
    double frequencyHz;
    int index;
    const char* text;  // null: no band
};

// The frequency just below `hz`.
double Below(double hz) {
    // For a positive hz, nextafter toward 0.0 gives the largest double below it, so each band edge
    // is probed one step inside.
    return std::nextafter(hz, 0.0);
}

// Each band is bracketed by its lowest whole megahertz and the value just under the next one. For
// example, 1 MHz up to just under 2 MHz is 160m, and just under 1 MHz is no band. Zero, negatives,
// NaN, infinity, huge values, 10.136 MHz and 29.6 MHz all expect no band.
const BandCase kBandCases[] = {
    {14074000.0, 3, "20m"},
    {1999999.0, 0, "160m"},
    {Below(2000000.0), 0, "160m"},
    {1000000.0, 0, "160m"},
    {Below(1000000.0), -1, nullptr},
    {3500000.0, 1, "80m"},
    {Below(4000000.0), 1, "80m"},
    {Below(3000000.0), -1, nullptr},
    {7000000.0, 2, "40m"},
    {Below(8000000.0), 2, "40m"},
    {Below(7000000.0), -1, nullptr},
    {14000000.0, 3, "20m"},
    {Below(15000000.0), 3, "20m"},
    {21000000.0, 4, "15m"},
    {Below(22000000.0), 4, "15m"},
    {28000000.0, 5, "10m"},
    {Below(29000000.0), 5, "10m"},
    {29600000.0, -1, nullptr},
    {10136000.0, -1, nullptr},
    {0.0, -1, nullptr},
    {-14074000.0, -1, nullptr},
    {-1500000.0, -1, nullptr},
    {std::numeric_limits<double>::quiet_NaN(), -1, nullptr},
    {std::numeric_limits<double>::infinity(), -1, nullptr},
    {1e300, -1, nullptr},
    {14e300, -1, nullptr},
};

// Cutting toward zero means 14074000 Hz becomes 14, which is row 3 ("20m"), and -1500000 Hz
// becomes -1, which finds no band.
TEST(RecogniseBand, WholeMegahertzCutTowardZero) {
    for (const BandCase& c : kBandCases) {
        const RecognisedBand band = RecogniseBand(c.frequencyHz);
        SCOPED_TRACE(testing::Message() << std::fixed << c.frequencyHz << " Hz");
        EXPECT_EQ(band.index, c.index);
        // No band must come back as a null pointer, not as an empty or other string.
        if (c.text == nullptr) {
            EXPECT_EQ(band.text, nullptr);
        } else {
            EXPECT_STREQ(band.text, c.text);
        }
    }
}

// Only the exact uppercase "RTTY" gives mode 0. Lowercase, a trailing space, other mode names and
// the empty string all give 1. ModeText maps both indices back to text.
TEST(ModeFromHostName, OnlyExactlyRttyIsRtty) {
    EXPECT_EQ(ModeFromHostName("RTTY"), 0);
    for (const char* other : {"rtty", "RTTY ", "BPSK31", "BPSK63", ""}) {
        EXPECT_EQ(ModeFromHostName(other), 1) << '"' << other << '"';
    }
    EXPECT_STREQ(ModeText(0), "RTTY");
    EXPECT_STREQ(ModeText(1), "BPSK63");
}

// The limit is strict: a 300 Hz difference either way is not a move, but 301 Hz is. A lastSent of
// 0.0 makes an ordinary frequency count as moved.
TEST(FrequencyMoved, MoreThan300HzEitherWay) {
    const struct {
        double frequency;
        double lastSent;
        bool moved;
    } cases[] = {
        {14074000.0, 0.0, true},         {14074000.0, 14074000.0, false},
        {14074250.0, 14074000.0, false}, {14074300.0, 14074000.0, false},
        {14074301.0, 14074000.0, true},  {14073700.0, 14074000.0, false},
        {14073699.0, 14074000.0, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FrequencyMoved(c.frequency, c.lastSent), c.moved)
            << std::fixed << c.lastSent << " -> " << c.frequency;
    }
}

// Count captions end with a space after the mode, and the expected strings keep it.
TEST(Captions, English) {
    EXPECT_EQ(CallCaption(false, "2018", "UA3ABC"), "KVZ-DX-2018 worked with UA3ABC");
    EXPECT_EQ(CountCaption(false, "2018", 17, "20m", "RTTY"), "KVZ-DX-2018 DXCC 17 on 20m RTTY ");
    EXPECT_EQ(CountCaption(false, "2018", 0, "160m", "BPSK63"),
              "KVZ-DX-2018 DXCC 0 on 160m BPSK63 ");
}

// The function returns code page 1251 bytes, so the result is converted to UTF-8 before comparing.
TEST(Captions, RussianReadsRightFromCodePage1251) {
    EXPECT_EQ(Utf8FromCodePage1251(CallCaption(true, "2018", "UA3ABC")),
              "KVZ-DX-2018 отработал с UA3ABC");
    EXPECT_EQ(Utf8FromCodePage1251(CountCaption(true, "2018", 17, "20m", "RTTY")),
              "KVZ-DX-2018 DXCC 17 отработано на 20m RTTY ");
}

// Host texts containing percent signs come out unchanged, so they are joined into the caption and
// not used as printf formats.
TEST(Captions, HostTextsAreNotFormats) {
    EXPECT_EQ(CallCaption(false, "%s", "%d%n"), "KVZ-DX-%s worked with %d%n");
    EXPECT_EQ(CountCaption(false, "%i", 3, "%s", "%n"), "KVZ-DX-%i DXCC 3 on %s %n ");
}

// Labels in window row order; each row index matches the RecogniseBand index of the same band.
const std::vector<std::string> kRowBands = {"160m", "80m", "40m", "20m", "15m", "10m"};

CallQso At(const char* band, const char* mode, int hour, int minute, const char* exchange) {
    // Every QSO falls on the same day; only the hour and minute vary.
    return {band, mode, exchange, COleDateTime(host::OleDays(2018, 11, 14, hour, minute), 0)};
}

// Rows as the window had them for another call: labels and stale cells.
BandRows StaleRows() {
    // Each row gets its band label plus four non-empty stale cells, so any cell FillBandRows fails
    // to reset shows up.
    BandRows rows;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        rows[row] = {kRowBands[row], "09:00", "09:01", "77", "x"};
    }
    return rows;
}

void ExpectRow(const BandRows& rows, std::size_t row, const std::vector<std::string>& cells) {
    EXPECT_EQ(rows[row], cells) << "row " << row;
}

// Row 2 (40m) gets the last RTTY time 10:42 in cell 1, the BPSK63 time 11:00 in cell 2, and
// exchange 003 of the band's last QSO in cell 3. Cell 4 and every other row become kEmptyCell.
TEST(FillBandRows, LastQsoPerModeAndExchangeOfTheLastOnTheBand) {
    BandRows rows = StaleRows();
    FillBandRows(rows,
                 {At("40m", "RTTY", 10, 5, "001"), At("40m", "RTTY", 10, 42, "002"),
                  At("40m", "BPSK63", 11, 0, "003")},
                 kRowBands);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (row == 2) {
            ExpectRow(rows, row, {"40m", "10:42", "11:00", "003", kEmptyCell});
        } else {
            ExpectRow(rows, row, {kRowBands[row], kEmptyCell, kEmptyCell, kEmptyCell, kEmptyCell});
        }
    }
}

// The exchange comes from the QSO last in list order, not the latest time. On 20m the 10:05 RTTY
// QSO follows the 11:00 one, so 001 wins. Mode "PSK" lands in the second time cell.
TEST(FillBandRows, ExchangeFollowsLogOrderNotMode) {
    BandRows rows = StaleRows();
    FillBandRows(rows,
                 {At("20m", "BPSK63", 11, 0, "003"), At("20m", "RTTY", 10, 5, "001"),
                  At("10m", "PSK", 12, 30, "004")},
                 kRowBands);
    ExpectRow(rows, 3, {"20m", "10:05", "11:00", "001", kEmptyCell});
    ExpectRow(rows, 5, {"10m", kEmptyCell, "12:30", "004", kEmptyCell});
}

// Short rows are padded to five cells, an empty row gets "" in cell 0, and cells past the fifth
// are kept.
TEST(FillBandRows, ShortRowsGrowToFiveCellsAndKeepCellZero) {
    BandRows rows;
    rows[1] = {"80m"};
    rows[2] = {"40m", "a", "b", "c", "d", "kept"};
    FillBandRows(rows, {At("80m", "RTTY", 10, 5, "001")}, kRowBands);
    ExpectRow(rows, 0, {"", kEmptyCell, kEmptyCell, kEmptyCell, kEmptyCell});
    ExpectRow(rows, 1, {"80m", "10:05", kEmptyCell, "001", kEmptyCell});
    ExpectRow(rows, 2, {"40m", kEmptyCell, kEmptyCell, kEmptyCell, kEmptyCell, "kept"});
}

// Band names must match exactly, so another band, other case, empty text or a trailing space fills
// nothing. An empty row-band list also fills nothing. Each result must equal a cleared copy of the
// stale rows.
TEST(FillBandRows, QsoOnNoRowBandFillsNothing) {
    const BandRows empty = [] {
        BandRows rows = StaleRows();
        ClearBandRows(rows);
        return rows;
    }();
    for (const char* band : {"30m", "40M", "", "160m "}) {
        BandRows rows = StaleRows();
        FillBandRows(rows, {At(band, "RTTY", 10, 5, "001")}, kRowBands);
        EXPECT_EQ(rows, empty) << '"' << band << '"';
    }
    BandRows rows = StaleRows();
    FillBandRows(rows, {At("40m", "RTTY", 10, 5, "001")}, {});
    EXPECT_EQ(rows, empty) << "no row bands";
}

TEST(ClearBandRows, EmptiesCellsOneToFour) {
    BandRows rows = StaleRows();
    ClearBandRows(rows);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        // The cleared text is three spaces and a dash; the label in cell 0 stays.
        ExpectRow(rows, row, {kRowBands[row], "   -", "   -", "   -", "   -"});
    }
}

}  // namespace
