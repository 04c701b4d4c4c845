/*
 * Builds the contest results from LogRow values. Cells turns a row into the fourteen cells named
 * by kHeadings, which the text, CSV and HTML writers share so all three have the same columns. The
 * place column is the row's position, so callers sort with SortByScore first. LogRowRecord and
 * ReadLogRowRecord carry one row between processes as lines of key, tab and value.
 */
#include "contest_table.h"

#include <algorithm>
#include <cstdlib>

#include "csv_text.h"
#include "text_fields.h"

namespace {
std::string NumberOrEmpty(const std::optional<long long>& value) {
    return value ? std::to_string(*value) : std::string();
}

// One row's cells in the table's column order.
std::vector<std::string> Cells(const LogRow& row, std::size_t place) {
    const std::optional<long long> difference = ClaimDifference(row);
    // Unscored rows get "-" for place and six empty number cells, so every row has the same width.
    std::vector<std::string> cells = {row.numbers ? std::to_string(place) : std::string("-"),
                                      row.call, row.file};
    if (row.numbers) {
        const SummaryNumbers& n = *row.numbers;
        for (long long value : {n.qsos, n.points, n.multipliers, n.score, n.dupes, n.badQsos})
            cells.push_back(std::to_string(value));
    } else {
        cells.insert(cells.end(), 6, std::string());
    }
    cells.push_back(NumberOrEmpty(row.claimedScore));
    cells.push_back(difference ? std::to_string(*difference) : std::string());
    // claim is "ok" when the claimed score equals the computed one, "WRONG" when it differs, and
    // empty when either is missing.
    cells.push_back(!difference ? std::string() : *difference == 0 ? "ok" : "WRONG");
    cells.push_back(std::to_string(row.skippedLines));
    cells.push_back(row.error);
    return cells;
}

const std::vector<std::string> kHeadings = {"place",       "call",  "file",    "qsos", "points",
                                            "multipliers", "score", "dupes",   "bad",  "claimed",
                                            "difference",  "claim", "skipped", "error"};

// atoll gives 0 for text that does not start with a number, so a malformed value reads as 0 rather
// than failing.
long long Number(const std::string& text) {
    return std::atoll(text.c_str());
}
}  // namespace

std::optional<long long> ClaimDifference(const LogRow& row) {
    if (!row.numbers || !row.claimedScore)
        return std::nullopt;
    // The difference is positive when the log claimed more than it scored: claimed 1200 with score
    // 1150 gives 50.
    return *row.claimedScore - row.numbers->score;
}

void SortByScore(std::vector<LogRow>& rows) {
    // Scored rows come first, highest score first, and unscored rows follow. stable_sort keeps the
    // incoming order among equal scores and among unscored rows.
    std::stable_sort(rows.begin(), rows.end(), [](const LogRow& a, const LogRow& b) {
        if (a.numbers.has_value() != b.numbers.has_value())
            return a.numbers.has_value();
        return a.numbers && a.numbers->score > b.numbers->score;
    });
}

std::string ContestTableText(const std::vector<LogRow>& rows) {
    std::vector<std::vector<std::string>> lines = {kHeadings};
    for (std::size_t at = 0; at < rows.size(); ++at)
        lines.push_back(Cells(rows[at], at + 1));
    std::vector<std::size_t> widths(kHeadings.size(), 0);
    for (const auto& cells : lines) {
        // The last column (error) is left out of the widths because it is never padded.
        for (std::size_t column = 0; column + 1 < cells.size(); ++column)
            widths[column] = std::max(widths[column], cells[column].size());
    }
    std::string text;
    for (const auto& cells : lines) {
        std::string line;
        for (std::size_t column = 0; column < cells.size(); ++column) {
            std::string cell = cells[column];
            // Names left, numbers right; the last column (error) unpadded.
            const bool left = column == 1 || column == 2 || column + 1 == cells.size();
            if (column + 1 < cells.size()) {
                // Each width was measured over these same cells, so it is at least cell.size() and
                // the subtraction cannot wrap.
                const std::string pad(widths[column] - cell.size(), ' ');
                cell = left ? cell + pad : pad + cell;
            }
            line += (column == 0 ? "" : "  ") + cell;
        }
        // Trailing blanks are cut, so a row ending in empty cells carries no padding at its end.
        text += line.substr(0, line.find_last_not_of(' ') + 1) + "\n";
    }
    return text;
}

