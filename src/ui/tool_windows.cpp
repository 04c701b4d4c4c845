#include "ui/tool_windows.h"

#include <mutex>

#include "engine/contest_state.h"
#include "resources/resource_ids.h"
#include "ui/ui_windows.h"
#include "windows/dxcc_window.h"
#include "windows/stats_window.h"

namespace {

template <typename Window>
Window* Read(Window* const& pointer) {
    std::lock_guard<std::mutex> hold(g_stateLock);
    return pointer;
}

// Takes the pointer's window away from everyone else, then returns it.
template <typename Window>
Window* Take(Window*& pointer) {
    std::lock_guard<std::mutex> hold(g_stateLock);
    Window* window = pointer;
    pointer = nullptr;
    return window;
}

template <typename Window>
bool Open(Window*& pointer) {
    auto* window = new Window();
    if (!window->Create(nullptr)) {
        delete window;
        return false;
    }
    {
        std::lock_guard<std::mutex> hold(g_stateLock);
        pointer = window;
    }
    ShowWindow(window->GetSafeHwnd(), SW_SHOW);
    return true;
}

template <typename Window>
bool Hidden(Window* const& pointer) {
    Window* window = Read(pointer);
    return window != nullptr && IsWindowVisible(window->GetSafeHwnd()) == FALSE;
}

template <typename Window>
void Close(Window*& pointer) {
    Window* window = Read(pointer);
    if (window == nullptr) {
        return;
    }
    // The window's own thread: the close request runs now, and hides it.
    SendMessageW(window->GetSafeHwnd(), WM_CLOSE, 0, 0);
    delete Take(pointer);
}

}  // namespace

Multiplier* StatsWindow() {
    return Read(g_statsWindow);
}

Multiplier_Mult* DxccWindow() {
    return Read(g_dxccWindow);
}

bool OpenStatsWindow() {
    return Open(g_statsWindow);
}

bool OpenDxccWindow() {
    return Open(g_dxccWindow);
}

bool StatsWindowHidden() {
    return Hidden(g_statsWindow);
}

bool DxccWindowHidden() {
    return Hidden(g_dxccWindow);
}

void CloseStatsWindow() {
    Close(g_statsWindow);
}

void CloseDxccWindow() {
    Close(g_dxccWindow);
}

void DropStatsWindow() {
    delete Take(g_statsWindow);
}

void DropDxccWindow() {
    delete Take(g_dxccWindow);
}

void ReleaseToolWindowsAtThreadEnd() {
    if (Multiplier* stats = Take(g_statsWindow)) {
        stats->ForgetWindows();
        delete stats;
    }
    if (Multiplier_Mult* dxcc = Take(g_dxccWindow)) {
        dxcc->ForgetWindows();
        delete dxcc;
    }
}
