/*
 * Copies the statistics view state under g_stateLock, so a paint works from one consistent
 * snapshot.
 */
#include "windows/stats_view_state.h"

#include <mutex>

#include "engine/contest_state.h"
#include "windows/stats_layout.h"

std::string g_enteredCall;
int g_currentBand = -1;
int g_currentMode = -1;

StatsPicture TakeStatsPicture() {
    StatsPicture picture;
    std::lock_guard<std::mutex> hold(g_stateLock);
    picture.call = g_enteredCall;
    picture.band = g_currentBand;
    picture.mode = g_currentMode;
    // A typed call means the call view: only the rows are copied, and the lists are left
    // untouched.
    if (!picture.call.empty()) {
        picture.rows = g_bandRows;
        return picture;
    }
    // With the band or mode unknown, the list view paints empty.
    if (picture.band < 0 || picture.mode < 0) {
        return picture;
    }
    StringList& worked = g_multipliers[MultiplierListIndex(picture.band, picture.mode)];
    SortMultipliers(worked);
    picture.keys = worked;
    return picture;
}

void ResetStatsViewState() {
    g_enteredCall.clear();
    g_currentBand = -1;
    g_currentMode = -1;
}
