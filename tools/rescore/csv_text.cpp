/*
 * Writes one CSV row and escapes text for HTML.
 */
#include "csv_text.h"

std::string CsvRow(const std::vector<std::string>& fields) {
    std::string row;
    for (std::size_t at = 0; at < fields.size(); ++at) {
        if (at > 0)
            row += ',';
        const std::string& field = fields[at];
        // A field is quoted only when it holds a comma, a quote, CR or LF. Inside the quotes each
        // quote is doubled, so a"b becomes "a""b".
        if (field.find_first_of(",\"\r\n") == std::string::npos) {
            row += field;
            continue;
        }
        row += '"';
        for (char c : field) {
            if (c == '"')
                row += '"';
            row += c;
        }
        row += '"';
    }
    return row + "\n";
}

// Only &, <, > and " are replaced, and the apostrophe passes through. The result therefore fits
// text and double-quoted attributes.
std::string HtmlEscaped(const std::string& text) {
    std::string escaped;
    for (char c : text) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}
