/*
 * Reads and writes tool-window positions in the settings, keeping the last pair seen in globals
 * shared by all three windows, so each save writes only the edges that moved.
 */
#include "windows/window_positions.h"

#include <string>

#include "engine/settings.h"

int g_windowOnTop = 0;
int g_lastWindowX = 0;
int g_lastWindowY = 0;
RECT g_windowRect = {0, 0, 0, 0};

POINT LoadWindowPosition(const char* keyX, const char* keyY, int defaultX, int defaultY) {
    const int x = ReadSettingNumber(keyX);
    const int y = ReadSettingNumber(keyY);
    // A stored 0 reads the same as a missing key, so a window saved at x 0 comes back at the
    // default.
    g_lastWindowX = x != 0 ? x : defaultX;
    g_lastWindowY = y != 0 ? y : defaultY;
    return POINT{g_lastWindowX, g_lastWindowY};
}

void SaveWindowPosition(HWND window, const char* keyX, const char* keyY) {
    GetWindowRect(window, &g_windowRect);
    // The pair is shared: after one window saves, another window at the same x skips its write
    // even when its own key holds something else.
    if (g_windowRect.left != g_lastWindowX) {
        g_lastWindowX = g_windowRect.left;
        WriteSetting(keyX, std::to_string(g_lastWindowX));
    }
    if (g_windowRect.top != g_lastWindowY) {
        g_lastWindowY = g_windowRect.top;
        WriteSetting(keyY, std::to_string(g_lastWindowY));
    }
}

void PlaceToolWindow(HWND window, const char* keyX, const char* keyY) {
    const POINT at = LoadWindowPosition(keyX, keyY, 10, 400);
    SetWindowPos(window, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    if (g_windowOnTop != 0) {
        SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
}
