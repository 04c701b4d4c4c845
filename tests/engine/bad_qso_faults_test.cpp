// The bad-QSO file when the operator or the system has been at it during the
// contest: title gone, file read-only, a folder in its place, nowhere to put a
// temporary file. No rejected QSO's line is lost, no deleted QSO's line stays
// when it could go, and the summary counts what the file holds.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "engine/bad_qso_file.h"
#include "engine/engine_fixture.h"
#include "support/rejected_qso.h"

namespace {

namespace fs = std::filesystem;

using BadQsoFaultsTest = EngineTest;

// Clears the write bits for owner, group and others alike.
void MakeReadOnly(const fs::path& path) {
    fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
}

// Looks only at the owner's write bit.
bool IsReadOnly(const fs::path& path) {
    return (fs::status(path).permissions() & fs::perms::owner_write) == fs::perms::none;
}

// The "Bad QSO" count of the summary GetResult0 makes.
int SummaryBadQsoCount(NativeApi& api) {
    // GetResult recomputes g_badQsoCount as it builds the summary, so the count is read right
    // after it, under g_stateLock.
    host::GetResult(api);
    std::lock_guard<std::mutex> hold(g_stateLock);
    return g_badQsoCount;
}

struct TitleCase {
    const char* name;
    // Leaves the file holding the lines of B, C and D after whatever the
    // operator did to the title.
    std::function<void(NativeApi&, const std::string& file)> arrange;
};

TEST_F(BadQsoFaultsTest, WithoutItsTitleTheFileLosesNoRejectedQso) {
    // Three rejected QSOs at minutes 1, 2 and 3; the ASSERT inside the lambda only ends the
    // lambda, not the test.
    const auto logBCD = [](NativeApi& api) {
        for (const host::Qso& qso : {host::RejectedAt("UA9BB", 1), host::RejectedAt("UA9CC", 2),
                                     host::RejectedAt("UA9DD", 3)})
            ASSERT_EQ(host::Add(api, qso), 0);
    };
    const TitleCase cases[] = {
        {"deleted during the contest, re-created by the next rejected QSO",
         [&](NativeApi& api, const std::string& file) {
             fs::remove(file);
             logBCD(api);
         }},
        {"title line deleted in an editor",
         [&](NativeApi& api, const std::string& file) {
             logBCD(api);
             const std::string text = ReadWholeFile(file);
             // Dropping everything up to and including the first CRLF removes the title, so the
             // file starts with B's line.
             WriteWholeFile(file, text.substr(text.find("\r\n") + 2));
         }},
        {"title's trailing blank stripped by an editor",
         [&](NativeApi& api, const std::string& file) {
             logBCD(api);
             const std::string text = ReadWholeFile(file);
             // Replaces the title with the same text without its trailing blank, which
             // IsBadQsoTitle still accepts.
             WriteWholeFile(file, "KVZ DIGI Contest UBN file" + text.substr(text.find("\r\n")));
         }},
    };
    for (const TitleCase& c : cases) {
        // Each case starts from a fresh file, because a reset normally rewrites the file.
        host::ResetStats(m_api, {});
        c.arrange(m_api, BadQsoFile());
        // D's line is appended whatever became of the title, and the count is 3, so no QSO line is
        // mistaken for the title.
        ASSERT_EQ(BadQsoLines().back(), host::RejectedLine("UA9DD", 3)) << c.name;
        ASSERT_EQ(SummaryBadQsoCount(m_api), 3) << c.name;

        // Removing C rewrites the file. In every case the result must begin with the full title,
        // and B's line must survive even where it sat first.
        EXPECT_EQ(host::Remove(m_api, host::RejectedAt("UA9CC", 2)), 1) << c.name;
        EXPECT_EQ(BadQsoLines(),
                  (std::vector<std::string>{kBadQsoTitle, host::RejectedLine("UA9BB", 1),
                                            host::RejectedLine("UA9DD", 3)}))
            << c.name << ": the first line is a QSO's, not the title";
        EXPECT_EQ(SummaryBadQsoCount(m_api), 2) << c.name;
    }
}

// The file is deleted after the reset, so B and C are written to a re-created file. Removing B
// must still take B's line out even when it sits first, leaving the title and C.
TEST_F(BadQsoFaultsTest, TheFirstLineGoesWhenItIsTheDeletedQsosOwn) {
    host::ResetStats(m_api, {});
    fs::remove(BadQsoFile());
    host::Add(m_api, host::RejectedAt("UA9BB", 1));
    host::Add(m_api, host::RejectedAt("UA9CC", 2));
    EXPECT_EQ(host::Remove(m_api, host::RejectedAt("UA9BB", 1)), 1);
    EXPECT_EQ(BadQsoLines(),
              (std::vector<std::string>{kBadQsoTitle, host::RejectedLine("UA9CC", 2)}));
    EXPECT_EQ(SummaryBadQsoCount(m_api), 1);
}

TEST_F(BadQsoFaultsTest, WithNowhereForATemporaryFileTheFileIsRewrittenInPlace) {
    host::ResetStats(m_api, {});
    host::Add(m_api, host::RejectedAt("UA9BB", 1));
    host::Add(m_api, host::RejectedAt("UA9CC", 2));
    // A folder where the temporary file would go: it cannot be created, as in
    // a folder the operator may change files in but not create them.
    fs::create_directory(BadQsoFile() + ".tmp");
    EXPECT_EQ(host::Remove(m_api, host::RejectedAt("UA9BB", 1)), 1);
    EXPECT_EQ(BadQsoLines(),
              (std::vector<std::string>{kBadQsoTitle, host::RejectedLine("UA9CC", 2)}));
    EXPECT_EQ(SummaryBadQsoCount(m_api), 1);
    EXPECT_TRUE(fs::is_empty(BadQsoFile() + ".tmp"));
}

TEST_F(BadQsoFaultsTest, InAFolderWithoutWritePermissionTheFileIsRewrittenInPlace) {
    // Root ignores a folder's missing write permission, so the temporary file could be created and
    // this path would not be tested.
    if (geteuid() == 0) {
        GTEST_SKIP() << "root creates files in any folder; the same path is taken by "
                        "WithNowhereForATemporaryFileTheFileIsRewrittenInPlace";
    }
    host::ResetStats(m_api, {});
    host::Add(m_api, host::RejectedAt("UA9BB", 1));
    host::Add(m_api, host::RejectedAt("UA9CC", 2));
    // Write permission on the working directory is taken away only around the removal. EXPECT
    // rather than ASSERT is used so the permission is always restored before the checks that
    // follow.
    fs::permissions(".", fs::perms::owner_write, fs::perm_options::remove);
    EXPECT_EQ(host::Remove(m_api, host::RejectedAt("UA9BB", 1)), 1);
    fs::permissions(".", fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(BadQsoLines(),
              (std::vector<std::string>{kBadQsoTitle, host::RejectedLine("UA9CC", 2)}));
    EXPECT_EQ(SummaryBadQsoCount(m_api), 1);
}

// Held open by another program, the file cannot be read for a while; under
// Wine that is the host's handle without sharing (file-faults), here a file
// the process may not read.
TEST_F(BadQsoFaultsTest, WhileTheFileCannotBeReadTheSummaryKeepsTheLastCount) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "root reads any file; the file-faults scenario holds the file open "
                        "with no sharing under Wine instead";
    }
    host::ResetStats(m_api, {});
    host::Add(m_api, host::RejectedAt("UA9BB", 1));
    host::Add(m_api, host::RejectedAt("UA9CC", 2));
    ASSERT_EQ(SummaryBadQsoCount(m_api), 2);
    const std::string file = BadQsoFile();
    const std::string before = ReadWholeFile(file);
    // With no permissions the file can be neither read nor written. Add and Remove still answer as
    // usual, but the file keeps its bytes and the summary keeps the last count it made.
    fs::permissions(file, fs::perms::none);
    EXPECT_EQ(host::Add(m_api, host::RejectedAt("UA9DD", 3)), 0);
    EXPECT_EQ(host::Remove(m_api, host::RejectedAt("UA9BB", 1)), 1);
    EXPECT_EQ(SummaryBadQsoCount(m_api), 2) << "not 0: the two lines are still in the file";
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(ReadWholeFile(file), before);
    EXPECT_EQ(SummaryBadQsoCount(m_api), 2);
}

