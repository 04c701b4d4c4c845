/*
 * Scores one log file from start to end. ScoreLogFile reads and parses the log, reports its
 * skipped lines, then loads the country file and the plug-in fresh on each call. It runs the QSOs
 * through ScoreLog with a progress bar and takes the totals from the plug-in's summary. It then
 * writes the --out and --cabrillo files, prints the summary and any claimed-score mismatch, and
 * sets the exit status. Every failure prints a message, stores it in the row's error and leaves
 * the status at kExitUnreadable.
 */
#include "log_scoring.h"

#include <cctype>
#include <cstdio>
#include <filesystem>

#include "adif_reader.h"
#include "cabrillo_reader.h"
#include "child_runs.h"
#include "plugin_library.h"
#include "progress_bar.h"
#include "qso_listing.h"
#include "text_fields.h"
#include "work_folder.h"

namespace fs = std::filesystem;

namespace {
const char kSystemCountryFile[] = "/usr/share/hamradio-files/cty.dat";

// The extension is compared in lower case, so "LOG.ADIF" counts as ADIF.
bool IsAdifName(const std::string& path) {
    std::string extension = fs::path(path).extension().string();
    for (char& c : extension)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension == ".adi" || extension == ".adif";
}

// Reads and parses the log; an empty result and `problem` set when it cannot.
LogFile ReadLog(const std::string& path, std::string& problem) {
    std::string text;
    if (!ReadWholeFile(path, text)) {
        problem = "cannot read the file";
        return LogFile();
    }
    if (IsAdifName(path))
        return ReadAdif(text);
    if (LooksLikeCabrillo(text))
        return ReadCabrillo(text);
    if (UpperAscii(text).find("<EOR>") != std::string::npos)
        return ReadAdif(text);
    problem = "neither a Cabrillo log (no START-OF-LOG: or QSO: line) nor an ADIF file";
    return LogFile();
}

// A failure to create the folder is not reported here; it shows up as the first failing write. The
// && chain stops writing at that first failure.
bool WriteOutputs(const std::string& folder, const LogFile& log, const RunResult& run) {
    std::error_code error;
    fs::create_directories(folder, error);
    const fs::path out(folder);
    bool written = WriteWholeFile((out / "summary.txt").string(), run.summaryText) &&
                   WriteWholeFile((out / "summary.html").string(), run.summaryHtml) &&
                   WriteWholeFile((out / "qsos.txt").string(), QsoListingText(log, run)) &&
                   WriteWholeFile((out / "qsos.csv").string(), QsoListingCsv(log, run));
    // The plug-in's bad-QSO file is only written when the run named one.
    if (!run.badQsoFileName.empty())
        written = written && WriteWholeFile((out / run.badQsoFileName).string(), run.badQsoText);
    return written;
}

void ReportTiming(const std::string& path, std::size_t qsos, double seconds) {
    // Microseconds per QSO: 2000 QSOs in 0.5 s gives 250. Zero QSOs gives 0, which avoids dividing
    // by zero.
    const double perQso = qsos > 0 ? seconds / static_cast<double>(qsos) * 1e6 : 0.0;
    std::fprintf(stderr, "rescore: %s: %zu QSOs in %.3f s, %.1f us per QSO\n", path.c_str(), qsos,
                 seconds, perQso);
}
}  // namespace

// An explicit --cty path is used without checking that it exists; only the file beside the program
// is checked.
std::string CountryFilePath(const Options& options) {
    if (!options.countryFile.empty())
        return options.countryFile;
    const fs::path beside = fs::path(OwnExecutable()).parent_path() / "cty.dat";
    std::error_code error;
    // An error from exists() counts as the file not being there, so the system path is used.
    if (fs::exists(beside, error))
        return beside.string();
    return kSystemCountryFile;
}

