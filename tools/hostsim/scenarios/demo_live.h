#pragma once
// The demo's live part: the sample contest replayed once more with the Setup
// window up and the host's automation object running, while the operator
// types a few calls; the statistics and DXCC windows photographed.

#include <string>

#include "plugin_loader.h"
#include "scenarios/demo_sample.h"

void RunLiveSession(LoadedPlugin& plugin, const SampleContest& contest,
                    const std::string& hostFolder);
