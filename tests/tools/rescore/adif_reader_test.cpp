// ADIF records from any logger: field names in any case, typed and untyped
// lengths, header or none, and the modes and bands the plug-in knows.

#include <gtest/gtest.h>

#include "adif_reader.h"
#include "support/host_calls.h"

namespace {
// Each case is one ADIF record and the values ReadAdif must give it. frequencyHz is 0 where the
// record has no FREQ, and ownCall is empty where neither STATION_CALLSIGN nor OPERATOR is present.
struct RecordCase {
    const char* record;
    unsigned int frequencyHz;
    const char* band;
    const char* mode;
    const char* call;
    const char* ownCall;
    const char* exchangeSent;
    bool sentClubSuffix;
    const char* exchangeReceived;
};

// The second case mixes lower-case names, the type letters d and n, a six-digit TIME_ON and a
// SUBMODE under MODE. The call and operator come back upper-cased, "12KVZ" becomes "12" with the
// club suffix, and "7 KVZ" stays as written. The third case takes the band from "15M" as "15m".
TEST(AdifReader, ReadsRecordsOfAnyLogger) {
    const RecordCase cases[] = {
        {"<CALL:5>G4ABC<QSO_DATE:8>20260221<TIME_ON:4>1200<FREQ:6>14.080<MODE:4>RTTY"
         "<STX:2>12<SRX:1>7<STATION_CALLSIGN:5>DL1AA<EOR>",
         14080000, "20m", "RTTY", "G4ABC", "DL1AA", "12", false, "7"},
        {"<call:5>g4abc <qso_date:8:d>20260221 <time_on:6>120000 <freq:8:n>7.040123 "
         "<mode:3>PSK <submode:6>BPSK63 <stx_string:5>12KVZ <srx_string:6>7 KVZ "
         "<operator:5>dl1aa <eor>",
         7040123, "40m", "BPSK63", "G4ABC", "DL1AA", "12", true, "7 KVZ"},
        // No FREQ: the band field gives the band.
        {"<CALL:5>G4ABC<QSO_DATE:8>20260221<TIME_ON:4>1200<BAND:3>15M<MODE:6>BPSK63"
         "<STX:1>1<SRX:1>2<EOR>",
         0, "15m", "BPSK63", "G4ABC", "", "1", false, "2"},
        // Other modes go on as written, for the plug-in to refuse.
        {"<CALL:5>G4ABC<QSO_DATE:8>20260221<TIME_ON:4>1200<FREQ:5>1.840<MODE:3>PSK"
         "<SUBMODE:5>PSK31<STX:1>1<SRX:1>2<EOR>",
         1840000, "160m", "PSK31", "G4ABC", "", "1", false, "2"},
    };
    for (const RecordCase& c : cases) {
        LogFile log = ReadAdif(std::string("logger export\n<ADIF_VER:5>3.1.4\n<EOH>\n") + c.record);
        ASSERT_EQ(log.qsos.size(), 1u) << c.record;
        EXPECT_TRUE(log.skipped.empty()) << c.record;
        const LogQso& qso = log.qsos[0];
        EXPECT_EQ(qso.line, 4) << c.record;
        EXPECT_EQ(qso.frequencyHz, c.frequencyHz) << c.record;
        EXPECT_EQ(qso.band, c.band) << c.record;
        EXPECT_EQ(qso.mode, c.mode) << c.record;
        EXPECT_EQ(qso.call, c.call) << c.record;
        EXPECT_EQ(qso.ownCall, c.ownCall) << c.record;
        EXPECT_EQ(qso.exchangeSent, c.exchangeSent) << c.record;
        EXPECT_EQ(qso.sentClubSuffix, c.sentClubSuffix) << c.record;
        EXPECT_EQ(qso.exchangeReceived, c.exchangeReceived) << c.record;
        // "1200" and "120000" both read as 12:00 on 2026-02-21.
        EXPECT_DOUBLE_EQ(qso.oleTime, host::OleDays(2026, 2, 21, 12, 0)) << c.record;
    }
}

TEST(AdifReader, ReportsBrokenRecordsByTheLineTheyStartOn) {
    const char* text =
        "<CALL:5>G4ABC <QSO_DATE:8>20260221 <TIME_ON:4>1200 <FREQ:6>14.080 <EOR>\n"
        "<QSO_DATE:8>20260221 <TIME_ON:4>1200 <FREQ:6>14.080 <EOR>\n"
        "<CALL:5>G4ABC <QSO_DATE:8>20261321 <TIME_ON:4>1200 <FREQ:6>14.080 <EOR>\n"
        "<CALL:5>G4ABC <QSO_DATE:8>20260221 <TIME_ON:4>1200 <EOR>\n"
        "<CALL:5>G4ABC <QSO_DATE:8>20260221 <TIME_ON:4>1200 <FREQ:x>14.080 <EOR>\n"
        "<CALL:5>G4ABD <QSO_DATE:8>20260221 <TIME_ON:4>1201 <FREQ:6>14.080\n";
    LogFile log = ReadAdif(text);
    ASSERT_EQ(log.qsos.size(), 1u);
    EXPECT_EQ(log.qsos[0].line, 1);
    // The reasons are a missing CALL, month 13, no FREQ or BAND, a length "x" shown in the
    // upper-cased tag "<FREQ:X>", and a final record that never ends.
    const SkippedLine expected[] = {
        {2, "record has no CALL"},
        {3, "QSO_DATE \"20261321\" and TIME_ON \"1200\" are not a valid UTC time"},
        {4, "record has neither FREQ nor BAND"},
        {5, "field <FREQ:X> has no valid length"},
        {6, "last record has no <EOR>"},
    };
    // This assert keeps the loop below within both arrays.
    ASSERT_EQ(log.skipped.size(), std::size(expected));
    for (std::size_t at = 0; at < std::size(expected); ++at) {
        EXPECT_EQ(log.skipped[at].line, expected[at].line);
        EXPECT_EQ(log.skipped[at].reason, expected[at].reason);
    }
}
}  // namespace
