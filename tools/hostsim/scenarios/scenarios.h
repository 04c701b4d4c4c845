#pragma once
// The host simulator's scenarios. Each drives the loaded plug-in through one
// piece of the host's behaviour and records its verdicts with Check().
//
// scenario_list.txt names every scenario once. The build makes scenario_list.h
// from it: the declaration of each scenario's function and kScenarios, the
// table main() dispatches on and prints as its usage text.

class LoadedPlugin;

struct Scenario {
    const char* name;
    void (*run)(LoadedPlugin&);
    const char* summary;  // its line in the usage text
};

// Made by the build from scenario_list.txt, so it comes after Scenario.
#include "scenario_list.h"