std::string ContestTableCsv(const std::vector<LogRow>& rows) {
    std::string text = CsvRow(kHeadings);
    for (std::size_t at = 0; at < rows.size(); ++at)
        text += CsvRow(Cells(rows[at], at + 1));
    return text;
}

std::string ContestTableHtml(const std::vector<LogRow>& rows) {
    std::string page =
        "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>KVZ DIGI Contest results"
        "</title>\n<style>table{border-collapse:collapse}th,td{border:1px solid #888;padding:2px "
        "6px}td.n{text-align:right}tr.wrong td{background:#fdd}tr.error td{background:#eee}"
        "</style></head><body>\n<h1>KVZ DIGI Contest results</h1>\n<table>\n<tr>";
    for (const std::string& heading : kHeadings)
        page += "<th>" + HtmlEscaped(heading) + "</th>";
    page += "</tr>\n";
    for (std::size_t at = 0; at < rows.size(); ++at) {
        const LogRow& row = rows[at];
        const std::optional<long long> difference = ClaimDifference(row);
        // Unscored rows take the error class, and scored rows whose claim differs take the wrong
        // class. Rows with no claim or a matching claim get no class.
        const char* rowClass = !row.numbers                     ? " class=\"error\""
                               : difference && *difference != 0 ? " class=\"wrong\""
                                                                : "";
        page += std::string("<tr") + rowClass + ">";
        const std::vector<std::string> cells = Cells(row, at + 1);
        for (std::size_t column = 0; column < cells.size(); ++column) {
            // Numbers are right-aligned by the same rule as the text table: call, file and error
            // are the only text columns.
            const bool number = column != 1 && column != 2 && column + 1 != cells.size();
            page += std::string(number ? "<td class=\"n\">" : "<td>") + HtmlEscaped(cells[column]) +
                    "</td>";
        }
        page += "</tr>\n";
    }
    page += "</table>\n</body></html>\n";
    return page;
}

std::string LogRowRecord(const LogRow& row) {
    std::string text;
    // Newlines and tabs in values become blanks, so each value stays on one line and the first tab
    // still splits key from value.
    auto line = [&text](const char* key, const std::string& value) {
        std::string flat = value;
        std::replace(flat.begin(), flat.end(), '\n', ' ');
        std::replace(flat.begin(), flat.end(), '\t', ' ');
        text += std::string(key) + "\t" + flat + "\n";
    };
    line("file", row.file);
    line("call", row.call);
    // The score lines are written only for scored rows; their presence on reading is what restores
    // numbers.
    if (row.numbers) {
        line("qsos", std::to_string(row.numbers->qsos));
        line("points", std::to_string(row.numbers->points));
        line("multipliers", std::to_string(row.numbers->multipliers));
        line("score", std::to_string(row.numbers->score));
        line("dupes", std::to_string(row.numbers->dupes));
        line("bad", std::to_string(row.numbers->badQsos));
    }
    if (row.claimedScore)
        line("claimed", std::to_string(*row.claimedScore));
    line("skipped", std::to_string(row.skippedLines));
    line("qso_lines", std::to_string(row.qsoLines));
    line("error", row.error);
    return text;
}

LogRow ReadLogRowRecord(const std::string& text) {
    LogRow row;
    SummaryNumbers numbers;
    bool scored = false;
    for (const std::string& line : SplitLines(text)) {
        // Lines without a tab are passed over; the value is everything after the first tab.
        const std::size_t tab = line.find('\t');
        if (tab == std::string::npos)
            continue;
        const std::string key = line.substr(0, tab);
        const std::string value = line.substr(tab + 1);
        if (key == "file") {
            row.file = value;
        } else if (key == "call") {
            row.call = value;
        } else if (key == "claimed") {
            row.claimedScore = Number(value);
        } else if (key == "skipped") {
            row.skippedLines = Number(value);
        } else if (key == "qso_lines") {
            row.qsoLines = Number(value);
        } else if (key == "error") {
            row.error = value;
        } else {
            scored = true;
            if (key == "qsos")
                numbers.qsos = Number(value);
            else if (key == "points")
                numbers.points = Number(value);
            else if (key == "multipliers")
                numbers.multipliers = Number(value);
            else if (key == "score")
                numbers.score = Number(value);
            else if (key == "dupes")
                numbers.dupes = Number(value);
            else if (key == "bad")
                numbers.badQsos = Number(value);
        }
    }
    if (scored)
        row.numbers = numbers;
    return row;
}
