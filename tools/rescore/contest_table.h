#pragma once
// The results of a whole contest: one row per log, sorted by score, as text,
// CSV and an HTML page. A log that could not be scored keeps its row, with
// its error.

#include <optional>
#include <string>
#include <vector>

#include "summary_numbers.h"

struct LogRow {
    std::string file;
    std::string call;
    std::optional<SummaryNumbers> numbers;  // empty when the log was not scored
    std::optional<long long> claimedScore;  // the log's own CLAIMED-SCORE
    long long skippedLines = 0;
    long long qsoLines = 0;  // QSOs handed to the plug-in
    std::string error;
};

// claimed - score; nothing when either is unknown.
std::optional<long long> ClaimDifference(const LogRow& row);

// Highest score first; logs without a score last, in file order.
void SortByScore(std::vector<LogRow>& rows);

std::string ContestTableText(const std::vector<LogRow>& rows);
std::string ContestTableCsv(const std::vector<LogRow>& rows);
std::string ContestTableHtml(const std::vector<LogRow>& rows);

// The machine-readable result of one log, passed from a child run to the
// parent: one "key<TAB>value" line each.
std::string LogRowRecord(const LogRow& row);
LogRow ReadLogRowRecord(const std::string& text);
