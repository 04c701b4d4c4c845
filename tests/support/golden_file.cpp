// Golden files: reading them, comparing with what the plug-in wrote, and a
// diff a reader can follow when they differ.

#include "support/golden_file.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include "support/temp_dir.h"

namespace {

// One line with its end kept, so a missing CR shows as a difference.
std::vector<std::string> SplitKeepingEnds(const std::string& text) {
    // The split is on LF only, and each piece keeps its LF and any CR before it, so "a\r\nb" gives
    // "a\r\n" and "b". A text without a final LF ends in a piece with no line end, and an empty
    // text gives no lines at all.
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        // With no LF left, the last line runs to the end of the text.
        const std::size_t next = end == std::string::npos ? text.size() : end + 1;
        lines.push_back(text.substr(start, next - start));
        start = next;
    }
    return lines;
}

// Control characters and bytes above ASCII as escapes, the rest as is.
std::string Visible(const std::string& text) {
    std::string shown;
    // The bytes are read as unsigned char so that bytes above 0x7F compare as 128 to 255 in the
    // test below, never as negative values.
    for (const unsigned char c : text) {
        if (c == '\r') {
            shown += "\\r";
        } else if (c == '\n') {
            shown += "\\n";
        } else if (c == '\t') {
            shown += "\\t";
        } else if (c == '\\') {
            shown += "\\\\";
        } else if (c < 0x20 || c >= 0x7F) {
            // The escape "\x" plus two hex digits is four characters, and the fifth byte holds the
            // terminator, so byte 0x1B shows as \x1B.
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\x%02X", c);
            shown += escape;
        } else {
            shown += static_cast<char>(c);
        }
    }
    return shown;
}

// The lines of both texts from a longest common subsequence: unchanged lines
// with two spaces, the golden file's with "-", the actual output's with "+".
std::string LineDiff(const std::string& expected, const std::string& actual) {
    const std::vector<std::string> a = SplitKeepingEnds(expected);
    const std::vector<std::string> b = SplitKeepingEnds(actual);
    // common[i][j] is the length of the longest common subsequence of a[i..] and b[j..]. The extra
    // zero row and column stand for the empty tails, so the fill below can read i+1 and j+1
    // without bounds checks.
    std::vector<std::vector<std::size_t>> common(a.size() + 1,
                                                 std::vector<std::size_t>(b.size() + 1, 0));
    // The table is filled from the end because each cell needs its right and lower neighbours. The
    // `i-- > 0` form counts an unsigned index down through 0.
    for (std::size_t i = a.size(); i-- > 0;) {
        for (std::size_t j = b.size(); j-- > 0;) {
            common[i][j] = a[i] == b[j] ? common[i + 1][j + 1] + 1
                                        : std::max(common[i + 1][j], common[i][j + 1]);
        }
    }
    std::ostringstream diff;
    std::size_t i = 0;
    std::size_t j = 0;
    // Equal lines are written once, as unchanged. Otherwise the golden line is dropped when that
    // keeps at least as long a common tail, so on a tie "-" comes before "+". For example, golden
    // "x","y" against actual "y" gives "- x" then "  y".
    while (i < a.size() || j < b.size()) {
        if (i < a.size() && j < b.size() && a[i] == b[j]) {
            diff << "  " << Visible(a[i++]) << '\n';
            ++j;
        } else if (i < a.size() && (j == b.size() || common[i + 1][j] >= common[i][j + 1])) {
            diff << "- " << Visible(a[i++]) << '\n';
        } else {
            diff << "+ " << Visible(b[j++]) << '\n';
        }
    }
    return diff.str();
}

}  // namespace

std::filesystem::path GoldenPath(const std::string& name) {
    return std::filesystem::path(STATS_TESTS_SOURCE_DIR) / name;
}

std::string ReadGoldenFile(const std::string& name) {
    const std::filesystem::path path = GoldenPath(name);
    // The file is opened in binary mode so CR LF bytes reach the comparison untranslated.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        // ADD_FAILURE marks the test failed but lets it go on. The empty text then also fails the
        // comparison, unless the actual output is empty.
        ADD_FAILURE() << "golden file " << path << " cannot be read";
        return std::string();
    }
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

::testing::AssertionResult MatchesGolden(const std::string& name, const std::string& actual) {
    const std::filesystem::path path = GoldenPath(name);
    const char* update = std::getenv("STATS_UPDATE_GOLDEN");
    // Only the exact value "1" switches to writing. Any other value, or none, compares as usual.
    if (update != nullptr && std::string(update) == "1") {
        // In update mode the assertion succeeds whatever `actual` holds.
        WriteWholeFile(path, actual);
        return ::testing::AssertionSuccess() << "golden file " << path << " written";
    }
    // The file's existence is checked first so that a missing file gives this hint, not the read
    // failure from ReadGoldenFile.
    if (!std::filesystem::is_regular_file(path)) {
        return ::testing::AssertionFailure()
               << "golden file " << path << " is missing (STATS_UPDATE_GOLDEN=1 writes it)";
    }
    const std::string expected = ReadGoldenFile(name);
    if (actual == expected)
        return ::testing::AssertionSuccess();

    // The four-iterator mismatch stops at the shorter text. When one text is a prefix of the
    // other, `at` is the shorter one's length.
    const std::size_t at =
        std::mismatch(expected.begin(), expected.end(), actual.begin(), actual.end()).first -
        expected.begin();
    // The window starts up to 40 bytes before the difference and shows 80 bytes: a difference at
    // byte 100 shows bytes 60 to 139, and one at byte 10 shows bytes 0 to 79. Since from ≤ at ≤
    // both sizes, substr never throws.
    const std::size_t from = at < 40 ? 0 : at - 40;
    return ::testing::AssertionFailure()
           << "output differs from golden file " << path << "\n"
           << "golden " << expected.size() << " bytes, actual " << actual.size()
           << " bytes, first difference at byte " << at << ":\n"
           << "  golden: ..." << Visible(expected.substr(from, 80)) << "\n"
           << "  actual: ..." << Visible(actual.substr(from, 80)) << "\n"
           << "line diff (- golden, + actual):\n"
           << LineDiff(expected, actual);
}
