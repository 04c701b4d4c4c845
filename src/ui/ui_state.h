#pragma once
// Values of the UI thread shared by its windows. Only the UI thread touches
// them, so they need no lock.

#include <windows.h>

#include "engine/contest_state.h"
#include "ui/ui_windows.h"
#include "windows/window_positions.h"

// The user message that asks the Setup window to refresh every window.
constexpr UINT WM_WINDOW_UPDATE = WM_USER + 500;

extern StringList g_rowBands;  // band texts of the six statistics rows
