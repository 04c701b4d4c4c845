#pragma once
// Whole expected outputs kept as files beside the tests, read and compared
// byte for byte, so a reviewer reads them as a contester would see them.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

// Where the golden file lives: `name` is its path under tests/, such as
// "reports/golden/empty_log.txt".
std::filesystem::path GoldenPath(const std::string& name);

// The exact bytes of the golden file; fails the test, naming the file, when
// it cannot be read.
std::string ReadGoldenFile(const std::string& name);

// Whether `actual` is byte for byte the golden file; a mismatch names the file
// and shows where the texts part and a line diff with CR, LF and tabs made
// visible. With STATS_UPDATE_GOLDEN=1 in the environment the file is written
// with `actual` instead, for a deliberate change of the expected output.
::testing::AssertionResult MatchesGolden(const std::string& name, const std::string& actual);
