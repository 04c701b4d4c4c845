#pragma once
// The numbers of the plug-in's plain-text summary, read back from its lines
// "Total\t q\t p\t m\t ...", "Dupe\t d", "Bad QSO\t b" and "Score = p *  m = s ".

#include <optional>
#include <string>

struct SummaryNumbers {
    long long qsos = 0;
    long long points = 0;
    long long multipliers = 0;
    long long dupes = 0;
    long long badQsos = 0;
    long long score = 0;
};

// Nothing when a line is missing or malformed.
std::optional<SummaryNumbers> ReadSummaryNumbers(const std::string& summaryText);
