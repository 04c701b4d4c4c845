// hostsim: stands in for the host logging program. It loads Stats.dll from its
// own folder and runs one scenario, printing what the plug-in answers and a
// verdict line per check.
//
//   hostsim SCENARIO   runs one scenario
//   hostsim --list     prints every scenario's name, one a line
//   hostsim            prints the usage text: each scenario and what it does
//
// The scenarios are listed in scenarios/scenario_list.txt.

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "checks.h"
#include "plugin_loader.h"
#include "scenario_folder.h"
#include "scenarios/scenarios.h"

namespace {

int Usage() {
    int width = 0;
    for (const Scenario& scenario : kScenarios) {
        width = std::max(width, static_cast<int>(std::strlen(scenario.name)));
    }
    std::fprintf(stderr, "usage: hostsim SCENARIO | --list\nscenarios:\n");
    for (const Scenario& scenario : kScenarios) {
        std::fprintf(stderr, "  %-*s  %s\n", width, scenario.name, scenario.summary);
    }
    return 2;
}

// The tests check this against the list they were made from, so a hostsim.exe
// built before the list changed cannot pass for the current one.
int List() {
    for (const Scenario& scenario : kScenarios) {
        std::printf("%s\n", scenario.name);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        return Usage();
    }
    if (std::strcmp(argv[1], "--list") == 0) {
        return List();
    }
    for (const Scenario& scenario : kScenarios) {
        if (std::strcmp(argv[1], scenario.name) != 0) {
            continue;
        }
        // Whatever the plug-in writes relative to the current directory (its
        // settings, the bad-QSO file) lands in a folder of this run's own.
        ScenarioFolder folder(scenario.name);
        LoadedPlugin plugin;
        Check(plugin.IsLoaded(), "Stats.dll loads from " + plugin.Path());
        if (!plugin.IsLoaded()) {
            return FinishChecks();
        }
        scenario.run(plugin);
        plugin.Unload();
        Check(GetModuleHandleA("Stats.dll") == nullptr, "Stats.dll unloads");
        return FinishChecks();
    }
    std::fprintf(stderr, "hostsim: no scenario named \"%s\"\n", argv[1]);
    return Usage();
}
