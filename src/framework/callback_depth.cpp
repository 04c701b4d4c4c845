#include "framework/callback_depth.h"

#include <atomic>

namespace {

// Written by the watched thread as it starts and ends; the depth is only
// touched on that thread.
std::atomic<DWORD> g_watchedThread{0};
void (*g_atOutermostReturn)() = nullptr;
int g_depth = 0;

bool OnWatchedThread() {
    DWORD watched = g_watchedThread.load();
    return watched != 0 && watched == GetCurrentThreadId();
}

}  // namespace

void WatchCallbacksOn(DWORD threadId, void (*atOutermostReturn)()) {
    g_depth = 0;
    g_atOutermostReturn = atOutermostReturn;
    g_watchedThread.store(threadId);
}

void EnterCallback() {
    if (OnWatchedThread()) {
        ++g_depth;
    }
}

void LeaveCallback() {
    if (!OnWatchedThread()) {
        return;
    }
    if (--g_depth == 0 && g_atOutermostReturn != nullptr) {
        g_atOutermostReturn();
    }
}

void LeaveCallbackWithoutEnding() {
    if (OnWatchedThread()) {
        --g_depth;
    }
}
