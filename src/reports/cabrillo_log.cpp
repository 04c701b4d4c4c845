/*
 * Builds and writes the Cabrillo file. Export turns each contest entry into one "QSO:" line
 * through AddQsoLine, replacing the lines of any earlier export. Write then joins the header
 * members that EditHeader filled, the global claimed score and host version, those QSO lines and
 * the END-OF-LOG line, and writes fileBase plus ".cbr" in one step. ReplaceAll is a plain text
 * substitution that the header code also uses.
 */
#include "reports/cabrillo_log.h"

#include "engine/contest_state.h"
#include "engine/text_file.h"
#include "reports/printf_text.h"

CabrilloLog g_cabrillo;
std::int32_t g_claimedScore = 0;

namespace {
const char kLineEnd[] = "\r\n";

const char* ModeCode(const std::string& mode) {
    if (mode == "RTTY")
        return "RY";
    if (mode == "BPSK63")
        return "PS";
    return "??";
}

bool EndsWithLineEnd(const std::string& text) {
    return text.size() >= 2 && text.compare(text.size() - 2, 2, kLineEnd) == 0;
}

// The file's bytes: header, QSO lines, end. Every text ends in exactly one
// carriage return and line feed.
std::string FileText(const CabrilloLog& log) {
    std::string text;
    // A line end is added only when the text does not already end in one. QSO lines and a
    // multi-line soap box carry their own line ends, so these are not doubled; "CALLSIGN: " with
    // an empty callsign still ends its line.
    auto line = [&text](const std::string& tag, const std::string& value) {
        text += tag;
        text += value;
        if (!EndsWithLineEnd(text))
            text += kLineEnd;
    };
    line("START-OF-LOG: 3.0", "");
    line("CONTEST: KVZ-DIGI", "");
    line("CALLSIGN: ", log.callsign);
    line("CATEGORY-OPERATOR: ", log.categoryOperator);
    // A multi-operator log names its transmitter category instead of band, power, mode and
    // overlay.
    if (log.categoryOperator == "MULTI-OP") {
        line("CATEGORY-TRANSMITTER: ", log.categoryTransmitter);
    } else {
        line("CATEGORY-BAND: ", log.categoryBand);
        line("CATEGORY-POWER: ", log.categoryPower);
        line("CATEGORY-MODE: ", log.categoryMode);
        line("CATEGORY-OVERLAY: ", log.categoryOverlay);
    }
    line("CLAIMED-SCORE: ", std::to_string(g_claimedScore));
    line("CREATED-BY: Zolt ", g_hostVersion);
    line("NAME: ", log.name);
    line("ADDRESS: ", log.address);
    line("ADDRESS-CITY: ", log.addressCity);
    line("ADDRESS-POSTALCODE: ", log.addressPostalCode);
    line("ADDRESS-COUNTRY: ", log.addressCountry);
    line("EMAIL: ", log.email);
    line("SOAPBOX: ", log.soapBox);
    for (const std::string& qso : log.qsoLines)
        line(qso, "");
    line("END-OF-LOG:", "");
    return text;
}

}  // namespace

void CabrilloLog::AddQsoLine(std::string call, std::int32_t frequencyKhz, std::string modeCode,
                             const COleDateTime* time, std::string rstSent,
                             std::string exchangeSent, std::string rstReceived,
                             std::string exchangeReceived) {
    const std::string when = COleDateTime::CopyFrom(time).Format("%Y-%m-%d %H%M");
    // The frequency is right-aligned in five columns, so 7040 gives " 7040"; the sent call is this
    // log's callsign. The trailing line end stops FileText from adding another.
    qsoLines.push_back(PrintfText("QSO: %5i %2s %s %-13s %-3s %-6s %-13s %-3s %s\r\n",
                                  static_cast<int>(frequencyKhz), modeCode, when, callsign, rstSent,
                                  exchangeSent, call, rstReceived, exchangeReceived));
}

std::string CabrilloLog::Write() {
    const std::string fileName = fileBase + ".cbr";
    // An empty problem text means the file was written.
    const std::string problem = WriteFileAtomically(fileName, FileText(*this));
    if (!problem.empty())
        return "File not produced: " + fileName + "\r\n(" + problem + ")";
    return "File produced: " + fileName;
}

std::string CabrilloLog::Export(const std::vector<CInfo>& log) {
    qsoLines.clear();
    qsoLines.reserve(log.size());
    for (const CInfo& entry : log) {
        AddQsoLine(entry.call, static_cast<std::int32_t>(entry.frequencyKhz), ModeCode(entry.mode),
                   &entry.time, entry.rstSent, entry.exchangeSent, entry.rstReceived,
                   entry.exchangeReceived);
    }
    return Write();
}

std::string CabrilloLog::ReplaceAll(std::string text, const std::string& from,
                                    const std::string& to) {
    // An empty pattern would be found at the same place forever.
    if (from.empty() || from == to)
        return text;
    std::string result;
    std::size_t at = 0;
    for (std::size_t found; (found = text.find(from, at)) != std::string::npos;
         at = found + from.size()) {
        result.append(text, at, found - at);
        result += to;
    }
    result.append(text, at, std::string::npos);
    return result;
}
