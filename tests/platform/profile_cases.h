/*
 * Holds a table of settings-file scenarios and one runner that plays them. Each ProfileCase says
 * how to prepare the working directory (a Plugins folder, an initial file with given bytes, a
 * read-only file, or a folder where the file belongs), then lists ProfileSteps that run in order
 * through platform::WriteProfileText and platform::ReadProfileText. RunProfileCase sets up the
 * directory, runs the steps and compares each answer. It then checks the folder, the file's bytes
 * and that no ".tmp" file is left. It returns one text line per mismatch instead of failing, so
 * any harness can report the lines.
 */
#pragma once
// Settings-file cases that the Linux stand-in and the real Windows functions
// must answer alike. The native unit tests run them against the stand-in, the
// host simulator under Wine against the system; each run starts in an empty
// current directory.

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/platform.h"

// One call against the settings file. A write's boolean result becomes "1" or "0", so reads and
// writes compare against expected in the same way. bufferSize matters only for reads: in
// buffer_size_cuts a 150-character value read with size 50 is expected as 49 characters, and with
// size 1 as "".
struct ProfileStep {
    bool write = false;
    std::string section;
    std::string key;
    std::string text;  // value to write, or the default of a read
    std::size_t bufferSize = 100;
    std::string expected;  // what a read gives; "1" or "0" for a write's success
};

// Cases are brace-initialised by position, so the member order is part of the table's format. Only
// the cases that need them spell out the trailing readOnly and folderInPlace flags; the others
// keep the defaults. expectedFile is ignored unless checkFile is set.
struct ProfileCase {
    std::string name;
    bool pluginsFolder = true;  // create "Plugins" first
    bool hasInitialFile = false;
    std::string initialFile;
    std::vector<ProfileStep> steps;
    bool checkFile = false;
    std::string expectedFile;    // bytes of the file afterwards
    bool readOnly = false;       // the initial file is made read-only
    bool folderInPlace = false;  // a folder stands where the file would be
};

// Backslash-separated, as the platform functions receive it. RunProfileCase prepares and inspects
// the same file as Plugins/KVZ-DIGI.ini through std::filesystem, so both spellings must name one
// file.
inline const std::string kProfileIni = "Plugins\\KVZ-DIGI.ini";

// The default travels in ProfileStep::text. missing_file_gives_default expects the default "abc
// " back as "abc", so trailing blanks of a default are not part of the answer.
inline ProfileStep ReadStep(const std::string& section, const std::string& key,
                            const std::string& fallback, std::size_t size,
                            const std::string& expected) {
    return {false, section, key, fallback, size, expected};
}

// A write never uses bufferSize, so it is 0. Passing succeeds = false makes the step expect "0".
inline ProfileStep WriteStep(const std::string& section, const std::string& key,
                             const std::string& value, bool succeeds = true) {
    return {true, section, key, value, 0, succeeds ? "1" : "0"};
}

// A settings file with the keys an operator's session leaves: membership,
// header values, window positions.
inline const char kEveryKindOfKey[] =
    "[Settings]\r\nsetup_KVZ=1\r\nName=Anna Ivanova\r\nSetup_x=120\r\nSetup_y=80\r\n"
    "Claimed=1234\r\n";

// Junk an editor or a crash can leave, around keys that are still good, and a
// number far beyond the range of int.
inline const char kGarbage[] =
    "#!~ not a section\r\n[Settings]\r\nno equals sign here\r\n\xC0\xFF\x01junk\r\n"
    "Mode=RTTY\r\nClaimed=12345678901234567890\r\n";

// A value of 1 << 20 (1,048,576) characters comes before an ordinary key, so a reader must get
// past the long line to find Mode. The case calls it twice, once for the initial file and once as
// the base of the expected bytes.
inline std::string MegabyteFile() {
    return "[Settings]\r\nSoapBox=" + std::string(1 << 20, 'x') + "\r\nMode=RTTY\r\n";
}

