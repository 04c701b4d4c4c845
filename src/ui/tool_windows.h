#pragma once
// The statistics window (g_statsWindow) and the DXCC window (g_dxccWindow)
// as the Setup window opens and closes them. Their window classes come with
// their own change: until then neither can open, the pointers stay null and
// every function here reports "not open".
//
// All run on the UI thread and take g_stateLock only briefly, never across a
// send to another window.

#include <windows.h>

bool StatsWindowOpen();
// Creates and shows the statistics window; false when it could not be created.
bool OpenStatsWindow();
// Closes the statistics window synchronously when it is open.
void CloseStatsWindow();

bool DxccWindowOpen();
bool OpenDxccWindow();
void CloseDxccWindow();

// The UI thread is ending: forgets both windows, which the thread's end
// destroys without calling this module.
void ForgetToolWindows();
