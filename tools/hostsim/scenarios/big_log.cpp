// A big log through the real DLL: the same timed run as the native
// big_log_bench, 100 000 generated QSOs by default (HOSTSIM_BIG_LOG_QSOS sets
// another number), with the peak working set. bench/wine_big_log runs it; it
// is no test of its own, since it takes longer than a test should.

#include <windows.h>
// After windows.h, which it needs.
#include <psapi.h>

#include <cstdlib>
#include <string>

#include "plugin_loader.h"
#include "scenario_folder.h"
#include "scenarios/scenarios.h"
#include "support/big_log.h"

namespace {
double PeakWorkingSetBytes() {
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return static_cast<double>(counters.PeakWorkingSetSize);
}
}  // namespace

void RunBigLog(LoadedPlugin& plugin) {
    const char* asked = std::getenv("HOSTSIM_BIG_LOG_QSOS");
    const std::size_t count = asked != nullptr ? std::strtoul(asked, nullptr, 10) : 100000;
    ScenarioFolder folder("big-log");
    // "Start" = 1: the reset toggles it back and opens no Setup window.
    folder.WriteSetting("Start", "1");
    big_log::Run(plugin.Api(), count, PeakWorkingSetBytes);
}
