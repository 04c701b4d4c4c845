/*
 * Tests TakeStatsPicture, which copies the statistics window's inputs from the shared contest
 * state: entered call, band, mode, and either the sorted multiplier keys for that band and mode or
 * the per-band rows. The fixture writes the globals under g_stateLock and reads lists back through
 * MultiplierListIndex. An empty call gives the list view and an entered call gives the row view.
 */
#include "windows/stats_view_state.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/contest_state.h"
#include "engine/engine_fixture.h"

namespace {

class TakeStatsPictureTest : public EngineTest {
protected:
    // A list on every band and mode, each telling where it is.
    static void FillMultipliers() {
        std::lock_guard<std::mutex> hold(g_stateLock);
        for (std::size_t list = 0; list < g_multipliers.size(); ++list) {
            // Each list gets its own index as its third key, so the results show which list was
            // taken. Band 3 mode 1 gives "7", band 3 mode 0 gives "6" and band 2 mode 0 gives "4",
            // which fits band*2+mode.
            g_multipliers[list] = {"SP", "DL", std::to_string(list), "OK"};
        }
    }

    static void Show(const std::string& call, int band, int mode) {
        std::lock_guard<std::mutex> hold(g_stateLock);
        g_enteredCall = call;
        g_currentBand = band;
        g_currentMode = mode;
    }

    static StringList Multipliers(int band, int mode) {
        std::lock_guard<std::mutex> hold(g_stateLock);
        return g_multipliers[MultiplierListIndex(band, mode)];
    }
};

// The stored list is sorted in place, not just the copy; the neighbouring list keeps its order.
// The rows in the picture stay empty.
TEST_F(TakeStatsPictureTest, ListViewSortsTheBandAndModeListInPlace) {
    FillMultipliers();
    Show("", 3, 1);
    const StatsPicture picture = TakeStatsPicture();
    EXPECT_EQ(picture.call, "");
    EXPECT_EQ(picture.band, 3);
    EXPECT_EQ(picture.mode, 1);
    const StringList sorted = {"7", "DL", "OK", "SP"};
    EXPECT_EQ(picture.keys, sorted);
    EXPECT_EQ(Multipliers(3, 1), sorted);
    EXPECT_EQ(Multipliers(3, 0), (StringList{"SP", "DL", "6", "OK"})) << "other lists untouched";
    for (const StringList& row : picture.rows) {
        EXPECT_TRUE(row.empty());
    }
}

// With a call entered, the rows are copied unchanged, the keys stay empty and the multiplier list
// is left unsorted.
TEST_F(TakeStatsPictureTest, CallViewCopiesTheRows) {
    FillMultipliers();
    {
        std::lock_guard<std::mutex> hold(g_stateLock);
        for (std::size_t row = 0; row < g_bandRows.size(); ++row) {
            g_bandRows[row] = {"row" + std::to_string(row), "10:05", "   -", "001", "   -"};
        }
    }
    Show("UA3ABC", 2, 0);
    const StatsPicture picture = TakeStatsPicture();
    EXPECT_EQ(picture.call, "UA3ABC");
    EXPECT_EQ(picture.band, 2);
    EXPECT_EQ(picture.mode, 0);
    {
        std::lock_guard<std::mutex> hold(g_stateLock);
        EXPECT_EQ(picture.rows, g_bandRows);
    }
    EXPECT_EQ(picture.rows[5][0], "row5");
    EXPECT_TRUE(picture.keys.empty());
    EXPECT_EQ(Multipliers(2, 0), (StringList{"SP", "DL", "4", "OK"})) << "not sorted";
}

TEST_F(TakeStatsPictureTest, NoKeysUntilBandAndModeAreKnown) {
    FillMultipliers();
    // A band or mode of -1 yields no keys, while the picture still reports the values as given.
    for (const auto& [band, mode] : {std::pair{-1, 0}, std::pair{-1, -1}, std::pair{2, -1}}) {
        Show("", band, mode);
        const StatsPicture picture = TakeStatsPicture();
        EXPECT_EQ(picture.band, band);
        EXPECT_EQ(picture.mode, mode);
        EXPECT_TRUE(picture.keys.empty()) << band << ' ' << mode;
    }
}

TEST_F(TakeStatsPictureTest, ModuleResetForgetsTheView) {
    Show("UA3ABC", 2, 0);
    {
        std::lock_guard<std::mutex> hold(g_stateLock);
        // ResetModuleState is called with the lock held, and afterwards the call is empty and band
        // and mode are both -1.
        ResetModuleState();
    }
    const StatsPicture picture = TakeStatsPicture();
    EXPECT_EQ(picture.call, "");
    EXPECT_EQ(picture.band, -1);
    EXPECT_EQ(picture.mode, -1);
}

}  // namespace