TEST_F(BadQsoFaultsTest, AReadOnlyFileIsLeftAsItIs) {
    host::ResetStats(m_api, {});
    host::Add(m_api, host::RejectedAt("UA9BB", 1));
    // The second default QSO is a duplicate, so the file holds the title, B's line and the
    // duplicate's line.
    host::Add(m_api, host::Qso{});
    host::Add(m_api, host::Qso{});  // a duplicate
    const std::string file = BadQsoFile();
    MakeReadOnly(file);
    const std::string protectedText = ReadWholeFile(file);
    ASSERT_EQ(BadQsoLines().size(), 3u);

    // With the file read-only, rejections and duplicates are still judged and logged as before,
    // but the file's bytes never change.
    EXPECT_EQ(host::Add(m_api, host::RejectedAt("UA9CC", 2)), 0) << "rejected as before";
    EXPECT_EQ(host::Add(m_api, host::Qso{}), 1) << "a duplicate is still logged";
    EXPECT_EQ(Log().size(), 3u);
    EXPECT_EQ(host::Remove(m_api, host::RejectedAt("UA9BB", 1)), 1);
    EXPECT_EQ(host::Remove(m_api, host::Qso{}), 1);
    EXPECT_EQ(Log().size(), 2u) << "the log follows the operator";
    EXPECT_EQ(ReadWholeFile(file), protectedText);
    EXPECT_EQ(SummaryBadQsoCount(m_api), 1) << "UA9BB's line is still in the file";

    // Even a reset reports success yet leaves the read-only file untouched, keeps it read-only,
    // and leaves no temporary file behind.
    EXPECT_EQ(host::ResetStats(m_api, {}), 1);
    EXPECT_EQ(ReadWholeFile(file), protectedText) << "not even a reset truncates it";
    EXPECT_TRUE(IsReadOnly(file));
    EXPECT_FALSE(fs::exists(file + ".tmp"));
}

