/*
 * Reads Cabrillo text line by line into a LogFile. QSO lines become LogQso entries through
 * ReadQsoFields, and CALLSIGN and CLAIMED-SCORE values are kept. Other header tags are passed
 * over, and any other nonblank line is recorded as skipped with its line number. LooksLikeCabrillo
 * chooses between this reader and the ADIF one by the first telling line it meets.
 */
#include "cabrillo_reader.h"

#include <cstdlib>

#include "band_mode.h"
#include "text_fields.h"

namespace {
// Reads the fields after "QSO:"; returns the reason when the line is unusable.
std::string ReadQsoFields(const std::vector<std::string>& tokens, LogQso& qso) {
    // tokens[0] is "QSO:".
    if (tokens.size() < 10)
        return "too few fields for a QSO line (" + std::to_string(tokens.size() - 1) +
               ", need 9 or more)";
    const std::string& frequency = tokens[1];
    if (!AllDigits(frequency))
        return "frequency \"" + frequency + "\" is not a number of kHz";
    // Only digits are accepted, so "14070.5" is refused. Values under 1000 are taken as MHz: "50"
    // becomes 50000 kHz (6m), while "7040" stays 7040 kHz (40m).
    double kHz = std::strtod(frequency.c_str(), nullptr);
    // Cabrillo writes the bands above 30 MHz as MHz ("50", "144").
    if (kHz < 1000)
        kHz *= 1000;
    // kHz to Hz, truncated: 7040 gives 7040000.
    qso.frequencyHz = static_cast<unsigned int>(kHz * 1000);
    qso.band = BandOfKhz(kHz);
    qso.mode = ModeOfCabrillo(tokens[2]);
    std::optional<double> when = OleTimeOf(tokens[3], tokens[4]);
    if (!when)
        return "date and time \"" + tokens[3] + " " + tokens[4] + "\" are not a valid UTC time";
    qso.oleTime = *when;

    std::size_t at = 5;
    // Tokens 5 to 7 are own call, sent RST and sent exchange; the size check above guarantees they
    // exist.
    qso.ownCall = tokens[at++];
    qso.rstSent = tokens[at++];
    // The club suffix may be attached to the sent exchange, as HasClubSuffix checks, or be the
    // next token. A separate suffix token is consumed so it is not taken for the received call.
    qso.sentClubSuffix = HasClubSuffix(tokens[at]);
    qso.exchangeSent = SerialOf(tokens[at++]);
    if (at < tokens.size() && tokens[at] == kClubSuffixText) {
        qso.sentClubSuffix = true;
        ++at;
    }
    // A received exchange never typed leaves the line without it; the plug-in
    // rejects such a QSO as it would from the host.
    if (tokens.size() - at < 2)
        return "too few fields after the sent exchange (need call, RST and exchange)";
    // The received call is upper-cased; the RST after it is kept as written.
    qso.call = UpperAscii(tokens[at++]);
    qso.rstReceived = tokens[at++];
    // The received exchange is optional at this point; when it is missing, exchangeReceived stays
    // empty.
    if (at < tokens.size())
        qso.exchangeReceived = tokens[at++];
    // A separate suffix token after the received exchange is joined back onto it after one blank,
    // so both spellings give the same text.
    if (at < tokens.size() && tokens[at] == kClubSuffixText) {
        qso.exchangeReceived += " ";
        qso.exchangeReceived += kClubSuffixText;
        ++at;
    }
    // One transmitter number may follow; anything more is a misread line.
    if (tokens.size() - at > 1)
        return "unexpected text after the received exchange: \"" + tokens[at + 1] + "\"";
    return std::string();
}

// A header tag is a nonempty run of letters, digits, '-' or '_' before the first colon, such as
// "X-QSO:" or "SOAPBOX:". ReadCabrillo passes such lines over without reporting them.
bool IsHeaderTag(const std::string& line) {
    std::size_t colon = line.find(':');
    if (colon == std::string::npos || colon == 0)
        return false;
    for (std::size_t at = 0; at < colon; ++at) {
        const char c = line[at];
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
              c == '-' || c == '_')) {
            return false;
        }
    }
    return true;
}

// Returns everything after the first colon, trimmed; it is called only on lines known to start
// with a tag and colon.
std::string HeaderValue(const std::string& line) {
    return TrimBlanks(std::string_view(line).substr(line.find(':') + 1));
}
}  // namespace

// Returns at the first line that decides. START-OF-LOG: or QSO: at the start of a line means
// Cabrillo; <EOR> or <EOH> anywhere means not Cabrillo. Text with neither is not Cabrillo.
bool LooksLikeCabrillo(const std::string& text) {
    for (const std::string& line : SplitLines(text)) {
        const std::string upper = UpperAscii(TrimBlanks(line));
        if (upper.rfind("START-OF-LOG:", 0) == 0 || upper.rfind("QSO:", 0) == 0)
            return true;
        if (upper.find("<EOR>") != std::string::npos || upper.find("<EOH>") != std::string::npos)
            return false;
    }
    return false;
}

LogFile ReadCabrillo(const std::string& text) {
    LogFile log;
    int number = 0;
    for (const std::string& raw : SplitLines(text)) {
        ++number;
        const std::string line = TrimBlanks(raw);
        if (line.empty())
            continue;
        const std::string upper = UpperAscii(line);
        // Keywords match case-insensitively through the upper-cased copy, while values are read
        // from the original line.
        if (upper.rfind("QSO:", 0) == 0) {
            LogQso qso;
            qso.line = number;
            std::string problem = ReadQsoFields(SplitBlanks(line), qso);
            if (problem.empty())
                log.qsos.push_back(std::move(qso));
            else
                log.skipped.push_back({number, problem});
        } else if (upper.rfind("CALLSIGN:", 0) == 0) {
            // A later CALLSIGN line replaces an earlier one.
            log.callsign = UpperAscii(HeaderValue(line));
        } else if (upper.rfind("CLAIMED-SCORE:", 0) == 0) {
            const std::string value = HeaderValue(line);
            // A nonnumeric claim is reported as a skipped line and leaves claimedScore unset; an
            // empty value is ignored. A later CLAIMED-SCORE line overrides an earlier one.
            if (AllDigits(value))
                log.claimedScore = std::atoll(value.c_str());
            else if (!value.empty())
                log.skipped.push_back({number, "CLAIMED-SCORE \"" + value + "\" is not a number"});
        } else if (!IsHeaderTag(line)) {
            log.skipped.push_back({number, "not a Cabrillo line"});
        }
    }
    return log;
}
