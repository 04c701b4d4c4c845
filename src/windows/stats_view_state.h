#pragma once
// What the statistics window paints, as the window update last left it, and
// the copy a paint works from. The update writes these on the UI thread; they
// change, like the table rows and the multiplier lists beside them, only
// under g_stateLock.

#include <array>
#include <string>
#include <vector>

#include "engine/bands_modes.h"

extern std::string g_enteredCall;  // the call in the host's entry line; empty: list view
extern int g_currentBand;          // band index of the host's frequency, -1 until known
extern int g_currentMode;          // 0 RTTY, 1 BPSK63, -1 until known

struct StatsPicture {
    std::string call;
    int band = -1;
    int mode = -1;
    std::array<std::vector<std::string>, kBandCount> rows;  // call view only
    std::vector<std::string> keys;                          // list view: the worked keys, sorted
};

// Takes g_stateLock for the copy. For the list view the band and mode's
// multiplier list is sorted where it stands, and stays sorted.
StatsPicture TakeStatsPicture();

// Back to load time. The caller holds g_stateLock.
void ResetStatsViewState();