// With a directory where the file should be, only the log changes: the directory stays empty, no
// temporary file appears, and the summary counts 0.
TEST_F(BadQsoFaultsTest, AFolderInTheFilesPlaceChangesNothingButTheLog) {
    host::ResetStats(m_api, {});
    const std::string file = BadQsoFile();
    fs::remove(file);
    fs::create_directory(file);
    EXPECT_EQ(host::Add(m_api, host::RejectedAt("UA9BB", 1)), 0);
    EXPECT_EQ(host::Add(m_api, host::Qso{}), 1);
    EXPECT_EQ(host::Add(m_api, host::Qso{}), 1);
    EXPECT_EQ(host::Remove(m_api, host::Qso{}), 1);
    EXPECT_EQ(host::Remove(m_api, host::RejectedAt("UA9BB", 1)), 1);
    EXPECT_EQ(Log().size(), 1u);
    EXPECT_EQ(SummaryBadQsoCount(m_api), 0);
    EXPECT_TRUE(fs::is_directory(file));
    EXPECT_TRUE(fs::is_empty(file));
    EXPECT_FALSE(fs::exists(file + ".tmp"));
}

TEST_F(BadQsoFaultsTest, ALineAppendedAfterAnEditedLastLineStaysALineOfItsOwn) {
    host::ResetStats(m_api, {});
    host::Add(m_api, host::RejectedAt("UA9BB", 1));
    std::string text = ReadWholeFile(BadQsoFile());
    // Cutting the last two bytes removes the final CRLF, so the next append must start a new line
    // first rather than join C's line onto B's.
    text.resize(text.size() - 2);  // the editor saved the last line without its line end
    WriteWholeFile(BadQsoFile(), text);
    host::Add(m_api, host::RejectedAt("UA9CC", 2));
    EXPECT_EQ(BadQsoLines(), (std::vector<std::string>{kBadQsoTitle, host::RejectedLine("UA9BB", 1),
                                                       host::RejectedLine("UA9CC", 2)}));
    EXPECT_EQ(SummaryBadQsoCount(m_api), 2);
    // Removing B must find its line even though that line was once unterminated, and leave only
    // the title and C.
    host::Remove(m_api, host::RejectedAt("UA9BB", 1));
    EXPECT_EQ(BadQsoLines(),
              (std::vector<std::string>{kBadQsoTitle, host::RejectedLine("UA9CC", 2)}));
}

}  // namespace
