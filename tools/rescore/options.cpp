/*
 * Reads rescore's command line into Options and rebuilds it for child runs. ParseOptions walks the
 * arguments once: flags set fields, and options that take a value use up the next argument. The
 * first bad argument returns its message at once, leaving the options half filled.
 * SettingArguments goes the other way: it turns the settings back into arguments that a child run
 * can parse with ParseOptions. Times go over as "YYYY-MM-DD HHMM" text, so they round-trip through
 * ReadTime.
 */
#include "options.h"

#include <cstdlib>

#include "framework/ole_date_time.h"
#include "text_fields.h"

// Printed by --help.
const char kUsage[] =
    "Usage: rescore [options] LOG...\n"
    "\n"
    "Scores contest logs with the KVZ DIGI Contest plug-in itself: each log is fed to the\n"
    "plug-in QSO by QSO as the logging program would, and the plug-in's own summary is shown.\n"
    "LOG is a Cabrillo 2.0/3.0 log or an ADIF (.adi) file from any logger. With several logs\n"
    "or a folder, every log is scored by a fresh load of the plug-in and a results table\n"
    "sorted by score is printed, with each log's claimed score checked.\n"
    "\n"
    "Options:\n"
    "  --html               print the summary as the plug-in's HTML page instead of text\n"
    "  --out DIR            write summary.txt, summary.html, the plug-in's bad-QSO file and\n"
    "                       the per-QSO listing qsos.txt / qsos.csv into DIR; for a contest\n"
    "                       results.txt, results.csv, results.html and one folder per log\n"
    "  --cabrillo FILE      also have the plug-in export its own Cabrillo log into FILE\n"
    "                       (on Windows it shows its header dialog and a notice)\n"
    "  --cty FILE           country file for DXCC prefixes and continents\n"
    "                       (default: cty.dat beside this program, else\n"
    "                       /usr/share/hamradio-files/cty.dat)\n"
    "  --call CALL          the operator's call (default: the log's CALLSIGN or own call)\n"
    "  --member             the operator is a club member (default: when the sent exchanges\n"
    "  --not-member         carry the club suffix KVZ)\n"
    "  --start \"YYYY-MM-DD HHMM\"  contest start (default: the first QSO)\n"
    "  --end \"YYYY-MM-DD HHMM\"    contest end (default: the last QSO)\n"
    "  --host-version V     the logging program's version the plug-in is told (default 2.20;\n"
    "                       the plug-in then answers 1 for a call it cannot check, which the\n"
    "                       QSO listing shows as \"neither\"; other versions give 4)\n"
    "  --plugin PATH        the plug-in module (default: beside this program)\n"
    "  -j N                 score N logs at once (default: one per processor)\n"
    "  --strict             exit with status 1 when any line of a log had to be skipped\n"
    "  -q, --quiet          no progress bar and no timing line\n"
    "  -h, --help           this text\n"
    "\n"
    "Exit status: 0 scored; 1 lines skipped under --strict; 2 a log or the country file\n"
    "could not be read, or the plug-in could not be loaded.\n"
    "\n"
    "Examples:\n"
    "  rescore DF7HSA.cbr                     check a log before sending it\n"
    "  rescore --out report DF7HSA.adi        the same from an ADIF file, with all reports\n"
    "  rescore --html DF7HSA.cbr > score.html\n"
    "  rescore -j 2 --out results logs/       score every log of a contest\n";

namespace {
// The text must split into exactly two blank-separated parts, a date and a time. With two parts,
// `to` is overwritten by OleTimeOf's result even when that result is empty.
bool ReadTime(const std::string& text, std::optional<double>& to) {
    std::vector<std::string> parts = SplitBlanks(text);
    if (parts.size() != 2)
        return false;
    to = OleTimeOf(parts[0], parts[1]);
    return to.has_value();
}
}  // namespace

