#pragma once
// One CSV row (RFC 4180 quoting) and HTML escaping, for the tool's own files.

#include <string>
#include <vector>

std::string CsvRow(const std::vector<std::string>& fields);
std::string HtmlEscaped(const std::string& text);
