#include "framework/modeless_dialogs.h"

#include <algorithm>
#include <vector>

#include "framework/callback_depth.h"

namespace {

std::vector<HWND> g_modelessDialogs;
HHOOK g_filterHook = nullptr;
// IsDialogMessage calls the message filter itself: the hook must not answer
// its own call.
bool g_filtering = false;

bool HandledByModelessDialog(MSG* message) {
    if (g_filtering) {
        return false;
    }
    g_filtering = true;
    bool handled = false;
    for (HWND dialog : g_modelessDialogs) {
        if (IsWindow(dialog) && IsDialogMessageW(dialog, message)) {
            handled = true;
            break;
        }
    }
    g_filtering = false;
    return handled;
}

LRESULT CALLBACK MessageFilter(int code, WPARAM wParam, LPARAM lParam) {
    EnterCallback();
    LRESULT result = 0;
    if (code == MSGF_DIALOGBOX && HandledByModelessDialog(reinterpret_cast<MSG*>(lParam))) {
        result = 1;
    } else {
        result = CallNextHookEx(g_filterHook, code, wParam, lParam);
    }
    // Not the place to end the thread: the system is in the middle of
    // filtering a message, and a window destroyed from in here may never go.
    // The message goes on to its window, whose procedure ends it.
    LeaveCallbackWithoutEnding();
    return result;
}

}  // namespace

void RegisterModelessDialog(HWND dialog) {
    g_modelessDialogs.push_back(dialog);
    if (g_filterHook == nullptr) {
        g_filterHook =
            SetWindowsHookExW(WH_MSGFILTER, MessageFilter, nullptr, GetCurrentThreadId());
    }
}

void UnregisterModelessDialog(HWND dialog) {
    g_modelessDialogs.erase(std::remove(g_modelessDialogs.begin(), g_modelessDialogs.end(), dialog),
                            g_modelessDialogs.end());
    if (g_modelessDialogs.empty()) {
        ForgetModelessDialogs();
    }
}

void ForgetModelessDialogs() {
    g_modelessDialogs.clear();
    if (g_filterHook != nullptr) {
        UnhookWindowsHookEx(g_filterHook);
        g_filterHook = nullptr;
    }
}
