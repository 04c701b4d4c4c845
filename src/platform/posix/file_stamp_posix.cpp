/*
 * Size and last write time from stat, the time in nanoseconds since the epoch; nothing when stat
 * fails.
 */
#include <sys/stat.h>

#include "platform/platform.h"

namespace platform {

std::optional<FileStamp> StampOfFile(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0)
        return std::nullopt;
    FileStamp stamp;
    stamp.size = static_cast<std::uint64_t>(status.st_size);
    // For example, 3 s and 250 ns give 3000000250.
    stamp.writeTime =
        static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
    return stamp;
}

}  // namespace platform
