/*
 * Writes, parses and prunes the bad-QSO file's lines. FormatBadQsoLine puts the frequency after
 * "QSO: ", then each other field after a two-blank separator, then the reason. BadQsoLineKey
 * counts those separators to reach the time and the worked call, so the two must keep the same
 * field order. RemoveBadQsoLines reads the whole file, drops the lines IsLineOfQso matches and
 * rewrites the rest under a fresh title.
 */
#include "engine/bad_qso_file.h"

#include <optional>
#include <vector>

#include "engine/text_file.h"

const char kBadQsoTitle[] = "KVZ DIGI Contest UBN file ";

// Each reason begins with three blanks, which set it off from the received exchange because no
// separator is added before it.
const char kReasonWrongBand[] = "   WRONG BAND !!!";
const char kReasonWrongMode[] = "   WRONG MODE !!!";
const char kReasonNoRxNumber[] = "   NO RX NUMBER !!!";
const char kReasonDupe[] = "   DUPE !!!";

namespace {
const char kLinePrefix[] = "QSO: ";
const char kSeparator[] = "  ";

// Field positions after "QSO: ", counted between two-blank separators.
constexpr int kTimeField = 2;
constexpr int kCallField = 6;
}  // namespace

std::string BadQsoTime(const COleDateTime& time) {
    return time.Format("%Y-%m-%d %H%M");
}

std::string BadQsoFileName(const COleDateTime& contestEnd) {
    // The name depends only on the end date, so resets for the same contest end reuse one file.
    return "BadQSO_StatsKVZDIGI_" + contestEnd.Format("%d_%m_%Y") + ".txt";
}

std::string FormatBadQsoLine(const BadQsoFields& fields, std::string_view reason) {
    std::string line = kLinePrefix;
    // Four- and five-digit frequencies line up.
    if (fields.frequencyKhz < 10000)
        line += ' ';
    line += std::to_string(fields.frequencyKhz);
    for (std::string_view field :
         {fields.mode, fields.time, fields.ownCall, fields.rstSent, fields.exchangeSent,
          fields.call, fields.rstReceived, fields.exchangeReceived}) {
        line += kSeparator;
        line += field;
    }
    line += reason;
    return line;
}

bool CreateBadQsoFile(const std::string& path) {
    return !path.empty() && WriteLines(path, {kBadQsoTitle});
}

void AppendBadQsoLine(const std::string& path, const std::string& line) {
    if (path.empty())
        return;
    AppendLine(path, line);
}

std::optional<std::pair<std::string_view, std::string_view>> BadQsoLineKey(std::string_view line) {
    const std::string_view prefix = kLinePrefix;
    // The title and any hand-written line without the prefix yield no key.
    if (line.substr(0, prefix.size()) != prefix)
        return std::nullopt;
    std::string_view rest = line.substr(prefix.size());
    const std::string_view separator = kSeparator;
    std::string_view time;
    // Fields 0 to 6 must each end at a separator. The worked call ends at the one before the
    // received RST, so a line cut short there yields no key.
    for (int field = 0; field <= kCallField; ++field) {
        const std::size_t end = rest.find(separator);
        if (end == std::string_view::npos)
            return std::nullopt;
        if (field == kTimeField)
            time = rest.substr(0, end);
        if (field == kCallField)
            return std::make_pair(rest.substr(0, end), time);
        rest.remove_prefix(end + separator.size());
    }
    return std::nullopt;
}

bool IsLineOfQso(std::string_view line, std::string_view call, std::string_view time) {
    const auto key = BadQsoLineKey(line);
    // Both parts compare byte for byte, with no case folding.
    return key && key->first == call && key->second == time;
}

bool IsBadQsoTitle(std::string_view line) {
    const std::string_view title = kBadQsoTitle;
    // An editor that strips trailing blanks leaves the title without its last
    // one; no QSO line can look like that.
    return line == title || line == title.substr(0, title.size() - 1);
}

bool RemoveBadQsoLines(const std::string& path, std::string_view call, std::string_view time) {
    if (path.empty())
        return false;
    std::optional<std::vector<std::string>> lines = ReadLines(path);
    if (!lines)
        return false;  // never lose lines we could not read
    // The file may lack its title: deleted during the contest, the next
    // rejected QSO re-creates it with that QSO's line first.
    std::size_t first = !lines->empty() && IsBadQsoTitle(lines->front()) ? 1 : 0;
    // The old title at index first is skipped, so the title appears once.
    std::vector<std::string> kept{kBadQsoTitle};
    bool removed = false;
    for (std::size_t at = first; at < lines->size(); ++at) {
        if (IsLineOfQso((*lines)[at], call, time)) {
            removed = true;
        } else {
            kept.push_back(std::move((*lines)[at]));
        }
    }
    // With no match nothing is written, and the file keeps its size and modification time.
    return removed && RewriteLines(path, kept);
}
