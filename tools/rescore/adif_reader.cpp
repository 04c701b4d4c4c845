/*
 * Parses ADIF text into a LogFile. ReadAdif skips any header and walks the text tag by tag. It
 * collects each length-counted field into a name-to-value map, and at each <EOR> hands the map to
 * ReadRecord, which fills a LogQso or returns a reason. A good record goes into qsos; a bad one
 * goes into skipped with the line of its first tag. LineAt counts newlines as it goes, so it must
 * be called with offsets that never go backwards.
 */
#include "adif_reader.h"

#include <cstdlib>
#include <map>

#include "band_mode.h"
#include "text_fields.h"

namespace {
using Record = std::map<std::string, std::string>;

// A missing field comes back as an empty string; a present one is passed through TrimBlanks.
std::string Field(const Record& record, const char* name) {
    auto found = record.find(name);
    return found != record.end() ? TrimBlanks(found->second) : std::string();
}

// The fallback name is read only when Field gives an empty string for the first name. For example,
// a blank STATION_CALLSIGN with OPERATOR present gives the OPERATOR value.
std::string FirstField(const Record& record, const char* name, const char* fallback) {
    std::string value = Field(record, name);
    return value.empty() ? Field(record, fallback) : value;
}

// Turns one record into a QSO; returns the reason when it is unusable.
std::string ReadRecord(const Record& record, LogQso& qso) {
    // CALL is checked first, so a record lacking it is reported for that alone, even if other
    // fields are bad too.
    qso.call = UpperAscii(Field(record, "CALL"));
    if (qso.call.empty())
        return "record has no CALL";
    const std::string date = Field(record, "QSO_DATE");
    const std::string time = Field(record, "TIME_ON");
    // An unparsable date and time pair rejects the whole record, with both raw texts quoted in the
    // reason.
    std::optional<double> when = OleTimeOf(date, time);
    if (!when)
        return "QSO_DATE \"" + date + "\" and TIME_ON \"" + time + "\" are not a valid UTC time";
    qso.oleTime = *when;

    // FREQ is read in preference to BAND because it gives both the exact frequency and the band;
    // BAND is used only when FREQ is absent.
    const std::string frequency = Field(record, "FREQ");
    if (!frequency.empty()) {
        char* end = nullptr;
        const double mhz = std::strtod(frequency.c_str(), &end);
        // strtod must consume the whole text and give a positive value, so "14.07x" and "0" are
        // both rejected.
        if (end == frequency.c_str() || *end != '\0' || mhz <= 0)
            return "FREQ \"" + frequency + "\" is not a number of MHz";
        // MHz to Hz, rounded to nearest: 14.0705 MHz gives 14070500 Hz, and 14070.5 kHz then falls
        // in 20m. A frequency outside every band leaves band empty.
        qso.frequencyHz = static_cast<unsigned int>(mhz * 1e6 + 0.5);
        qso.band = BandOfKhz(mhz * 1000);
    } else {
        const std::string band = Field(record, "BAND");
        if (band.empty())
            return "record has neither FREQ nor BAND";
        // An unknown BAND text is kept as written rather than dropped; "23cm" is not in the band
        // table and so stays "23cm".
        qso.band = BandOfAdif(band);
        if (qso.band.empty())
            qso.band = band;
    }
    qso.mode = ModeOfAdif(Field(record, "MODE"), Field(record, "SUBMODE"));
    qso.ownCall = UpperAscii(FirstField(record, "STATION_CALLSIGN", "OPERATOR"));
    qso.rstSent = Field(record, "RST_SENT");
    qso.rstReceived = Field(record, "RST_RCVD");
    const std::string sent = FirstField(record, "STX_STRING", "STX");
    // The sent exchange text is read twice: once for the club suffix flag and once for the serial
    // number.
    qso.sentClubSuffix = HasClubSuffix(sent);
    qso.exchangeSent = SerialOf(sent);
    qso.exchangeReceived = FirstField(record, "SRX_STRING", "SRX");
    return std::string();
}

// Advances countedTo up to offset, adding one to line for each newline passed, and returns the
// running line. Both counters live in the caller between calls, so the whole file is scanned only
// once. An offset below countedTo returns the current line unchanged.
int LineAt(const std::string& text, std::size_t offset, std::size_t& countedTo, int& line) {
    for (; countedTo < offset && countedTo < text.size(); ++countedTo) {
        if (text[countedTo] == '\n')
            ++line;
    }
    return line;
}
}  // namespace