std::string ParseOptions(int argc, char** argv, Options& options) {
    for (int at = 1; at < argc; ++at) {
        const std::string argument = argv[at];
        // Advances `at` past the value so that it is not read again as an argument. It returns
        // false only when no argument is left, so a value starting with '-' is still accepted.
        auto value = [&](std::string& to) {
            if (at + 1 >= argc)
                return false;
            to = argv[++at];
            return true;
        };
        std::string text;
        if (argument == "-h" || argument == "--help") {
            // Parsing goes on after --help, but main prints the usage before looking at any
            // problem.
            options.help = true;
        } else if (argument == "--html") {
            options.html = true;
        } else if (argument == "--strict") {
            options.strict = true;
        } else if (argument == "-q" || argument == "--quiet") {
            options.quiet = true;
        } else if (argument == "--member") {
            // clubMember is optional: with neither flag it stays unset, and with both the last one
            // wins.
            options.run.clubMember = true;
        } else if (argument == "--not-member") {
            options.run.clubMember = false;
        } else if (argument == "--out") {
            if (!value(options.outFolder))
                return "--out needs a folder";
        } else if (argument == "--cabrillo") {
            if (!value(options.cabrilloPath))
                return "--cabrillo needs a file";
            // Naming the file also turns the plug-in's Cabrillo export on.
            options.run.exportCabrillo = true;
        } else if (argument == "--cty") {
            if (!value(options.countryFile))
                return "--cty needs a file";
        } else if (argument == "--plugin") {
            if (!value(options.pluginPath))
                return "--plugin needs a file";
        } else if (argument == "--call") {
            if (!value(text) || text.empty())
                return "--call needs a callsign";
            // Upper-cased here, so the rest of the tool sees the call in capitals.
            options.run.stationCall = UpperAscii(text);
        } else if (argument == "--host-version") {
            if (!value(options.run.hostVersion))
                return "--host-version needs a version";
        } else if (argument == "--start" || argument == "--end") {
            // The reference picks the field, so both options share one parsing path.
            std::optional<double>& to =
                argument == "--start" ? options.run.contestStart : options.run.contestEnd;
            if (!value(text) || !ReadTime(text, to))
                return argument + " needs a UTC time as \"YYYY-MM-DD HHMM\"";
        } else if (argument.rfind("-j", 0) == 0) {
            // "-j 2" or "-j2"
            if (argument.size() > 2)
                text = argument.substr(2);
            else if (!value(text))
                text.clear();
            // A missing value, "-j0" and non-digits are all rejected. An empty text fails through
            // atoi's 0 even if AllDigits were to accept it. Any argument starting with "-j", such
            // as "-jx", ends up here.
            if (!AllDigits(text) || std::atoi(text.c_str()) < 1)
                return "-j needs a number of logs, 1 or more";
            options.parallel = std::atoi(text.c_str());
        } else if (argument == "--result") {
            // Not listed in the usage: a parent passes it to a child run.
            if (!value(options.resultFile))
                return "--result needs a file";
        } else if (argument.size() > 1 && argument[0] == '-') {
            return "unknown option " + argument + " (see --help)";
        } else {
            options.inputs.push_back(argument);
        }
    }
    if (!options.help && options.inputs.empty())
        return "no log given (see --help)";
    return std::string();
}

// The child is always quiet and always told the host version; the other settings go over only when
// set, so the child otherwise falls back on the same defaults.
std::vector<std::string> SettingArguments(const Options& options) {
    std::vector<std::string> arguments = {"--quiet", "--host-version", options.run.hostVersion};
    if (!options.countryFile.empty())
        arguments.insert(arguments.end(), {"--cty", options.countryFile});
    if (!options.pluginPath.empty())
        arguments.insert(arguments.end(), {"--plugin", options.pluginPath});
    if (!options.run.stationCall.empty())
        arguments.insert(arguments.end(), {"--call", options.run.stationCall});
    // Only an explicitly chosen membership is passed on, so an unset one stays unset in the child.
    if (options.run.clubMember)
        arguments.push_back(*options.run.clubMember ? "--member" : "--not-member");
    // Formats OLE days in the form ReadTime accepts. Seconds are dropped, so a start at 12:00:30
    // reaches the child as 12:00.
    auto time = [](double days) {
        return COleDateTime(days, COleDateTime::valid).Format("%Y-%m-%d %H%M");
    };
    if (options.run.contestStart)
        arguments.insert(arguments.end(), {"--start", time(*options.run.contestStart)});
    if (options.run.contestEnd)
        arguments.insert(arguments.end(), {"--end", time(*options.run.contestEnd)});
    return arguments;
}
