#pragma once
// Line-oriented text files as the plug-in's reports use them: 8-bit text,
// every line ending in a carriage return and line feed on every platform, each
// file opened and closed within one call. Writers are best-effort and report
// success only so that callers can leave a file alone when it went wrong.

#include <optional>
#include <string>
#include <vector>

// Creates or truncates the file and writes the lines. A read-only file (see
// platform::IsReadOnlyFile) is left as it is, on every platform alike.
bool WriteLines(const std::string& path, const std::vector<std::string>& lines);

// Appends one line, creating the file when it is missing. A read-only file is
// left as it is. A file whose last line has no line end (edited by hand) gets
// one first, so the new line never joins it.
bool AppendLine(const std::string& path, const std::string& line);

// Whether the path names a file (not a folder), readable or not.
bool IsExistingFile(const std::string& path);

// Every line without its line end (CR LF, LF or a final unterminated line);
// nothing when the file cannot be opened.
std::optional<std::vector<std::string>> ReadLines(const std::string& path);

// Writes the bytes to a temporary file beside the target and then replaces the
// target with it, so a crash or a full disk never leaves it half-written.
// Returns why that failed ("the old file is read-only", "it could not be
// created", "it could not be written completely", "the old file could not be
// replaced"), or "" when the target now holds the bytes. On failure the target
// is as it was.
std::string WriteFileAtomically(const std::string& path, const std::string& bytes);

// Rewrites an existing file with the lines, each ending in a carriage return
// and line feed: in one step as above, or, when no temporary file can be
// created beside it, by truncating and writing the file itself. True only when
// the file now holds the lines. False when it was read-only, held open,
// missing or out of room; it is then as it was, unless the in-place write
// itself failed part-way.
bool RewriteLines(const std::string& path, const std::vector<std::string>& lines);
