#include "ui/ui_thread_signals.h"

HWND g_setupWindow = nullptr;
std::atomic<bool> g_leaveRequested{false};
bool g_comInitialised = false;
HANDLE g_uiThreadReady = nullptr;

bool PublishSetupWindow(HWND window) {
    g_setupWindow = window;
    return window == nullptr || !g_leaveRequested.load();
}

void RequestUiThreadEnd() {
    g_leaveRequested.store(true);
}

void NoteComInitialised(bool initialised) {
    g_comInitialised = initialised;
}

void NoteSetupWindowUp() {
    if (g_uiThreadReady != nullptr) {
        SetEvent(g_uiThreadReady);
        CloseHandle(g_uiThreadReady);
        g_uiThreadReady = nullptr;
    }
}