LogRow ScoreLogFile(const std::string& path, const Options& options, bool quietOutput,
                    int& status) {
    LogRow row;
    row.file = path;
    // The status starts at unreadable so that every early return through `fail` keeps it. Only the
    // end of the function sets success.
    status = kExitUnreadable;
    // Returns a copy of the row, so the fields filled before the failure (skipped lines, claim,
    // QSO count) are kept in the result.
    auto fail = [&](const std::string& problem) {
        std::fprintf(stderr, "rescore: %s: %s\n", path.c_str(), problem.c_str());
        row.error = problem;
        return row;
    };

    std::string problem;
    const LogFile log = ReadLog(path, problem);
    if (!problem.empty())
        return fail(problem);
    // Skipped lines are reported even under --quiet and in child runs.
    for (const SkippedLine& skipped : log.skipped) {
        std::fprintf(stderr, "rescore: %s:%i: skipped: %s\n", path.c_str(), skipped.line,
                     skipped.reason.c_str());
    }
    row.skippedLines = static_cast<long long>(log.skipped.size());
    row.claimedScore = log.claimedScore;
    row.qsoLines = static_cast<long long>(log.qsos.size());

    const std::string countryPath = CountryFilePath(options);
    std::string countryText;
    if (!ReadWholeFile(countryPath, countryText))
        return fail("cannot read the country file " + countryPath);
    const CountryFile countries = ParseCountryFile(countryText);

    // The plug-in is loaded again for each log and unloaded when `plugin` goes out of scope at
    // return.
    PluginLibrary plugin(options.pluginPath);
    if (!plugin.Problem().empty())
        return fail(plugin.Problem());

    // The bar is always created and finished, and is later the source of the timing; --quiet only
    // stops it being drawn.
    ProgressBar bar("QSOs", log.qsos.size());
    const bool showProgress = !options.quiet;
    const RunResult run =
        ScoreLog(plugin.Api(), countries, log, options.run, [&](std::size_t done) {
            if (showProgress)
                bar.Show(done, done);
        });
    bar.Finish();
    if (!run.problem.empty())
        return fail(run.problem);
    row.call = run.stationCall;
    // Points depend on the operator's continent: say when it is unknown.
    if (run.stationCall.empty())
        std::fprintf(stderr, "rescore: %s: no operator call in the log (use --call)\n",
                     path.c_str());
    else if (run.ownEntity.continent.empty())
        std::fprintf(stderr, "rescore: %s: no country for the operator's call %s\n", path.c_str(),
                     run.stationCall.c_str());
    // Even a run without a problem fails when no totals can be read from the plug-in's summary
    // text.
    row.numbers = ReadSummaryNumbers(run.summaryText);
    if (!row.numbers)
        return fail("the plug-in's summary has no totals");

    // Report files are written before anything is printed, so a write failure means no summary
    // appears.
    if (!options.outFolder.empty() && !WriteOutputs(options.outFolder, log, run))
        return fail("cannot write the reports into " + options.outFolder);
    if (!options.cabrilloPath.empty() && !WriteWholeFile(options.cabrilloPath, run.cabrilloText))
        return fail("cannot write the Cabrillo log " + options.cabrilloPath);
    if (!quietOutput) {
        const std::string& summary = options.html ? run.summaryHtml : run.summaryText;
        std::fwrite(summary.data(), 1, summary.size(), stdout);
        std::fflush(stdout);
    }
    // The mismatch warning is left out when quietOutput is set. The difference can still be
    // recomputed from the returned row.
    const std::optional<long long> difference = ClaimDifference(row);
    if (!quietOutput && difference && *difference != 0) {
        std::fprintf(stderr, "rescore: %s: CLAIMED-SCORE %lld, but the plug-in scores %lld\n",
                     path.c_str(), *row.claimedScore, row.numbers->score);
    }
    if (!options.quiet)
        ReportTiming(path, log.qsos.size(), bar.Seconds());
    // Skipped lines change the status only under --strict, and then give 1 instead of 0.
    status = options.strict && !log.skipped.empty() ? kExitSkippedLines : kExitScored;
    return row;
}
