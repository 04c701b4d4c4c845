#pragma once
// The plug-in's UI thread: it runs the Setup window modally, and every other
// window of the plug-in lives on it too.

#include <windows.h>

// Starts the UI thread, stopping a running one first. Returns once the new
// Setup window is up (or the thread gave up). Host's thread, without g_stateLock.
void StartUiThread();
// Ends the UI thread and waits until it has ended, its windows gone.
// Host's thread, without g_stateLock.
void StopUiThread();

enum class UiThreadWait {
    untilEnded,      // the thread has ended and its windows are gone
    untilSignalled,  // the thread runs none of this module's code any more
};
// Asks the UI thread to end and waits, at most `limitMs`; false when the wait
// ran out. Unloading waits only until signalled: the rest of the thread's end
// runs in the system's code and may need the loader lock that an unload holds.
bool StopUiThreadWithin(DWORD limitMs, UiThreadWait until);
// The thread's body: 1 at once when another UI thread runs, 0 when it
// leaves before creating its window or the window could not be created.
// Every other end of the thread leaves from inside the dialog loop.
int UiThreadMain();
