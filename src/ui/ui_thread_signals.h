#pragma once
// What the UI thread and its Setup window tell each other: the window's
// handle, the request to end, and the thread's start-up steps. The Setup
// window reports through the functions; the thread reads the values.

#include <windows.h>

#include <atomic>

// Under g_stateLock: the Setup window's handle while it exists.
extern HWND g_setupWindow;
// Set by whoever wants the running UI thread to end (another thread, or the
// Setup window's Esc); read by the UI thread after every outermost callback.
extern std::atomic<bool> g_leaveRequested;
// UI thread only: whether it joined a COM apartment it must leave at its end.
extern bool g_comInitialised;
// UI thread only: set once the Setup window is up and its start-up is over.
extern HANDLE g_uiThreadReady;

// Called by the Setup window with g_stateLock held: its handle once created
// (false then means "stopping: close at once"), null when it has gone.
bool PublishSetupWindow(HWND window);
// Called on the UI thread: it ends once the current callback has returned.
void RequestUiThreadEnd();
// Called on the UI thread when it has joined a COM apartment that it must leave at its end.
void NoteComInitialised(bool initialised);
// Called on the UI thread once the Setup window is shown and set up: the
// starter may return.
void NoteSetupWindowUp();
