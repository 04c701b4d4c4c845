#include "ui/ui_thread.h"

#include <array>
#include <atomic>
#include <mutex>

#include "engine/contest_state.h"
#include "framework/callback_depth.h"
#include "framework/modeless_dialogs.h"
#include "framework/module_windows.h"
#include "platform/platform.h"
#include "ui/host_link.h"
#include "ui/setup_window.h"
#include "ui/thread_exit.h"
#include "ui/tool_windows.h"
#include "ui/ui_state.h"
#include "ui/ui_thread_signals.h"

// How the UI thread ends, and why no code of this module can run on it once
// the module is unmapped.
//
// The thread runs the Setup window modally: the system's dialog loop sits on
// its stack above our thread procedure, and our code runs only when the
// system calls one of our window or dialog procedures. Every such procedure
// counts itself in and out (callback_depth.h). When the thread is to end (the
// host unloads us or starts a new UI thread, or the operator pressed Esc) it
// does not unwind through the dialog loop back into our frames: at the moment
// its outermost callback is about to return to the system, EndUiThread
// detaches every window of the thread from this module, frees our objects,
// and jumps into a chain of system functions that signals `finished`, destroys
// the windows, lets go of the host and ends the thread (thread_exit.cpp). From
// the signal on, nothing on that thread's stack will ever return into us, and
// no window of it will ever call us: the system's code runs alone, however
// long the window manager or the host takes. Unloading therefore only waits
// for the signal, which comes after a few milliseconds of our own code that
// waits for nothing the unloading thread holds.

namespace {

// StartUiThread's wait for the old thread to end, far more than it needs.
const DWORD kStopLimitMs = 10000;
// How long StartUiThread waits for the new Setup window to be up.
const DWORD kStartLimitMs = 10000;

// Posted to the Setup window to wake the thread for its end.
constexpr UINT WM_UI_THREAD_LEAVE = WM_APP + 20;

// Host's thread only: set by the UI thread when it no longer runs this
// module's code, and the thread itself; null when no UI thread was started or
// it has been waited for.
HANDLE g_uiThreadFinished = nullptr;
HANDLE g_uiThread = nullptr;

// UI thread only: handed over by the starter, set as the thread's last signal.
HANDLE g_uiThreadSignal = nullptr;

struct ThreadStart {
    HANDLE ready;     // the thread's own handle of the starter's "window is up"
    HANDLE finished;  // set as its last act
};

// Waits for any of the events while the host's thread keeps answering the
// automation calls the UI thread makes to the host's object, which lives on
// this thread's apartment. True when one was set.
bool WaitAnsweringHost(HANDLE* events, DWORD count, DWORD limitMs) {
    DWORD index = 0;
    HRESULT waited = CoWaitForMultipleHandles(0, limitMs, count, events, &index);
    if (waited == CO_E_NOTINITIALIZED) {
        // This thread is in no apartment, so the host's object is not here.
        return WaitForMultipleObjects(count, events, FALSE, limitMs) < WAIT_OBJECT_0 + count;
    }
    return waited == S_OK;
}

// The end of every UI thread, at the return of its outermost callback or
// after its thread procedure: see the top of this file. Never returns.
[[noreturn]] void EndUiThread() {
    WatchCallbacksOn(0, nullptr);
    Setup* setup = nullptr;
    {
        std::lock_guard<std::mutex> hold(g_stateLock);
        setup = g_setup;
        g_setup = nullptr;
        g_setupWindow = nullptr;
    }
    ForgetModelessDialogs();  // the keyboard hook goes before the module can
    std::array<HWND, 16> windows{};
    const std::size_t windowCount =
        DetachThreadWindowsFromModule(GetCurrentThreadId(), windows.data(), windows.size());
    ReleaseToolWindowsAtThreadEnd();
    if (setup != nullptr) {
        setup->ForgetWindow();  // the system destroys it, after the signal
        delete setup;
    }
    if (g_uiThreadReady != nullptr) {
        CloseHandle(g_uiThreadReady);  // the window never came up
        g_uiThreadReady = nullptr;
    }
    bool leaveCom = g_comInitialised;
    g_comInitialised = false;
    HANDLE finished = g_uiThreadSignal;
    g_uiThreadSignal = nullptr;
    SignalAndExitThread(finished, windows.data(), windowCount, TakeHostDispatch(), leaveCom, 0);
}

void EndIfLeaving() {
    if (g_leaveRequested.load()) {
        EndUiThread();
    }
}

DWORD WINAPI UiThreadProc(LPVOID parameter) {
    ThreadStart start = *static_cast<ThreadStart*>(parameter);
    delete static_cast<ThreadStart*>(parameter);
    g_uiThreadReady = start.ready;
    g_uiThreadSignal = start.finished;
    if (UiThreadMain() == 1) {
        // Another UI thread runs: leave its state alone.
        g_uiThreadSignal = nullptr;
        SignalAndExitThread(start.finished, nullptr, 0, nullptr, false, 1);
    }
    EndUiThread();
}

}  // namespace

