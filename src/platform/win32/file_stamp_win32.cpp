/*
 * Size and last write time from the file's attributes, the time in FILETIME's 100-nanosecond
 * steps; nothing when they cannot be read.
 */
#include <windows.h>

#include "platform/platform.h"

namespace platform {

std::optional<FileStamp> StampOfFile(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data))
        return std::nullopt;
    FileStamp stamp;
    // The two 32-bit halves joined: high 1 and low 5 give 4294967301.
    stamp.size = (static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    // 100-nanosecond steps.
    stamp.writeTime = static_cast<std::int64_t>(
        (static_cast<std::uint64_t>(data.ftLastWriteTime.dwHighDateTime) << 32) |
        data.ftLastWriteTime.dwLowDateTime);
    return stamp;
}

}  // namespace platform
