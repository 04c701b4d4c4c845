#include "engine/text_file.h"

#include <filesystem>
#include <fstream>

#include "platform/platform.h"

namespace {
const char kLineEnd[] = "\r\n";

const char kNoTemporary[] = "it could not be created";
const char kIncomplete[] = "it could not be written completely";
const char kNotReplaced[] = "the old file could not be replaced";
const char kReadOnly[] = "the old file is read-only";

std::string JoinLines(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) {
        bytes += line;
        bytes += kLineEnd;
    }
    return bytes;
}

// The file has bytes and the last is not a line feed: an editor left its last
// line unterminated, and a line appended straight after would join it.
bool EndsInsideALine(std::fstream& file) {
    file.seekg(0, std::ios::end);
    if (!file || file.tellg() <= 0) {
        file.clear();
        return false;
    }
    file.seekg(-1, std::ios::end);
    char last = '\n';
    file.get(last);
    file.clear();
    return last != '\n';
}
}  // namespace

bool WriteLines(const std::string& path, const std::vector<std::string>& lines) {
    return !platform::IsReadOnlyFile(path) && platform::WriteInPlace(path, JoinLines(lines));
}

bool AppendLine(const std::string& path, const std::string& line) {
    if (platform::IsReadOnlyFile(path))
        return false;
    // One opening both looks at the last byte and appends: during a replay
    // every duplicate comes through here.
    std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out | std::ios::app);
    if (!file)
        return false;
    if (EndsInsideALine(file))
        file << kLineEnd;
    file << line << kLineEnd;
    file.close();
    return !file.fail();
}

bool IsExistingFile(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

std::optional<std::vector<std::string>> ReadLines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    if (in.bad())
        return std::nullopt;
    return lines;
}

std::string WriteFileAtomically(const std::string& path, const std::string& bytes) {
    // Windows refuses to replace a read-only file; Wine and Linux would not.
    if (platform::IsReadOnlyFile(path))
        return kReadOnly;
    switch (platform::WriteThroughTemporary(path, bytes)) {
        case platform::TemporaryWrite::kDone:
            return "";
        case platform::TemporaryWrite::kNoTemporary:
            return kNoTemporary;
        case platform::TemporaryWrite::kIncomplete:
            return kIncomplete;
        case platform::TemporaryWrite::kNotReplaced:
            break;
    }
    return kNotReplaced;
}

bool RewriteLines(const std::string& path, const std::vector<std::string>& lines) {
    if (platform::IsReadOnlyFile(path))
        return false;
    const std::string bytes = JoinLines(lines);
    const platform::TemporaryWrite result = platform::WriteThroughTemporary(path, bytes);
    if (result != platform::TemporaryWrite::kNoTemporary)
        return result == platform::TemporaryWrite::kDone;
    // No file can be made beside it (a folder the operator may write the file
    // in but not create files in): the file itself is truncated and written.
    // Only an existing file, as the one just read; a disk too full for the
    // temporary file failed above without touching it.
    return IsExistingFile(path) && platform::WriteInPlace(path, bytes);
}