LogFile ReadAdif(const std::string& text) {
    LogFile log;
    std::size_t countedTo = 0;
    int line = 1;
    // A file that starts with a field has no header; otherwise it ends at <EOH>.
    std::size_t at = 0;
    const std::string upper = UpperAscii(text);
    // If the first non-blank character is '<', there is no header and parsing starts at 0.
    // Otherwise parsing starts just past the 5 characters of <EOH>, found case-insensitively; with
    // no <EOH> it starts at the end and yields no records.
    if (TrimBlanks(text).rfind('<', 0) != 0) {
        std::size_t eoh = upper.find("<EOH>");
        at = eoh == std::string::npos ? text.size() : eoh + 5;
    }
    Record record;
    // recordLine 0 means no tag of the current record has been seen yet. problem holds only the
    // first fault met in the current record.
    int recordLine = 0;
    std::string problem;
    while (true) {
        const std::size_t open = text.find('<', at);
        if (open == std::string::npos)
            break;
        const std::size_t close = text.find('>', open);
        if (close == std::string::npos) {
            // A tag with no closing '>' ends all parsing; the fields gathered so far are reported
            // below as a record without <EOR>.
            log.skipped.push_back({LineAt(text, open, countedTo, line), "unterminated field tag"});
            break;
        }
        const std::string tag = UpperAscii(text.substr(open + 1, close - open - 1));
        at = close + 1;
        if (recordLine == 0)
            recordLine = LineAt(text, open, countedTo, line);
        if (tag == "EOR") {
            LogQso qso;
            qso.line = recordLine;
            // A problem found while reading tags takes precedence, so ReadRecord runs only for
            // records whose tags all parsed.
            if (problem.empty())
                problem = ReadRecord(record, qso);
            if (problem.empty())
                log.qsos.push_back(std::move(qso));
            else
                log.skipped.push_back({recordLine, problem});
            if (log.callsign.empty())
                log.callsign = qso.ownCall;
            // The per-record state is reset here so the next tag starts a new record with a new
            // line number.
            record.clear();
            problem.clear();
            recordLine = 0;
            continue;
        }
        if (tag == "EOH")
            continue;
        // NAME:length or NAME:length:type
        const std::size_t colon = tag.find(':');
        // A tag without a length cannot be skipped over, so its value text is scanned for further
        // '<'. The record is marked bad, but parsing goes on.
        if (colon == std::string::npos) {
            if (problem.empty())
                problem = "field <" + tag + "> has no length";
            continue;
        }
        const std::string name = tag.substr(0, colon);
        // An optional type after a second colon is ignored: "CALL:5:S" gives name CALL and length
        // "5".
        const std::size_t typeColon = tag.find(':', colon + 1);
        const std::string length = tag.substr(
            colon + 1, typeColon == std::string::npos ? std::string::npos : typeColon - colon - 1);
        if (!AllDigits(length)) {
            if (problem.empty())
                problem = "field <" + tag + "> has no valid length";
            continue;
        }
        const std::size_t count = std::strtoul(length.c_str(), nullptr, 10);
        // at never exceeds text.size() here, so the subtraction cannot wrap. A count running past
        // the end stops all parsing.
        if (count > text.size() - at) {
            if (problem.empty())
                problem = "field " + name + " is longer than the rest of the file";
            break;
        }
        // A field repeated within one record keeps its last value.
        record[name] = text.substr(at, count);
        at += count;
    }
    // Fields or a problem left after the last <EOR> are reported once, against that record's first
    // line.
    if (!record.empty() || !problem.empty()) {
        log.skipped.push_back({recordLine, problem.empty() ? "last record has no <EOR>" : problem});
    }
    return log;
}
