#include "ui/ui_windows.h"

#include <gtest/gtest.h>

#include <mutex>

#include "engine/contest_state.h"

namespace {

// No window of the UI thread exists in the Linux build, so the pointers still
// hold their load-time values.
TEST(UiWindows, StartWithLoadTimeValues) {
    std::lock_guard<std::mutex> hold(g_stateLock);
    EXPECT_EQ(g_setup, nullptr);
    EXPECT_EQ(g_statsWindow, nullptr);
    EXPECT_EQ(g_dxccWindow, nullptr);
}

}  // namespace
