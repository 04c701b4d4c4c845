// The plug-in's files when the operator, another program or the system has
// been at them during the contest: the bad-QSO file without its title,
// read-only, held open with no sharing, a folder in its place, nowhere for a
// temporary file beside it; the host's INI file missing, unreadable or
// without its key; the settings file read-only, held open, a folder or full of
// junk. Every answer stays right and nothing already written is lost.

#include <windows.h>

#include <string>

#include "checks.h"
#include "file_bytes.h"
#include "plugin_loader.h"
#include "scenario_folder.h"
#include "scenarios/scenarios.h"
#include "support/host_calls.h"
#include "support/rejected_qso.h"

namespace {

const char kBadQsoFile[] = "BadQSO_StatsKVZDIGI_14_11_2018.txt";
const char kTitle[] = "KVZ DIGI Contest UBN file \r\n";

std::string LineOf(const char* call, int minute) {
    return host::RejectedLine(call, minute) + "\r\n";
}

// A reset that opens no Setup window: finding "Start" 1, it only turns it back.
void QuietReset(LoadedPlugin& plugin, const std::string& what, const char* hostFolder = "") {
    WriteSettingHere("Start", "1");
    host::Reset reset;
    reset.hostFolder = hostFolder;
    CheckEqual(host::ResetStats(plugin.Api(), reset), 1, what + ": ResetStats0 answers 1");
}

// The number after `label` in the plain summary GetResult0 returns; -1 when
// the summary has no such line.
int SummaryCount(LoadedPlugin& plugin, const std::string& label) {
    const std::string summary = host::GetResult(plugin.Api());
    const std::size_t at = summary.find("\r\n" + label + "\t ");
    if (at == std::string::npos)
        return -1;
    return std::atoi(summary.c_str() + at + label.size() + 4);
}

void AddExpecting(LoadedPlugin& plugin, const host::Qso& qso, int expected,
                  const std::string& what) {
    CheckEqual(host::Add(plugin.Api(), qso), expected, what + ": AddData0 answers");
}

void RemoveQso(LoadedPlugin& plugin, const host::Qso& qso, const std::string& what) {
    CheckEqual(host::Remove(plugin.Api(), qso), 1, what + ": RemoveData0 answers 1");
}

// Deleted during the contest, the next rejected QSO re-creates the file
// without a title; a removal then keeps every other QSO's line.
void TitleLost(LoadedPlugin& plugin) {
    ScenarioFolder folder("faults-title");
    const std::string what = "no title";
    QuietReset(plugin, what);
    DeleteFileA(kBadQsoFile);
    AddExpecting(plugin, host::RejectedAt("UA9BB", 1), 0, what);
    AddExpecting(plugin, host::RejectedAt("UA9CC", 2), 0, what);
    AddExpecting(plugin, host::RejectedAt("UA9DD", 3), 0, what);
    RemoveQso(plugin, host::RejectedAt("UA9CC", 2), what);
    CheckEqual(ReadFileBytes(kBadQsoFile), kTitle + LineOf("UA9BB", 1) + LineOf("UA9DD", 3),
               what + ": the title comes back, UA9BB's first line stays, UA9CC's goes");
    CheckEqual(SummaryCount(plugin, "Bad QSO"), 2, what + ": the summary counts 2 bad QSOs");
    RemoveQso(plugin, host::RejectedAt("UA9BB", 1), what);
    CheckEqual(ReadFileBytes(kBadQsoFile), kTitle + LineOf("UA9DD", 3),
               what + ": UA9BB's line goes when its QSO is deleted");
}

void ReadOnlyBadQsoFile(LoadedPlugin& plugin) {
    ScenarioFolder folder("faults-read-only");
    const std::string what = "read-only bad-QSO file";
    QuietReset(plugin, what);
    AddExpecting(plugin, host::RejectedAt("UA9BB", 1), 0, what);
    AddExpecting(plugin, host::Qso{}, 1, what);
    AddExpecting(plugin, host::Qso{}, 1, what + " (a duplicate)");
    Check(SetFileAttributesA(kBadQsoFile, FILE_ATTRIBUTE_READONLY) != 0,
          what + ": the operator set the attribute");
    const std::string protectedText = ReadFileBytes(kBadQsoFile);

    AddExpecting(plugin, host::RejectedAt("UA9CC", 2), 0, what + ", rejected QSO");
    AddExpecting(plugin, host::Qso{}, 1, what + ", another duplicate");
    RemoveQso(plugin, host::RejectedAt("UA9BB", 1), what);
    RemoveQso(plugin, host::Qso{}, what);
    CheckEqual(ReadFileBytes(kBadQsoFile), protectedText,
               what + ": neither appended to nor rewritten");
    CheckEqual(SummaryCount(plugin, "Bad QSO"), 1, what + ": the summary counts the file's line");
    // The first of the three equal QSOs went, the two duplicates stay.
    CheckEqual(SummaryCount(plugin, "Dupe"), 2, what + ": the log's own duplicate count");
    QuietReset(plugin, what);
    CheckEqual(ReadFileBytes(kBadQsoFile), protectedText, what + ": not even a reset truncates it");
    Check((GetFileAttributesA(kBadQsoFile) & FILE_ATTRIBUTE_READONLY) != 0,
          what + ": still read-only");
    Check(!FileExists(std::string(kBadQsoFile) + ".tmp"), what + ": no temporary file left");
    SetFileAttributesA(kBadQsoFile, FILE_ATTRIBUTE_NORMAL);
}

// The host (or an editor) holds the file open and lets nobody else in.
void LockedBadQsoFile(LoadedPlugin& plugin) {
    ScenarioFolder folder("faults-locked");
    const std::string what = "bad-QSO file held open with no sharing";
    QuietReset(plugin, what);
    AddExpecting(plugin, host::RejectedAt("UA9BB", 1), 0, what);
    CheckEqual(SummaryCount(plugin, "Bad QSO"), 1, what + ": counted before");
    const std::string before = ReadFileBytes(kBadQsoFile);
    HANDLE holder = CreateFileA(kBadQsoFile, GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    Check(holder != INVALID_HANDLE_VALUE, what + ": held");
    AddExpecting(plugin, host::RejectedAt("UA9CC", 2), 0, what);
    AddExpecting(plugin, host::Qso{}, 1, what);
    RemoveQso(plugin, host::RejectedAt("UA9BB", 1), what);
    CheckEqual(SummaryCount(plugin, "Bad QSO"), 1,
               what + ": the summary keeps the last count, the line is still there");
    CloseHandle(holder);
    CheckEqual(ReadFileBytes(kBadQsoFile), before, what + ": the file is as it was");
    CheckEqual(SummaryCount(plugin, "Bad QSO"), 1, what + ": once let go, counted again");
    Check(!FileExists(std::string(kBadQsoFile) + ".tmp"), what + ": no temporary file left");
}

// A folder in the temporary file's place: it cannot be created, as in a
// folder where the operator may change files but not create them.
void NoTemporaryFile(LoadedPlugin& plugin) {
    ScenarioFolder folder("faults-no-temporary");
    const std::string what = "no temporary file possible";
    QuietReset(plugin, what);
    AddExpecting(plugin, host::RejectedAt("UA9BB", 1), 0, what);
    AddExpecting(plugin, host::RejectedAt("UA9CC", 2), 0, what);
    const std::string temporary = std::string(kBadQsoFile) + ".tmp";
    CreateDirectoryA(temporary.c_str(), nullptr);
    RemoveQso(plugin, host::RejectedAt("UA9BB", 1), what);
    CheckEqual(ReadFileBytes(kBadQsoFile), kTitle + LineOf("UA9CC", 2),
               what + ": the file is rewritten in place");
    CheckEqual(SummaryCount(plugin, "Bad QSO"), 1, what + ": the summary agrees with the file");
    Check(RemoveDirectoryA(temporary.c_str()) != 0, what + ": the folder in the way is untouched");
}

void FolderInBadQsoFilesPlace(LoadedPlugin& plugin) {
    ScenarioFolder folder("faults-folder");
    const std::string what = "a folder named as the bad-QSO file";
    QuietReset(plugin, what);
    DeleteFileA(kBadQsoFile);
    CreateDirectoryA(kBadQsoFile, nullptr);
    AddExpecting(plugin, host::RejectedAt("UA9BB", 1), 0, what);
    AddExpecting(plugin, host::Qso{}, 1, what);
    AddExpecting(plugin, host::Qso{}, 1, what + " (a duplicate)");
    RemoveQso(plugin, host::RejectedAt("UA9BB", 1), what);
    CheckEqual(SummaryCount(plugin, "Bad QSO"), 0, what + ": nothing to count");
    CheckEqual(SummaryCount(plugin, "Dupe"), 1, what + ": the duplicate is counted from the log");
    Check(RemoveDirectoryA(kBadQsoFile) != 0, what + ": still an empty folder");
}

// The host's INI file gives its version at each reset; 2.20 answers 1 rather
// than 4 for a band that cannot be checked.
void HostIniFaults(LoadedPlugin& plugin) {
    ScenarioFolder folder("faults-host-ini");
    const std::string hostFolder = folder.Path();
    const auto answerFor160m = [&plugin] {
        return host::CheckCall(plugin.Api(), host::Typed("DL3CC", "DL", "160m"));
    };
    WriteFileBytes("Zolt2.ini", "[Zolt]\r\nZolt=2.20\r\n");
    QuietReset(plugin, "Zolt2.ini of 2.20", hostFolder.c_str());
    CheckEqual(answerFor160m(), 1, "Zolt2.ini of 2.20: answers 1");

    WriteFileBytes("Zolt2.ini", "[Zolt]\r\nPath=C:\\Zolt\r\n");
    QuietReset(plugin, "Zolt2.ini without the key", hostFolder.c_str());
    CheckEqual(answerFor160m(), 1, "Zolt2.ini without the key: the version read before stands");

    WriteFileBytes("Zolt2.ini", "[Zolt]\r\nZolt=2.21\r\n");
    HANDLE holder = CreateFileA("Zolt2.ini", GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    Check(holder != INVALID_HANDLE_VALUE, "Zolt2.ini held open with no sharing");
    QuietReset(plugin, "Zolt2.ini unreadable", hostFolder.c_str());
    CheckEqual(answerFor160m(), 1, "Zolt2.ini unreadable: the version read before stands");
    CloseHandle(holder);

    DeleteFileA("Zolt2.ini");
    QuietReset(plugin, "Zolt2.ini missing", hostFolder.c_str());
    CheckEqual(answerFor160m(), 4, "Zolt2.ini missing: an unknown host answers 4");
}

// After a reset and a QSO, GetResult0 writes the claimed score; a settings
// file that cannot take it stays as it was, and the answers do not change.
void SettingsFaults(LoadedPlugin& plugin) {
    ScenarioFolder folder("faults-settings");
    const std::string settings = SettingsFileHere();
    QuietReset(plugin, "settings");
    AddExpecting(plugin, host::Qso{}, 1, "settings");
    WriteSettingHere("Name", "Anna Ivanova");
    WriteSettingHere("Claimed", "7");
    const std::string before = ReadFileBytes(settings);

    Check(SetFileAttributesA(settings.c_str(), FILE_ATTRIBUTE_READONLY) != 0,
          "settings made read-only");
    CheckEqual(SummaryCount(plugin, "Total"), 1, "read-only settings: the summary");
    CheckEqual(ReadFileBytes(settings), before, "read-only settings: the file is as it was");
    SetFileAttributesA(settings.c_str(), FILE_ATTRIBUTE_NORMAL);

    HANDLE holder = CreateFileA(settings.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    Check(holder != INVALID_HANDLE_VALUE, "settings held open with no sharing");
    CheckEqual(SummaryCount(plugin, "Total"), 1, "settings held open: the summary");
    CloseHandle(holder);
    CheckEqual(ReadFileBytes(settings), before, "settings held open: the file is as it was");

    const std::string junk =
        "#!~ not a section\r\n[Settings]\r\nno equals sign here\r\nStart=1\r\nName=Anna\r\n";
    WriteFileBytes(settings, junk);
    QuietReset(plugin, "settings with junk lines");
    AddExpecting(plugin, host::Qso{}, 1, "settings with junk lines");
    CheckEqual(SummaryCount(plugin, "Total"), 1, "settings with junk lines: the summary");
    const std::string after = ReadFileBytes(settings);
    Check(after.find("no equals sign here\r\n") != std::string::npos &&
              after.find("Name=Anna\r\n") != std::string::npos,
          "settings with junk lines: junk and keys kept");
    CheckEqual(ReadSettingHere("Claimed"), "2", "settings with junk lines: the score claimed");

    DeleteFileA(settings.c_str());
    CreateDirectoryA(settings.c_str(), nullptr);
    CheckEqual(SummaryCount(plugin, "Total"), 1, "a folder named as the settings file: summary");
    AddExpecting(plugin, host::RejectedAt("UA9BB", 1), 0, "a folder named as the settings file");
    Check(!FileExists(settings + ".tmp"), "a folder named as the settings file: no .tmp");
    Check(RemoveDirectoryA(settings.c_str()) != 0,
          "a folder named as the settings file: still an empty folder");
}

}  // namespace

void RunFileFaults(LoadedPlugin& plugin) {
    TitleLost(plugin);
    ReadOnlyBadQsoFile(plugin);
    LockedBadQsoFile(plugin);
    NoTemporaryFile(plugin);
    FolderInBadQsoFilesPlace(plugin);
    HostIniFaults(plugin);
    SettingsFaults(plugin);
}
