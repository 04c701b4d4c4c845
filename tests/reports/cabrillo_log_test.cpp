/*
 * Tests the Cabrillo export through ReportTest's host interface. A reset with exportRequest set
 * starts an export run and shows the header dialog, which the headless platform answers with the
 * function given to SetHeaderDialogAnswer. QSOs are then worked, and each export-mode Result call
 * writes the file and shows one message box with the notice. Golden cases compare whole files. The
 * other tests cover column widths, file names built from the callsign, ReplaceAll, which header
 * values are preset, saved and read back, and how refused writes are announced while the earlier
 * file stays untouched.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "engine/settings.h"
#include "reports/cabrillo_log.h"
#include "reports/report_fixture.h"
#include "support/golden_file.h"

namespace {

using platform::headless::SetHeaderDialogAnswer;
using platform::headless::TakeHeaderDialogs;

// Wraps the two steps every test here repeats: starting an export run and exporting. Dialog checks
// and settings reads can follow StartExport at once, because the header dialog is shown during the
// reset.
class CabrilloTest : public ReportTest {
protected:
    // An export run for the callsign, its header dialog answered by `answer`
    // (cancelled when empty).
    void StartExport(const char* callsign,
                     platform::headless::HeaderDialogAnswer answer = nullptr) {
        // Must be set before the reset, since that is when the dialog appears; a null answer
        // cancels it.
        SetHeaderDialogAnswer(std::move(answer));
        host::Reset reset;
        reset.exportRequest = 1;
        reset.stationCall = callsign;
        host::ResetStats(m_api, reset);
    }

    // GetResult0 in export mode; returns the notice the operator was shown.
    std::string Export() {
        // An export reports -1 through out and should show exactly one message box. Its text is
        // returned, or an empty string if no box appeared, so a caller's comparison fails instead
        // of reading an empty vector.
        int out = 0;
        Result(&out);
        EXPECT_EQ(out, -1);
        const auto boxes = platform::headless::TakeMessageBoxes();
        EXPECT_EQ(boxes.size(), 1u);
        return boxes.empty() ? std::string() : boxes.back().text;
    }
};

// A small log exported, and the whole Cabrillo file it gives, in reports/golden.
struct CabrilloCase {
    const char* name;
    const char* callsign;
    platform::headless::HeaderDialogAnswer answer;  // none: the header dialog is cancelled
    const char* hostVersion;                        // empty: the host never said
    // Worked in this order after the run starts; a repeated QSO is allowed.
    std::vector<host::Qso> log;
    const char* file;  // the file the export writes
    const char* golden;
};

// A failing case names itself and its golden files.
void PrintTo(const CabrilloCase& c, std::ostream* os) {
    *os << c.name << " (" << c.golden << ")";
}

// Each case runs through the same export helpers, so it can export twice and compare both files
// with its golden file.
class CabrilloGoldenTest : public CabrilloTest, public ::testing::WithParamInterface<CabrilloCase> {
public:
    static std::vector<CabrilloCase> Cases() {
        // Frequency and received exchange are set after QsoAt, so the golden file holds these
        // exact values.
        host::Qso first = QsoAt("DL1ABC", "DL", "EU", "20m", "BPSK63", 12, 3);
        first.frequencyHz = 14085000;
        first.exchangeReceived = "005";
        host::Qso second = QsoAt("JA1XX", "JA", "AS", "40m", "RTTY", 12, 10);
        second.frequencyHz = 7035500;
        return {
            {"EmptyLogGivesTheHeaderAndTheEnd",
             "UA9XX",
             nullptr,
             "",
             {},
             "UA9XX.cbr",
             "reports/golden/empty_log.cbr"},
            {"ConfirmedMultiOperatorLogInFull",
             "UA9XX",
             [](CabrilloHeaderValues& values) {
                 values.categoryOperator = "MULTI-OP";
                 values.categoryTransmitter = "ONE";
                 values.name = "Ivan";
                 // A two-line soap box. As ConfirmedHeaderIsRememberedForTheNextRun shows, the
                 // second line gets its own "SOAPBOX: " prefix.
                 values.soapBox = "first\r\nsecond";
                 // Returning true confirms the dialog, so these values are exported and also saved
                 // to the settings file.
                 return true;
             },
             "2.20",
             {first, second, second},  // a dupe is written like any other QSO
             "UA9XX.cbr",
             "reports/golden/multi_op_confirmed.cbr"},
        };
    }
};

TEST_P(CabrilloGoldenTest, ExportedFileIsTheGoldenFile) {
    const CabrilloCase& c = GetParam();
    StartExport(c.callsign, c.answer);
    // An empty hostVersion leaves g_hostVersion untouched. Otherwise it is set after StartExport,
    // with g_stateLock held.
    if (*c.hostVersion != '\0') {
        std::lock_guard<std::mutex> hold(g_stateLock);
        g_hostVersion = c.hostVersion;
    }
    for (const host::Qso& qso : c.log)
        Work(qso);

    // The notice is "File produced: " followed by the file name the case expects.
    EXPECT_EQ(Export(), std::string("File produced: ") + c.file);
    EXPECT_TRUE(MatchesGolden(c.golden, ReadWholeFile(c.file)));

    // Another export writes the same file again, not the lines twice.
    EXPECT_EQ(Export(), std::string("File produced: ") + c.file);
    EXPECT_TRUE(MatchesGolden(c.golden, ReadWholeFile(c.file)));
    // qsoLines is rebuilt on each export, not appended to: after two exports of a three-QSO log it
    // still holds three lines.
    EXPECT_EQ(g_cabrillo.qsoLines.size(), c.log.size());
    // The first QSO is never a dupe in these cases, so its line must appear exactly once. The
    // guard skips the empty log, where front() would be undefined.
    if (!g_cabrillo.qsoLines.empty()) {
        EXPECT_EQ(std::count(g_cabrillo.qsoLines.begin(), g_cabrillo.qsoLines.end(),
                             g_cabrillo.qsoLines.front()),
                  1);
    }
}

// Test names come from CabrilloCase::name, which must therefore stay unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Golden, CabrilloGoldenTest,
                         ::testing::ValuesIn(CabrilloGoldenTest::Cases()),
                         [](const ::testing::TestParamInfo<CabrilloCase>& info) {
                             return std::string(info.param.name);
                         });

// A 16-character call and a 4-character RST overflow the usual columns. The expected line shows
// the fields are widened and never cut. The callsign UA9XX/MM also gives the file name
// UA9XX_MM.cbr.
TEST_F(CabrilloTest, LongValuesShiftTheColumns) {
    StartExport("UA9XX/MM");
    host::Qso qso = QsoAt("VERYLONGCALL/QRP", "UA9", "AS", "20m", "RTTY", 9, 5);
    qso.rstSent = "5999";
    Work(qso);
    Export();
    const std::string file = ReadWholeFile("UA9XX_MM.cbr");
    EXPECT_NE(
        file.find("\r\nQSO: 14080 RY 2018-11-14 0905 UA9XX/MM      5999 01     VERYLONGCALL/QRP "
                  "599 0012\r\nEND-OF-LOG:\r\n"),
        std::string::npos)
        << file;
}

TEST_F(CabrilloTest, FileNameBaseFromTheCallsign) {
    struct Case {
        const char* callsign;
        const char* file;
    };
    // Leading and trailing blanks and tabs are trimmed, each '/' and '\' becomes '_', and an empty
    // or blank callsign falls back to QLMX. Dots are kept, so "../../evil" becomes .._.._evil.cbr
    // in the working directory.
    const Case cases[] = {
        {"UA9XX", "UA9XX.cbr"},           {"UA9XX/P", "UA9XX_P.cbr"}, {"R\\9X/M", "R_9X_M.cbr"},
        {" \tUA9XX  ", "UA9XX.cbr"},      {"", "QLMX.cbr"},           {"   ", "QLMX.cbr"},
        {"../../evil", ".._.._evil.cbr"},
    };
    for (const Case& c : cases) {
        StartExport(c.callsign);
        EXPECT_EQ(Export(), std::string("File produced: ") + c.file) << c.callsign;
        const std::string file = ReadWholeFile(c.file);
        // The header keeps the callsign exactly as given: " \tUA9XX  " appears untrimmed after
        // "CALLSIGN: ".
        EXPECT_NE(file.find(std::string("\r\nCALLSIGN: ") + c.callsign + "\r\n"), std::string::npos)
            << c.callsign;
        // Each case starts without the previous case's file.
        std::filesystem::remove(c.file);
    }
}

TEST_F(CabrilloTest, ReplaceAll) {
    struct Case {
        const char* text;
        const char* from;
        const char* to;
        const char* result;
    };
    // Matches are found left to right and the search resumes after the inserted text, so "aaa"
    // with "a" to "aa" gives six a's. An empty pattern changes nothing, and replacing with "" can
    // remove every character.
    const Case cases[] = {
        {"a<CR><LF>b", "<CR>", "\r", "a\r<LF>b"},
        {"aaa", "a", "aa", "aaaaaa"},  // inserted text is not searched again
        {"abab", "ab", "", ""},
        {"xyz", "q", "r", "xyz"},
        {"same", "m", "m", "same"},
        {"", "a", "b", ""},
        {"text", "", "b", "text"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CabrilloLog::ReplaceAll(c.text, c.from, c.to), c.result) << c.text;
    }
}

// With no settings file, the callsign fills both the callsign and operators fields, the contest
// and category fields show presets, and every other text is empty.
TEST_F(CabrilloTest, FirstDialogShowsPresetsAndTheCallsign) {
    StartExport("UA9XX");
    const auto shown = TakeHeaderDialogs();
    ASSERT_EQ(shown.size(), 1u);
    const CabrilloHeaderValues& v = shown[0];
    EXPECT_EQ(v.callsign, "UA9XX");
    EXPECT_EQ(v.operators, "UA9XX");
    EXPECT_EQ(v.contest, "KVZ-DIGI");
    EXPECT_EQ(v.categoryOperator, "SINGLE-OP");
    EXPECT_EQ(v.categoryBand, "ALL");
    EXPECT_EQ(v.categoryMode, "MIXED");
    EXPECT_EQ(v.categoryPower, "LOW");
    for (const std::string* empty :
         {&v.claimed, &v.categoryTime, &v.categoryTransmitter, &v.categoryOverlay,
          &v.categoryStation, &v.offTime, &v.name, &v.address, &v.addressCity, &v.addressPostalCode,
          &v.addressCountry, &v.club, &v.soapBox, &v.email}) {
        EXPECT_EQ(*empty, "");
    }
}

// Confirming saves most fields under their own keys, with each CR LF stored as the literal
// <CR><LF>. The claimed score is not saved. The second run shows which saved keys are read back.
TEST_F(CabrilloTest, ConfirmedHeaderIsRememberedForTheNextRun) {
    StartExport("UA9XX", [](CabrilloHeaderValues& values) {
        values.name = "Ivan Petrov";
        values.address = "Lenina 1";
        values.addressCity = "Omsk";
        values.addressPostalCode = "644000";
        values.addressCountry = "Russia";
        values.operators = "UA9XX UA9YY";
        values.email = "ua9xx@example.org";
        values.club = "KVZ";
        values.categoryOperator = "MULTI-OP";
        values.categoryTransmitter = "TWO";
        values.categoryPower = "HIGH";
        values.claimed = "999999";
        values.soapBox = "first\r\nsecond";
        values.offTime = "a\r\nb";
        return true;
    });
    EXPECT_EQ(ReadSetting("Name"), "Ivan Petrov");
    EXPECT_EQ(ReadSetting("Address_PostalCode"), "644000");
    EXPECT_EQ(ReadSetting("Operators"), "UA9XX UA9YY");
    EXPECT_EQ(ReadSetting("Category"), "MULTI-OP");
    EXPECT_EQ(ReadSetting("Power"), "HIGH");
    EXPECT_EQ(ReadSetting("Contest"), "KVZ-DIGI");
    EXPECT_EQ(ReadSetting("SoapBox"), "first<CR><LF>second");
    EXPECT_EQ(ReadSetting("Offtime"), "a<CR><LF>b");
    EXPECT_EQ(ReadSetting("Claimed"), "");  // what was typed there is not kept
    // Every soap box line after the first is prefixed for export: "first\r\nsecond" becomes
    // "first\r\nSOAPBOX: second".
    EXPECT_EQ(g_cabrillo.soapBox, "first\r\nSOAPBOX: second");
    // Empties the dialog record, so the second run counts only its own dialog.
    TakeHeaderDialogs();

    // No answer this time: the dialog is cancelled and shows what was loaded from the settings
    // file.
    StartExport("UA9XX");
    const auto shown = TakeHeaderDialogs();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].name, "Ivan Petrov");
    EXPECT_EQ(shown[0].operators, "UA9XX UA9YY");
    EXPECT_EQ(shown[0].soapBox, "first\r\nsecond");
    EXPECT_EQ(shown[0].offTime, "a\r\nb");
    EXPECT_EQ(shown[0].categoryOperator, "SINGLE-OP");  // never read back
    // Power also shows its preset despite the saved HIGH, and the transmitter category is empty
    // again.
    EXPECT_EQ(shown[0].categoryPower, "LOW");
    EXPECT_EQ(shown[0].categoryTransmitter, "");
}

// A cancelled dialog writes nothing to the file except the reset's Start key. The export still
// uses the loaded values, except Category, where the preset SINGLE-OP is exported instead of the
// saved MULTI-OP.
TEST_F(CabrilloTest, CancelLeavesTheSettingsFileAloneAndExportsTheLoadedValues) {
    const std::string settings =
        "[Settings]\r\nName=Ivan\r\nSoapBox=one<CR><LF>two<CR><LF>three\r\n"
        "Email=a@b.c\r\nCategory=MULTI-OP\r\n";
    // Written before StartExport, so the reset's dialog loads it.
    WriteWholeFile("Plugins/KVZ-DIGI.ini", settings);
    StartExport("UA9XX", [](CabrilloHeaderValues& values) {
        values.name = "Changed";
        return false;
    });
    // Only the reset's own "Start" toggle is added.
    EXPECT_EQ(ReadWholeFile("Plugins/KVZ-DIGI.ini"), settings + "Start=0\r\n");

    Export();
    const std::string file = ReadWholeFile("UA9XX.cbr");
    EXPECT_NE(file.find("CATEGORY-OPERATOR: SINGLE-OP\r\n"), std::string::npos) << file;
    EXPECT_NE(file.find("NAME: Ivan\r\n"), std::string::npos) << file;
    EXPECT_NE(file.find("EMAIL: a@b.c\r\n"), std::string::npos) << file;
    // The three parts separated by stored <CR><LF> become three SOAPBOX lines, the last one just
    // before END-OF-LOG.
    EXPECT_NE(file.find("SOAPBOX: one\r\nSOAPBOX: two\r\nSOAPBOX: three\r\nEND-OF-LOG:"),
              std::string::npos)
        << file;
}

TEST_F(CabrilloTest, LongHeaderValuesAreLoadedWhole) {
    // A 300-character soap box and a 60-character address must reach the dialog uncut.
    const std::string soapBox(300, 'x');
    WriteWholeFile("Plugins/KVZ-DIGI.ini", "[Settings]\r\nSoapBox=" + soapBox +
                                               "\r\nAddress=" + std::string(60, 'a') + "\r\n");
    StartExport("UA9XX");
    const auto shown = TakeHeaderDialogs();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].soapBox, soapBox);
    EXPECT_EQ(shown[0].address, std::string(60, 'a'));
}

// The export first writes a temporary file beside the target and then puts it in the target's
// place. Each stage's failure has its own notice.
TEST_F(CabrilloTest, AFailedWriteIsAnnouncedAndKeepsTheOldFile) {
    StartExport("UA9XX");
    Export();
    const std::string good = ReadWholeFile("UA9XX.cbr");
    Work(QsoAt("DL1ABC", "DL", "EU", "20m", "RTTY", 9, 0));

    // The temporary file cannot be created.
    std::filesystem::create_directory("UA9XX.cbr.tmp");
    // A folder named UA9XX.cbr.tmp blocks the temporary file, and the earlier file survives.
    EXPECT_EQ(Export(), "File not produced: UA9XX.cbr\r\n(it could not be created)");
    EXPECT_EQ(ReadWholeFile("UA9XX.cbr"), good);
    std::filesystem::remove("UA9XX.cbr.tmp");

    // The finished file cannot take the old one's place.
    std::filesystem::remove("UA9XX.cbr");
    // A non-empty folder in the file's place cannot be replaced by the finished temporary file,
    // and that temporary file is not left behind.
    std::filesystem::create_directories("UA9XX.cbr/inside");
    EXPECT_EQ(Export(), "File not produced: UA9XX.cbr\r\n(the old file could not be replaced)");
    EXPECT_FALSE(std::filesystem::exists("UA9XX.cbr.tmp"));
}

// The operator protected the log already sent: Windows will not replace a
// read-only file, and neither Wine nor Linux may do it behind his back.
TEST_F(CabrilloTest, AReadOnlyEarlierFileIsKeptAndTheNoticeSaysSo) {
    StartExport("UA9XX");
    Export();
    const std::string good = ReadWholeFile("UA9XX.cbr");
    Work(QsoAt("DL1ABC", "DL", "EU", "20m", "RTTY", 9, 0));
    // Removing only the owner's write bit is enough for the export to refuse the earlier file.
    std::filesystem::permissions("UA9XX.cbr", std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    EXPECT_EQ(Export(), "File not produced: UA9XX.cbr\r\n(the old file is read-only)");
    EXPECT_EQ(ReadWholeFile("UA9XX.cbr"), good);
    EXPECT_FALSE(std::filesystem::exists("UA9XX.cbr.tmp"));
    std::filesystem::permissions("UA9XX.cbr", std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    // Once the file is writable again, the same export succeeds and replaces it, now with the
    // extra QSO.
    EXPECT_EQ(Export(), "File produced: UA9XX.cbr");
    EXPECT_NE(ReadWholeFile("UA9XX.cbr"), good);
}

}  // namespace
