/*
 * Scores a whole contest by running this program once per log file as a child process. Each child
 * gets the shared settings, --result pointing at its own file and, when an output folder is set,
 * --out to a per-log folder. As each child ends, its result file is read back into the LogRow at
 * the log's index, so rows keep file order until sorted by score. The table goes to standard
 * output and, with an output folder, into text, CSV and HTML files. ResultFolder owns the
 * temporary folder for the result files for the whole run.
 */
#include "contest_run.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <random>
#include <thread>

#include "child_runs.h"
#include "contest_table.h"
#include "log_scoring.h"
#include "progress_bar.h"
#include "work_folder.h"

namespace fs = std::filesystem;

namespace {
// Tests the extension case-insensitively: "LOG.CBR" and "x.Adif" count, and a file without an
// extension does not.
bool IsLogName(const fs::path& path) {
    std::string extension = path.extension().string();
    for (char& c : extension)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension == ".cbr" || extension == ".log" || extension == ".adi" ||
           extension == ".adif" || extension == ".txt";
}

// Each log's reports go to a folder of its own, named after the file; a name
// met before (the same file name in another folder) gets a number.
std::string LogOutFolder(const std::string& outFolder, const std::string& file,
                         std::map<std::string, int>& namesUsed) {
    std::string name = fs::path(file).filename().string();
    // The first log named "a.cbr" gets "a.cbr", the second "a.cbr-2" and the third "a.cbr-3".
    const int seen = namesUsed[name]++;
    if (seen > 0)
        name += "-" + std::to_string(seen + 1);
    return (fs::path(outFolder) / name).string();
}

// A temporary folder for the children's result files, removed at the end.
struct ResultFolder {
    ResultFolder() {
        std::error_code error;
        // Errors go into error rather than being thrown, so neither the lookup nor the creation
        // can stop the run; a random number makes up part of the name.
        path = (fs::temp_directory_path(error) /
                ("rescore-results-" + std::to_string(std::random_device()())))
                   .string();
        fs::create_directories(path, error);
    }
    ~ResultFolder() {
        std::error_code error;
        // Removes the folder and every result file in it when the run ends, whatever the outcome.
        fs::remove_all(path, error);
    }
    std::string path;
};

LogRow RowOfChild(const std::string& file, const std::string& resultPath, int status) {
    std::string text;
    // When the result file cannot be read, the row gets no numbers, which the status check later
    // counts as unreadable.
    if (!ReadWholeFile(resultPath, text)) {
        LogRow row;
        row.file = file;
        row.error = "scoring failed (exit status " + std::to_string(status) + ", no result)";
        return row;
    }
    LogRow row = ReadLogRowRecord(text);
    // The file name comes from the parent's list and replaces whatever the record held.
    row.file = file;
    return row;
}

bool WriteTables(const std::string& folder, const std::vector<LogRow>& rows) {
    std::error_code error;
    fs::create_directories(folder, error);
    const fs::path out(folder);
    // && stops at the first file that fails, so the files after it are not written.
    return WriteWholeFile((out / "results.txt").string(), ContestTableText(rows)) &&
           WriteWholeFile((out / "results.csv").string(), ContestTableCsv(rows)) &&
           WriteWholeFile((out / "results.html").string(), ContestTableHtml(rows));
}
}  // namespace

std::vector<std::string> ContestLogFiles(const std::vector<std::string>& inputs) {
    std::vector<std::string> files;
    for (const std::string& input : inputs) {
        std::error_code error;
        // Anything that is not a directory, including a missing path, is kept as given.
        if (!fs::is_directory(input, error)) {
            files.push_back(input);
            continue;
        }
        std::vector<std::string> found;
        // Only the folder's own regular files with a log extension are taken, without recursion.
        // Each folder's files are sorted by path, while the inputs keep their order.
        for (const auto& entry : fs::directory_iterator(input, error)) {
            if (entry.is_regular_file(error) && IsLogName(entry.path()))
                found.push_back(entry.path().string());
        }
        std::sort(found.begin(), found.end());
        files.insert(files.end(), found.begin(), found.end());
    }
    return files;
}

int RunContest(const Options& options) {
    const std::vector<std::string> files = ContestLogFiles(options.inputs);
    ResultFolder results;
    std::vector<std::vector<std::string>> runs;
    std::map<std::string, int> namesUsed;
    for (std::size_t at = 0; at < files.size(); ++at) {
        // Each argument list is the settings, then --result, then the optional --out, with the log
        // file last.
        std::vector<std::string> arguments = SettingArguments(options);
        const std::string resultPath =
            (fs::path(results.path) / (std::to_string(at) + ".result")).string();
        arguments.insert(arguments.end(), {"--result", resultPath});
        if (!options.outFolder.empty())
            arguments.insert(arguments.end(),
                             {"--out", LogOutFolder(options.outFolder, files[at], namesUsed)});
        arguments.push_back(files[at]);
        runs.push_back(arguments);
    }

    // A value of 0 or less means one child per hardware thread, and at least 1 when that count is
    // unknown (reported as 0).
    const int parallel = options.parallel > 0
                             ? options.parallel
                             : std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    std::vector<LogRow> rows(files.size());
    ProgressBar bar("logs", files.size());
    std::size_t done = 0;
    std::size_t qsos = 0;
    // RunChildren calls this on the current thread, one call at a time, so rows, done and qsos
    // need no locking. Each row is written at its own index.
    RunChildren(runs, parallel, [&](std::size_t index, int status) {
        rows[index] = RowOfChild(
            files[index], (fs::path(results.path) / (std::to_string(index) + ".result")).string(),
            status);
        qsos += static_cast<std::size_t>(rows[index].qsoLines);
        if (!options.quiet)
            bar.Show(++done, qsos);
    });
    bar.Finish();

    // Unreadable outranks skipped lines. Once status is kExitUnreadable the strict check cannot
    // lower it, and a later unreadable row raises a kExitSkippedLines status.
    int status = kExitScored;
    for (const LogRow& row : rows) {
        if (!row.numbers)
            status = kExitUnreadable;
        else if (options.strict && row.skippedLines > 0 && status == kExitScored)
            status = kExitSkippedLines;
    }
    // The status is taken before sorting; the stable sort keeps file order among rows that tie.
    SortByScore(rows);
    const std::string table = ContestTableText(rows);
    std::fwrite(table.data(), 1, table.size(), stdout);
    std::fflush(stdout);
    if (!options.outFolder.empty() && !WriteTables(options.outFolder, rows)) {
        std::fprintf(stderr, "rescore: cannot write the results into %s\n",
                     options.outFolder.c_str());
        status = kExitUnreadable;
    }
    if (!options.quiet) {
        const double seconds = bar.Seconds();
        // The time per QSO is in microseconds: 2 s for 40000 QSOs gives 50.0 us.
        std::fprintf(stderr, "rescore: %zu logs, %zu QSOs in %.3f s, %.1f us per QSO\n",
                     files.size(), qsos, seconds, qsos > 0 ? seconds / qsos * 1e6 : 0.0);
    }
    return status;
}
