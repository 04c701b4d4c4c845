#pragma once
// The command line of rescore.

#include <string>
#include <vector>

#include "scoring_run.h"

struct Options {
    std::vector<std::string> inputs;  // log files or folders of logs
    bool html = false;
    std::string outFolder;
    std::string cabrilloPath;  // where the plug-in's own Cabrillo export goes
    std::string countryFile;   // empty: the default place
    std::string pluginPath;    // empty: beside this program
    RunSettings run;
    int parallel = 0;  // 0: one per processor
    bool strict = false;
    bool quiet = false;
    bool help = false;
    // Set by a parent for a child run: score one log, write the result here.
    std::string resultFile;
};

// Fills `options`; returns the problem, empty when the command line is good.
std::string ParseOptions(int argc, char** argv, Options& options);

// The arguments that carry the settings over to a child run.
std::vector<std::string> SettingArguments(const Options& options);

extern const char kUsage[];
