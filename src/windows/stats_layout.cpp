/*
 * Layout arithmetic for the statistics window, free of any window calls.
 */
#include "windows/stats_layout.h"

#include <algorithm>

int CallViewRowHeight(int bottom) {
    return bottom / 7;
}

HighlightSpan CallViewHighlight(int bandIndex, int rowHeight) {
    return {(bandIndex + 1) * rowHeight, (bandIndex + 2) * rowHeight - 10};
}

void SortMultipliers(std::vector<std::string>& keys) {
    // std::string compares its bytes as unsigned: the byte order of the texts.
    std::sort(keys.begin(), keys.end());
}

std::vector<ListPlace> LayOutList(const std::vector<std::string>& keys, int right) {
    std::vector<ListPlace> places;
    places.reserve(keys.size());
    int x = 5;
    int y = 10;
    for (std::size_t entry = 0; entry < keys.size(); ++entry) {
        if (keys[entry].empty()) {
            continue;
        }
        places.push_back({entry, x, y});
        x += 40;
        // The wrap is checked after stepping: with right 200, keys go at x 5, 45, 85 and 125; the
        // step to 165 passes 160, so the fifth key drops to (5, 25).
        if (x > right - 40) {
            x = 5;
            y += 15;
        }
    }
    return places;
}
