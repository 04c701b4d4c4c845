// The read-only mark of the Linux build: the owner may not write the file, as
// Wine shows the read-only attribute. The mode bits are read, not tried, so a
// process running as root sees the mark as well.

#include <sys/stat.h>

#include "platform/platform.h"

namespace platform {

bool IsReadOnlyFile(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
           (status.st_mode & S_IWUSR) == 0;
}

}  // namespace platform
