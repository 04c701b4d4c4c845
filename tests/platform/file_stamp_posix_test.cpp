// StampOfFile tells a file's states apart by size and write time, and gives
// nothing for a file that is not there.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "platform/platform.h"
#include "support/temp_dir.h"

namespace {

TEST(FileStampTest, FollowsSizeAndWriteTime) {
    ScopedWorkingDirectory folder;
    EXPECT_FALSE(platform::StampOfFile("report.txt"));

    std::ofstream("report.txt", std::ios::binary) << "title\r\n";
    const std::optional<platform::FileStamp> written = platform::StampOfFile("report.txt");
    ASSERT_TRUE(written);
    EXPECT_EQ(written->size, 7u);
    EXPECT_EQ(platform::StampOfFile("report.txt"), written) << "looking changes nothing";

    std::filesystem::last_write_time(
        "report.txt", std::filesystem::last_write_time("report.txt") + std::chrono::seconds(1));
    const std::optional<platform::FileStamp> touched = platform::StampOfFile("report.txt");
    ASSERT_TRUE(touched);
    EXPECT_EQ(touched->size, 7u);
    EXPECT_NE(touched->writeTime, written->writeTime);

    std::ofstream("report.txt", std::ios::binary | std::ios::app) << "line\r\n";
    EXPECT_EQ(platform::StampOfFile("report.txt")->size, 13u);
}

}  // namespace
