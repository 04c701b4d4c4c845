// Cabrillo QSO lines as loggers and the plug-in's own export write them.

#include <gtest/gtest.h>

#include "cabrillo_reader.h"
#include "support/host_calls.h"

namespace {
// Each case is one QSO line and what ReadCabrillo must make of it. Every line's own call is DL1AA,
// so the expected own call is checked directly in the loop.
struct LineCase {
    const char* line;
    unsigned int frequencyHz;
    const char* band;
    const char* mode;
    const char* call;
    const char* exchangeSent;
    bool sentClubSuffix;
    const char* exchangeReceived;
};

// The mode codes RY become RTTY, and PS, PK and DG become BPSK63. The frequency is kHz times 1000,
// and the band follows from it: 1840 gives 160m, 14040 gives 20m. In the first case the separate
// token "KVZ" after "0001" sets sentClubSuffix, while the received side keeps "0012 KVZ" whole. In
// the third case the trailing "0" is a transmitter number, not part of the exchange.
TEST(CabrilloReader, ReadsQsoLinesOfEveryLayout) {
    const LineCase cases[] = {
        // The plug-in's own export: club suffix as a token of its own.
        {"QSO: 14080 RY 2026-02-21 1200 DL1AA         599 0001 KVZ G4ABC         599 0012 KVZ",
         14080000, "20m", "RTTY", "G4ABC", "0001", true, "0012 KVZ"},
        {"QSO:  7040 PS 2026-02-21 1200 DL1AA 599 12 ua9xx 599 7", 7040000, "40m", "BPSK63",
         "UA9XX", "12", false, "7"},
        // Attached suffix, transmitter number, Cabrillo 2.0 PK and DG codes.
        {"QSO: 3580 PK 2026-02-21 1200 DL1AA 599 12KVZ G4ABC 599 7KVZ 0", 3580000, "80m", "BPSK63",
         "G4ABC", "12", true, "7KVZ"},
        {"QSO: 21080 DG 2026-02-21 1200 DL1AA 599 12 G4ABC 599 7", 21080000, "15m", "BPSK63",
         "G4ABC", "12", false, "7"},
        // Other modes and bands go on as written, for the plug-in to refuse.
        {"QSO: 1840 RY 2026-02-21 1200 DL1AA 599 12 G4ABC 599 7", 1840000, "160m", "RTTY", "G4ABC",
         "12", false, "7"},
        {"QSO: 14040 CW 2026-02-21 1200 DL1AA 599 12 G4ABC 599 7", 14040000, "20m", "CW", "G4ABC",
         "12", false, "7"},
        // A received exchange never typed.
        {"QSO: 14080 RY 2026-02-21 1200 DL1AA 599 12 G4ABC 599", 14080000, "20m", "RTTY", "G4ABC",
         "12", false, ""},
    };
    for (const LineCase& c : cases) {
        // The START-OF-LOG line makes the QSO line number 2.
        LogFile log = ReadCabrillo(std::string("START-OF-LOG: 3.0\n") + c.line + "\n");
        ASSERT_EQ(log.qsos.size(), 1u) << c.line;
        EXPECT_TRUE(log.skipped.empty()) << c.line;
        const LogQso& qso = log.qsos[0];
        EXPECT_EQ(qso.line, 2) << c.line;
        EXPECT_EQ(qso.frequencyHz, c.frequencyHz) << c.line;
        EXPECT_EQ(qso.band, c.band) << c.line;
        EXPECT_EQ(qso.mode, c.mode) << c.line;
        EXPECT_EQ(qso.call, c.call) << c.line;
        EXPECT_EQ(qso.ownCall, "DL1AA") << c.line;
        EXPECT_EQ(qso.exchangeSent, c.exchangeSent) << c.line;
        EXPECT_EQ(qso.sentClubSuffix, c.sentClubSuffix) << c.line;
        EXPECT_EQ(qso.exchangeReceived, c.exchangeReceived) << c.line;
        EXPECT_DOUBLE_EQ(qso.oleTime, host::OleDays(2026, 2, 21, 12, 0)) << c.line;
    }
}

// Lines end in CR LF, and each broken QSO line is skipped with its 1-based number. The CALLSIGN
// header reads back upper-cased, and CLAIMED-SCORE reads back as a number.
TEST(CabrilloReader, ReportsEveryBrokenLineWithItsNumberAndReason) {
    const char* text =
        "START-OF-LOG: 3.0\r\n"
        "CALLSIGN: dl1aa\r\n"
        "CLAIMED-SCORE: 1234\r\n"
        "QSO: 14080 RY 2026-02-31 1200 DL1AA 599 12 G4ABC 599 7\r\n"
        "QSO: 14080 RY 2026-02-21 1200 DL1AA 599\r\n"
        "QSO: 14O80 RY 2026-02-21 1200 DL1AA 599 12 G4ABC 599 7\r\n"
        "pasted from an e-mail\r\n"
        "QSO: 14080 RY 2026-02-21 1200 DL1AA 599 12 G4ABC 599 7 0 extra\r\n"
        "X-QSO: 14080 RY 2026-02-21 1200 DL1AA 599 12 G4ABC 599 7\r\n"
        "QSO: 14080 RY 2026-02-21 1201 DL1AA 599 13 G4ABD 599 8\r\n"
        "END-OF-LOG:\r\n";
    LogFile log = ReadCabrillo(text);
    EXPECT_EQ(log.callsign, "DL1AA");
    EXPECT_EQ(log.claimedScore, 1234);
    ASSERT_EQ(log.qsos.size(), 1u);
    EXPECT_EQ(log.qsos[0].line, 10);
    const SkippedLine expected[] = {
        {4, "date and time \"2026-02-31 1200\" are not a valid UTC time"},
        {5, "too few fields for a QSO line (6, need 9 or more)"},
        {6, "frequency \"14O80\" is not a number of kHz"},
        {7, "not a Cabrillo line"},
        {8, "unexpected text after the received exchange: \"extra\""},
    };
    // This assert keeps the indexing below within both arrays.
    ASSERT_EQ(log.skipped.size(), std::size(expected));
    for (std::size_t at = 0; at < std::size(expected); ++at) {
        EXPECT_EQ(log.skipped[at].line, expected[at].line);
        EXPECT_EQ(log.skipped[at].reason, expected[at].reason);
    }
}

// Either a START-OF-LOG header or a bare QSO line is enough to count as Cabrillo, and text with
// <EOH> and ADIF tags is not.
TEST(CabrilloReader, TellsCabrilloFromAdif) {
    EXPECT_TRUE(LooksLikeCabrillo("START-OF-LOG: 2.0\nCONTEST: KVZ-DIGI\n"));
    EXPECT_TRUE(LooksLikeCabrillo("QSO: 14080 RY 2026-02-21 1200 DL1AA 599 1 G4ABC 599 7\n"));
    EXPECT_FALSE(LooksLikeCabrillo("exported\n<EOH>\n<CALL:5>G4ABC<EOR>\n"));
}
}  // namespace
