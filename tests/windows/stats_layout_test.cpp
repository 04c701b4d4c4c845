/*
 * Tests the statistics window's layout helpers: byte-order sorting of multiplier keys, placing
 * keys in rows of 40-pixel columns, and the per-call view's row height and current-band highlight
 * span. Places reduces each ListPlace to its entry and coordinates, so whole layouts compare with
 * ==, and operator<< prints a failing place readably.
 */
#include "windows/stats_layout.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// Bytes compare as unsigned values. Digits sort before capitals, capitals before lowercase, and
// 0x80 and 0xC0 after 'a'. A prefix sorts first, and "VP8/" sorts before "VP80" because '/' is
// below '0'. Duplicates are kept.
TEST(SortMultipliers, ByteOrder) {
    const struct {
        std::vector<std::string> keys;
        std::vector<std::string> sorted;
    } cases[] = {
        {{"SP", "DL", "OK"}, {"DL", "OK", "SP"}},
        {{"DL", "D", "3A", "A", ""}, {"", "3A", "A", "D", "DL"}},
        {{"VP8/g", "VP8", "VP80", "VP8/"}, {"VP8", "VP8/", "VP8/g", "VP80"}},
        {{"\xC0", "ZZ", "\x80", "DL_T", "a"}, {"DL_T", "ZZ", "a", "\x80", "\xC0"}},
        {{"UA", "UA"}, {"UA", "UA"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> keys = c.keys;
        SortMultipliers(keys);
        EXPECT_EQ(keys, c.sorted);
    }
}

struct Place {
    std::size_t entry;
    int x;
    int y;
    bool operator==(const Place& other) const {
        return entry == other.entry && x == other.x && y == other.y;
    }
};

std::vector<Place> Places(const std::vector<std::string>& keys, int right) {
    std::vector<Place> places;
    for (const ListPlace& place : LayOutList(keys, right)) {
        places.push_back({place.entry, place.x, place.y});
    }
    return places;
}

std::ostream& operator<<(std::ostream& out, const Place& place) {
    return out << '#' << place.entry << " (" << place.x << ", " << place.y << ')';
}

TEST(LayOutList, RowsOfFortyPixelSteps) {
    // Columns start at x=5 in 40-pixel steps, and rows start at y=10 in 15-pixel steps. A place
    // seems to need x+40 within the right edge: the fifth at x=165 ends at 205, so it wraps at 200
    // but fits at 205. At 60, x=45 would end at 85, so each key gets its own row.
    EXPECT_EQ(Places({"A", "B", "C", "D", "E", "F"}, 200),
              (std::vector<Place>{
                  {0, 5, 10}, {1, 45, 10}, {2, 85, 10}, {3, 125, 10}, {4, 5, 25}, {5, 45, 25}}));
    // One more place fits when the right edge allows it.
    EXPECT_EQ(
        Places({"A", "B", "C", "D", "E"}, 205),
        (std::vector<Place>{{0, 5, 10}, {1, 45, 10}, {2, 85, 10}, {3, 125, 10}, {4, 165, 10}}));
    // Too narrow for two: one key a row.
    EXPECT_EQ(Places({"A", "B"}, 60), (std::vector<Place>{{0, 5, 10}, {1, 5, 25}}));
    EXPECT_TRUE(Places({}, 200).empty());
}

TEST(LayOutList, EmptyKeysTakeNoPlace) {
    // Empty keys take no place but keep their entry number, so places point back to positions 1,
    // 4, 5, 6 and 8.
    EXPECT_EQ(Places({"", "DL", "", "", "OK", "SP", "UA", "", "YL"}, 200),
              (std::vector<Place>{{1, 5, 10}, {4, 45, 10}, {5, 85, 10}, {6, 125, 10}, {8, 5, 25}}));
    EXPECT_TRUE(Places({"", ""}, 200).empty());
}

TEST(CallView, RowHeightAndHighlight) {
    // The results match a seventh of the height, truncated: 210 and 216 give 30, and 217 gives 31.
    // With rows of 30, band b spans (b+1)*30 to that plus 20, so band 2 spans 90 to 110, below one
    // leading row.
    EXPECT_EQ(CallViewRowHeight(210), 30);
    EXPECT_EQ(CallViewRowHeight(216), 30);
    EXPECT_EQ(CallViewRowHeight(217), 31);
    const struct {
        int band;
        int top;
        int bottom;
    } cases[] = {{0, 30, 50}, {2, 90, 110}, {5, 180, 200}};
    for (const auto& c : cases) {
        const HighlightSpan span = CallViewHighlight(c.band, 30);
        EXPECT_EQ(span.top, c.top) << "band " << c.band;
        EXPECT_EQ(span.bottom, c.bottom) << "band " << c.band;
    }
}

}  // namespace