void StartUiThread() {
    if (!StopUiThreadWithin(kStopLimitMs, UiThreadWait::untilEnded)) {
        return;  // the old thread still runs; a second one would give up at once
    }
    // "The window is up": the starter waits on `ready`, the thread sets and
    // closes its own duplicate, so neither closes a handle the other still uses.
    HANDLE ready = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    auto* start = new ThreadStart{nullptr, CreateEventW(nullptr, TRUE, FALSE, nullptr)};
    if (ready != nullptr) {
        DuplicateHandle(GetCurrentProcess(), ready, GetCurrentProcess(), &start->ready, 0, FALSE,
                        DUPLICATE_SAME_ACCESS);
    }
    HANDLE finished = start->finished;
    HANDLE thread = nullptr;
    if (ready != nullptr && start->ready != nullptr && finished != nullptr) {
        g_leaveRequested.store(false);
        thread = CreateThread(nullptr, 0, UiThreadProc, start, 0, nullptr);  // takes `start`
    }
    if (thread == nullptr) {
        for (HANDLE handle : {ready, start->ready, finished}) {
            if (handle != nullptr) {
                CloseHandle(handle);
            }
        }
        delete start;
        return;
    }
    g_uiThread = thread;
    g_uiThreadFinished = finished;
    // Starting a thread and creating its first window make the system load
    // libraries under its loader lock, and connecting to the host calls the
    // host's object on this thread. Wait here, outside any DllMain, until the
    // Setup window is up, answering the host's calls meanwhile, so that an
    // unload never finds the thread half-started. Tens of milliseconds.
    HANDLE readyOrGone[] = {ready, finished};
    WaitAnsweringHost(readyOrGone, 2, kStartLimitMs);
    CloseHandle(ready);
}

void StopUiThread() {
    StopUiThreadWithin(kStopLimitMs, UiThreadWait::untilEnded);
}

bool StopUiThreadWithin(DWORD limitMs, UiThreadWait until) {
    if (g_uiThreadFinished == nullptr) {
        return true;
    }
    g_leaveRequested.store(true);
    HWND setup = nullptr;
    {
        std::lock_guard<std::mutex> hold(g_stateLock);
        setup = g_setupWindow;
    }
    // Wakes a thread that waits for input; a busy one sees the request when
    // its current callback returns. A thread still creating its window sees
    // it in the window's initialisation.
    if (setup != nullptr) {
        PostMessageW(setup, WM_UI_THREAD_LEAVE, 0, 0);
    }
    HANDLE awaited = until == UiThreadWait::untilEnded ? g_uiThread : g_uiThreadFinished;
    // A UI thread inside a call to the host's object needs this thread to
    // answer it before it can see the request; so do its last release of
    // the host's object and its leaving COM, before it ends.
    if (!WaitAnsweringHost(&awaited, 1, limitMs)) {
        return false;
    }
    CloseHandle(g_uiThreadFinished);
    g_uiThreadFinished = nullptr;
    CloseHandle(g_uiThread);
    g_uiThread = nullptr;
    return true;
}

int UiThreadMain() {
    WatchCallbacksOn(GetCurrentThreadId(), EndIfLeaving);
    Setup* setup = nullptr;
    {
        std::lock_guard<std::mutex> hold(g_stateLock);
        if (g_setup != nullptr) {
            return 1;
        }
        if (g_leaveRequested.load()) {
            return 0;
        }
        setup = new Setup();
        g_setup = setup;
    }
    // Returns only when the window could not be created: every other end of
    // the thread leaves from inside the dialog loop.
    setup->DoModal();
    return 0;
}

namespace platform {

void StartUiThread() {
    ::StartUiThread();
}

void StopUiThread() {
    ::StopUiThread();
}

bool UiThreadRunning() {
    return g_setup != nullptr;
}

bool PostWindowUpdate() {
    return g_setupWindow != nullptr && PostMessageW(g_setupWindow, WM_WINDOW_UPDATE, 0, 0) != FALSE;
}

}  // namespace platform
