// The report files' writers when the file or its folder is not as expected:
// each either does its job or leaves the file exactly as it was, and says
// which.

#include "engine/text_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

const char kFile[] = "report.txt";
const char kOldText[] = "title\r\nfirst\r\nsecond\r\n";

void MakeReadOnly(const fs::path& path) {
    fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
}

struct RewriteCase {
    const char* name;
    std::function<void()> arrange;  // runs in a folder holding kFile with kOldText
    bool rewritten;                 // RewriteLines says the file holds the new lines
};

TEST(TextFile, RewriteEitherWritesTheLinesOrLeavesTheFileAsItWas) {
    const RewriteCase cases[] = {
        {"ordinary file", [] {}, true},
        // A folder in the temporary file's place stands for a folder the
        // operator may write the file in but not create files in.
        {"no temporary file can be created", [] { fs::create_directory("report.txt.tmp"); }, true},
        {"a leftover temporary file", [] { WriteWholeFile("report.txt.tmp", "old"); }, true},
        {"read-only file", [] { MakeReadOnly(kFile); }, false},
        {"read-only file, no temporary file either",
         [] {
             fs::create_directory("report.txt.tmp");
             MakeReadOnly(kFile);
         },
         false},
    };
    for (const RewriteCase& c : cases) {
        ScopedWorkingDirectory folder;
        WriteWholeFile(kFile, kOldText);
        c.arrange();
        const bool rewritten = RewriteLines(kFile, {"title", "second"});
        EXPECT_EQ(rewritten, c.rewritten) << c.name;
        EXPECT_EQ(ReadWholeFile(kFile), c.rewritten ? "title\r\nsecond\r\n" : kOldText) << c.name;
        EXPECT_FALSE(fs::is_regular_file("report.txt.tmp")) << c.name << ": temporary file left";
    }
}

TEST(TextFile, RewriteNeverCreatesAFile) {
    ScopedWorkingDirectory folder;
    fs::create_directory("report.txt.tmp");
    EXPECT_FALSE(RewriteLines(kFile, {"title"}));
    EXPECT_FALSE(fs::exists(kFile));
    fs::create_directory(kFile);
    EXPECT_FALSE(RewriteLines(kFile, {"title"}));
    EXPECT_TRUE(fs::is_directory(kFile));
}

TEST(TextFile, AReadOnlyFileIsNeitherAppendedToNorTruncatedNorReplaced) {
    ScopedWorkingDirectory folder;
    WriteWholeFile(kFile, kOldText);
    MakeReadOnly(kFile);
    EXPECT_FALSE(AppendLine(kFile, "third"));
    EXPECT_FALSE(WriteLines(kFile, {"title"}));
    EXPECT_EQ(WriteFileAtomically(kFile, "new"), "the old file is read-only");
    EXPECT_EQ(ReadWholeFile(kFile), kOldText);
    EXPECT_FALSE(fs::exists("report.txt.tmp"));
}

TEST(TextFile, AnAppendedLineNeverJoinsAnUnterminatedLastLine) {
    const struct {
        const char* before;
        const char* after;
    } cases[] = {
        {"", "new\r\n"},
        {"title\r\nlast", "title\r\nlast\r\nnew\r\n"},
        {"title\r\nlast\n", "title\r\nlast\nnew\r\n"},
        {"title\r\nlast\r\n", "title\r\nlast\r\nnew\r\n"},
        {"title\r\nlast\r", "title\r\nlast\r\r\nnew\r\n"},
    };
    for (const auto& c : cases) {
        ScopedWorkingDirectory folder;
        WriteWholeFile(kFile, c.before);
        EXPECT_TRUE(AppendLine(kFile, "new"));
        EXPECT_EQ(ReadWholeFile(kFile), c.after) << c.before;
        EXPECT_EQ(ReadLines(kFile)->back(), "new") << c.before;
    }
    ScopedWorkingDirectory folder;
    EXPECT_TRUE(AppendLine(kFile, "new")) << "a missing file is created";
    EXPECT_EQ(ReadWholeFile(kFile), "new\r\n");
    fs::remove(kFile);
    fs::create_directory(kFile);
    EXPECT_FALSE(AppendLine(kFile, "new")) << "a folder in the file's place";
}

}  // namespace
