#pragma once
// What the Setup, statistics and DXCC windows share about their places on the
// screen. Only the UI thread touches these, so they need no lock.

#include <windows.h>

extern int g_windowOnTop;  // the "Window on top" choice; new tool windows read it
// The window edges last read from or written to the settings file, by any of
// the three windows.
extern int g_lastWindowX;
extern int g_lastWindowY;
extern RECT g_windowRect;  // scratch rectangle of the position savers

// A window's stored top-left corner: each key that is missing, empty,
// non-numeric or 0 gives its default. Loads the shared pair with the result.
POINT LoadWindowPosition(const char* keyX, const char* keyY, int defaultX, int defaultY);

// The position saver, as the mouse passes over the window: writes each edge
// that differs from the shared pair, and keeps it there.
void SaveWindowPosition(HWND window, const char* keyX, const char* keyY);

// A new statistics or DXCC window: at its stored position (10, 400 when
// none), and above other windows when "Window on top" is chosen now; the
// choice counts only at creation.
void PlaceToolWindow(HWND window, const char* keyX, const char* keyY);
