/*
 * Small, allocation-light text helpers plus the date and club-suffix parsing built on them.
 * OleTimeOf normalises the date and clock strings, checks every field's range, and only then hands
 * the numbers to host::OleDays; the suffix helpers share the rule that the suffix counts only when
 * it follows something.
 */
#include "text_fields.h"

#include <cctype>

#include "support/host_calls.h"

// Any run of white space separates tokens; empty or all-blank input gives no tokens.
std::vector<std::string> SplitBlanks(std::string_view line) {
    std::vector<std::string> tokens;
    std::size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && std::isspace(static_cast<unsigned char>(line[at])))
            ++at;
        std::size_t end = at;
        while (end < line.size() && !std::isspace(static_cast<unsigned char>(line[end])))
            ++end;
        if (end > at)
            tokens.emplace_back(line.substr(at, end - at));
        at = end;
    }
    return tokens;
}

std::string UpperAscii(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string TrimBlanks(std::string_view text) {
    const char* blanks = " \t\r\n";
    std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return std::string();
    std::size_t last = text.find_last_not_of(blanks);
    return std::string(text.substr(first, last - first + 1));
}

// ASCII digits only; an empty string is not all digits.
bool AllDigits(std::string_view text) {
    if (text.empty())
        return false;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    // A final '\n' yields no empty last line, while "a\n\nb" gives "a", "" and "b"; a '\r' before
    // each '\n' is dropped.
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(at, end - at);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(std::move(line));
        at = end + 1;
    }
    return lines;
}

namespace {
// No checks of its own: callers pass only digit strings already vetted by AllDigits, at most four
// digits long.
int Number(std::string_view digits) {
    int value = 0;
    for (char c : digits)
        value = value * 10 + (c - '0');
    return value;
}

// month must be 1 to 12; OleTimeOf tests that before calling, relying on the || chain evaluating
// left to right.
int DaysInMonth(int year, int month) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

// Removes the separator wherever it occurs, so both "2026-02-21" and "20260221" become the same
// eight digits.
std::string WithoutSeparators(std::string_view text, char separator) {
    std::string kept;
    for (char c : text) {
        if (c != separator)
            kept += c;
    }
    return kept;
}
}  // namespace

std::optional<double> OleTimeOf(std::string_view date, std::string_view time) {
    const std::string day = WithoutSeparators(date, '-');
    const std::string clock = WithoutSeparators(time, ':');
    // E.g. "2026-02-21" and "12:00" give "20260221" and "1200", year 2026, month 2, day 21,
    // 12:00:00.
    if (day.size() != 8 || !AllDigits(day))
        return std::nullopt;
    if ((clock.size() != 4 && clock.size() != 6) || !AllDigits(clock))
        return std::nullopt;
    const int year = Number(day.substr(0, 4));
    const int month = Number(day.substr(4, 2));
    const int dayOfMonth = Number(day.substr(6, 2));
    const int hour = Number(clock.substr(0, 2));
    const int minute = Number(clock.substr(2, 2));
    const int second = clock.size() == 6 ? Number(clock.substr(4, 2)) : 0;
    // Years before 1900 and days past the month's end, such as 29 February in a non-leap year, are
    // refused.
    if (year < 1900 || month < 1 || month > 12 || dayOfMonth < 1 ||
        dayOfMonth > DaysInMonth(year, month) || hour > 23 || minute > 59 || second > 59) {
        return std::nullopt;
    }
    return host::OleDays(year, month, dayOfMonth, hour, minute, second);
}

bool HasClubSuffix(std::string_view exchange) {
    std::size_t at = exchange.find(kClubSuffixText);
    // Uses the first occurrence: "12KVZ" finds it at 2, true; "KVZ12" finds it at 0, false.
    return at != std::string_view::npos && at != 0;
}

std::string SerialOf(std::string_view exchange) {
    std::size_t at = exchange.find(kClubSuffixText);
    // With the suffix absent or leading, the whole exchange is the serial; "12 KVZ" cuts to "12 "
    // and trims to "12".
    if (at == std::string_view::npos || at == 0)
        return TrimBlanks(exchange);
    return TrimBlanks(exchange.substr(0, at));
}