// Built on the first call as a function-local static and returned by reference, so every caller
// sees one vector. The names also serve as parameterised test names, so each must be unique and
// use only letters, digits and underscores.
inline const std::vector<ProfileCase>& ProfileCases() {
    static const std::vector<ProfileCase> cases = {
        {"missing_file_gives_default",
         true,
         false,
         "",
         {ReadStep("Settings", "Start", "", 100, ""), ReadStep("Settings", "Start", "7", 100, "7"),
          ReadStep("Settings", "Start", "abc   ", 100, "abc")},
         false,
         ""},
        {"first_write_creates_file_and_section",
         true,
         false,
         "",
         {WriteStep("Settings", "Start", "1"), ReadStep("Settings", "Start", "", 100, "1")},
         true,
         "[Settings]\r\nStart=1\r\n"},
        {"lookup_ignores_case",
         true,
         true,
         "[settings]\nSETUP_kvz = 1 \n",
         {ReadStep("Settings", "setup_KVZ", "", 100, "1"),
          ReadStep("SETTINGS", "Setup_Kvz", "", 100, "1"),
          ReadStep("Other", "setup_KVZ", "d", 100, "d")},
         false,
         ""},
        {"rewrite_in_place_and_append_key",
         true,
         true,
         "[Settings]\r\nMode=RTTY\r\nStart=1\r\n[Other]\r\nStart=9\r\n",
         {WriteStep("SETTINGS", "start", "0"), WriteStep("Settings", "DXCC", "1"),
          ReadStep("Other", "Start", "", 100, "9"), ReadStep("Settings", "Start", "", 100, "0")},
         true,
         "[Settings]\r\nMode=RTTY\r\nStart=0\r\nDXCC=1\r\n[Other]\r\nStart=9\r\n"},
        {"new_section_goes_last",
         true,
         true,
         "[Other]\r\nA=1\r\n",
         {WriteStep("Settings", "Claimed", "1234")},
         true,
         "[Other]\r\nA=1\r\n[Settings]\r\nClaimed=1234\r\n"},
        {"buffer_size_cuts",
         true,
         false,
         "",
         {WriteStep("Settings", "SOAPBOX", std::string(150, 'x')),
          ReadStep("Settings", "SOAPBOX", "", 100, std::string(99, 'x')),
          ReadStep("Settings", "SOAPBOX", "", 50, std::string(49, 'x')),
          ReadStep("Settings", "SOAPBOX", "", 1, ""),
          ReadStep("Settings", "missing", std::string(120, 'd'), 100, std::string(99, 'd'))},
         false,
         ""},
        {"matching_quotes_stripped",
         true,
         true,
         "[Settings]\nA=\"quoted\"\nB='x'\nC=\"open\nD=\n",
         {ReadStep("Settings", "A", "", 100, "quoted"), ReadStep("Settings", "B", "", 100, "x"),
          ReadStep("Settings", "C", "", 100, "\"open"),
          ReadStep("Settings", "D", "default", 100, "")},
         false,
         ""},
        {"encoded_line_ends_round_trip",
         true,
         false,
         "",
         {WriteStep("Settings", "SOAPBOX", "one<CR><LF>two"),
          ReadStep("Settings", "SOAPBOX", "", 100, "one<CR><LF>two")},
         true,
         "[Settings]\r\nSOAPBOX=one<CR><LF>two\r\n"},
        {"missing_folder_is_not_created",
         false,
         false,
         "",
         {WriteStep("Settings", "Start", "1", false), ReadStep("Settings", "Start", "0", 100, "0")},
         false,
         ""},
        // A file that cannot be written fails the write and keeps every key.
        {"read_only_file_is_left_alone",
         true,
         true,
         kEveryKindOfKey,
         {WriteStep("Settings", "Claimed", "99", false), WriteStep("Settings", "New", "1", false),
          ReadStep("Settings", "Claimed", "", 100, "1234"),
          ReadStep("Settings", "setup_KVZ", "", 100, "1")},
         true,
         kEveryKindOfKey,
         true,
         false},
        {"folder_in_the_files_place",
         true,
         false,
         "",
         {WriteStep("Settings", "Start", "1", false), ReadStep("Settings", "Start", "7", 100, "7")},
         false,
         "",
         false,
         true},
        // Lines that are neither sections nor entries stay where they are.
        {"garbage_lines_survive_a_write",
         true,
         true,
         kGarbage,
         {ReadStep("Settings", "Mode", "", 100, "RTTY"),
          ReadStep("Settings", "Claimed", "", 100, "12345678901234567890"),
          WriteStep("Settings", "Start", "1"), ReadStep("Settings", "Start", "", 100, "1")},
         true,
         std::string(kGarbage) + "Start=1\r\n"},
        {"megabyte_line",
         true,
         true,
         MegabyteFile(),
         {ReadStep("Settings", "Mode", "", 100, "RTTY"),
          ReadStep("Settings", "SoapBox", "", 100, std::string(99, 'x')),
          WriteStep("Settings", "Start", "1")},
         true,
         MegabyteFile() + "Start=1\r\n"},
    };
    return cases;
}

