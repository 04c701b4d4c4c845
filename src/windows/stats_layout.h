#pragma once
// Where the statistics window draws what, in pixels of its drawing area whose
// right and bottom edges are `right` and `bottom`. Portable: the window and the
// tests share it.

#include <cstddef>
#include <string>
#include <vector>

// Call view: seven rows of equal height; row r of the table (2 to 6, band
// index r - 1) is drawn at y = r * height.
int CallViewRowHeight(int bottom);

// The cyan band behind the row of the host's band, from y `top` to `bottom`.
struct HighlightSpan {
    int top;
    int bottom;
};
HighlightSpan CallViewHighlight(int bandIndex, int rowHeight);

// The call view's header and column positions.
struct TextSpot {
    int x;
    int y;
};
inline constexpr TextSpot kBandHeading = {20, 30};
inline constexpr TextSpot kRttyHeading = {100, 30};
inline constexpr TextSpot kCallHeading = {160, 10};
inline constexpr TextSpot kBpskHeading = {178, 30};
inline constexpr TextSpot kExchangeHeading = {270, 30};
inline constexpr int kCellColumns[4] = {20, 100, 180, 265};  // band, RTTY, BPSK63, NR

// List view: the keys in ascending byte order, in place.
void SortMultipliers(std::vector<std::string>& keys);

// Where each non-empty key of a list goes: rows of 40-pixel steps from
// (5, 10), a new row 15 pixels lower once x passes right - 40.
struct ListPlace {
    std::size_t entry;  // index into the list
    int x;
    int y;
};
std::vector<ListPlace> LayOutList(const std::vector<std::string>& keys, int right);
