// A million QSOs through the native exports: the cost of each of the host's
// calls and the peak memory at that size. make bench runs it after the
// growth benchmarks; an optional argument sets the number of QSOs.

#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>

#include "support/big_log.h"
#include "support/native_api.h"
#include "support/temp_dir.h"

namespace {
double PeakMemoryBytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) * 1024.0;  // Linux counts kilobytes
}
}  // namespace

int main(int argc, char** argv) {
    const std::size_t count = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 1000000;
    ScopedWorkingDirectory folder;
    std::filesystem::create_directory("Plugins");
    big_log::Run(NativeApi{}, count, PeakMemoryBytes);
    return 0;
}
