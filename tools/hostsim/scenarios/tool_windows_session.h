#pragma once
// A short contest with the statistics and DXCC windows open: the Setup
// session, a few logged QSOs, and the ways an operator and the host make the
// windows refresh and that a scenario reads them back.

#include <windows.h>

#include <string>

#include "scenarios/setup_session.h"

// Control ids of the two tool windows.
namespace tool_item {
constexpr int kStatsInfo = 1006;  // the statistics window's painted area
constexpr int kDxccTabs = 1147;   // the DXCC window's tabs
constexpr int kFirstDxccBox = 1300;
}  // namespace tool_item

// The visible top-level window of this process that holds the control; waits
// up to timeoutMs. Null if none.
HWND WaitForToolWindow(int controlId, DWORD timeoutMs);
// Both tool windows, as the first update opens them when both options are on
// and the host runs; checked. False when either did not open.
bool WaitForBothToolWindows(HWND& stats, HWND& dxcc);
// Waits until no visible window of this process holds the control.
bool WaitForToolWindowGone(int controlId, DWORD timeoutMs);

// One CheckCall0 as the host makes it while the operator types, then a wait
// for the run it triggers to have asked the host for the entry line.
void TriggerUpdate(LoadedPlugin& plugin, SetupSession& session);

// Waits until the window's caption is exactly `caption` (code page 1251 bytes).
void CheckCaptionBecomes(HWND window, const std::string& caption, const std::string& what);

// The page of the DXCC window now shown, and its box `index`: BST_CHECKED or not.
HWND VisibleDxccPage(HWND dxcc);
int DxccBoxState(HWND page, int index);
// Clicks tab `index` of the DXCC window as the mouse does.
void ClickDxccTab(HWND dxcc, int index);

// Logs the QSO through AddData0; checks the plug-in took it.
void LogQso(LoadedPlugin& plugin, const char* call, int hour, int minute, unsigned frequencyHz,
            const char* mode, const char* band, const char* prefix, const char* continent,
            const char* exchange);
