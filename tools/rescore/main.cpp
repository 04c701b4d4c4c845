// rescore: scores contest logs with the plug-in's own exports, as the logging
// program would feed them, for operators checking a log and for the contest
// committee checking every claimed score.

#include <cstdio>
#include <filesystem>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#endif

#include "contest_run.h"
#include "log_scoring.h"
#include "options.h"
#include "work_folder.h"

namespace {
// A child run of a contest: the result goes to a file, nothing to stdout.
int ScoreForParent(const Options& options) {
    int status = kExitScored;
    LogRow row = ScoreLogFile(options.inputs.front(), options, true, status);
    if (!WriteWholeFile(options.resultFile, LogRowRecord(row)))
        return kExitUnreadable;
    return status;
}

bool IsSingleLog(const Options& options) {
    std::error_code error;
    return options.inputs.size() == 1 && !std::filesystem::is_directory(options.inputs[0], error);
}
}  // namespace

int main(int argc, char** argv) {
#if defined(_WIN32)
    // The plug-in's texts already end their lines in CR LF: pass its bytes on.
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    Options options;
    const std::string problem = ParseOptions(argc, argv, options);
    if (options.help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (!problem.empty()) {
        std::fprintf(stderr, "rescore: %s\n", problem.c_str());
        return kExitUnreadable;
    }
    if (!options.resultFile.empty())
        return ScoreForParent(options);
    if (IsSingleLog(options)) {
        int status = kExitScored;
        ScoreLogFile(options.inputs.front(), options, false, status);
        return status;
    }
    if (!options.cabrilloPath.empty()) {
        std::fputs("rescore: --cabrillo takes a single log\n", stderr);
        return kExitUnreadable;
    }
    return RunContest(options);
}
