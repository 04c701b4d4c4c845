/*
 * Reads the four summary lines back into numbers, matching each line against the "Total", "Dupe",
 * "Bad QSO" and "Score" forms in that order. A later matching line overwrites an earlier one, and
 * the result exists only when all four forms were seen.
 */
#include "summary_numbers.h"

#include <cstdio>

#include "text_fields.h"

std::optional<SummaryNumbers> ReadSummaryNumbers(const std::string& summaryText) {
    SummaryNumbers numbers;
    bool total = false;
    bool dupe = false;
    bool bad = false;
    bool score = false;
    for (const std::string& line : SplitLines(summaryText)) {
        long long a = 0;
        long long b = 0;
        long long c = 0;
        // A space in a sscanf format matches any run of white space, so "Total\t 12\t 30\t 5" and
        // extra blanks after the tabs both match.
        if (std::sscanf(line.c_str(), "Total\t %lld\t %lld\t %lld", &a, &b, &c) == 3) {
            numbers.qsos = a;
            numbers.points = b;
            numbers.multipliers = c;
            total = true;
        } else if (std::sscanf(line.c_str(), "Dupe\t %lld", &a) == 1) {
            numbers.dupes = a;
            dupe = true;
        } else if (std::sscanf(line.c_str(), "Bad QSO\t %lld", &a) == 1) {
            numbers.badQsos = a;
            bad = true;
        } else if (std::sscanf(line.c_str(), "Score = %lld * %lld = %lld", &a, &b, &c) == 3) {
            numbers.score = c;
            score = true;
        }
    }
    if (!(total && dupe && bad && score))
        return std::nullopt;
    return numbers;
}
