#pragma once
// Small text helpers shared by the log readers.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

std::vector<std::string> SplitBlanks(std::string_view line);
std::string UpperAscii(std::string text);
std::string TrimBlanks(std::string_view text);
bool AllDigits(std::string_view text);
// Splits "QSO: ..." style text into its lines, without their line ends.
std::vector<std::string> SplitLines(const std::string& text);

// "2026-02-21" or "20260221" and "1200" or "120005" (also "12:00") as OLE days;
// nothing when either is malformed or out of range.
std::optional<double> OleTimeOf(std::string_view date, std::string_view time);

// The club suffix that club members send after their serial number.
inline constexpr std::string_view kClubSuffixText = "KVZ";

// "12KVZ" and "12 KVZ" carry the suffix, and so does a serial with the
// suffix split off as its own token; "KVZ12" does not (as the plug-in reads it).
bool HasClubSuffix(std::string_view exchange);
// The serial of a sent exchange without the club suffix ("12KVZ" gives "12").
std::string SerialOf(std::string_view exchange);