// Runs one case in the current directory; returns what differed, one line each.
inline std::vector<std::string> RunProfileCase(const ProfileCase& c) {
    namespace fs = std::filesystem;
    // Mismatches are collected rather than asserted, so every step still runs after an earlier one
    // has gone wrong.
    std::vector<std::string> differences;
    const fs::path file = fs::path("Plugins") / "KVZ-DIGI.ini";
    // When pluginsFolder is false, the write must fail and the folder must still be absent after
    // the steps.
    if (c.pluginsFolder) {
        fs::create_directory("Plugins");
    }
    if (c.hasInitialFile) {
        // Binary mode keeps "\r\n" and "\n" exactly as the case gives them. The stream is a
        // temporary, so it is closed before the permission change and the steps.
        std::ofstream(file, std::ios::binary) << c.initialFile;
    }
    const fs::perms writable =
        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    // Removes every write bit. The same bits are added back only at the end, after the file's
    // bytes have been checked.
    if (c.readOnly) {
        fs::permissions(file, writable, fs::perm_options::remove);
    }
    if (c.folderInPlace) {
        // No case sets this together with hasInitialFile, so the folder is created where no file
        // exists.
        fs::create_directory(file);
    }
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
        const ProfileStep& step = c.steps[i];
        // A read passes text as its default and bufferSize as the buffer length; both kinds of
        // call use the backslash path kProfileIni.
        std::string got =
            step.write
                ? (platform::WriteProfileText(kProfileIni, step.section, step.key, step.text) ? "1"
                                                                                              : "0")
                : platform::ReadProfileText(kProfileIni, step.section, step.key, step.text,
                                            step.bufferSize);
        if (got != step.expected) {
            // Steps are numbered from 1 in the message: the second step of a case reports "step
            // 2".
            differences.push_back("step " + std::to_string(i + 1) + ": got \"" + got +
                                  "\", expected \"" + step.expected + "\"");
        }
    }
    // A write must not create a missing parent folder.
    if (!c.pluginsFolder && fs::exists("Plugins")) {
        differences.push_back("the Plugins folder was created");
    }
    if (c.checkFile) {
        std::ostringstream bytes;
        // Streams the whole file through its buffer and compares it with expectedFile byte for
        // byte, line endings included.
        bytes << std::ifstream(file, std::ios::binary).rdbuf();
        if (bytes.str() != c.expectedFile) {
            // Only the first 200 bytes are quoted, so the megabyte case still gives a readable
            // message.
            differences.push_back("file holds \"" + bytes.str().substr(0, 200) + "\"");
        }
    }
    // The error_code overloads stop these checks from throwing when a path is missing or cannot be
    // examined.
    std::error_code ignored;
    if (c.folderInPlace && !fs::is_directory(file, ignored)) {
        differences.push_back("the folder in the file's place is gone");
    }
    // Every case, passing or failing, must leave no Plugins/KVZ-DIGI.ini.tmp behind.
    if (fs::exists(file.string() + ".tmp", ignored)) {
        differences.push_back("a temporary file was left beside the file");
    }
    if (c.readOnly) {
        // Restores the write bits removed at setup, after all checks have seen the file read-only.
        fs::permissions(file, writable, fs::perm_options::add, ignored);
    }
    return differences;
}
