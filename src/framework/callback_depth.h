#pragma once
// How deeply the system has called into this module on one watched thread.
// Every window and dialog procedure of the module counts itself in and out,
// so the watched thread can act at the moment its outermost callback is about
// to return to the system: then no frame of this module lies above the
// system's own, and the thread may leave from there without ever returning
// into this module again.

#include <windows.h>

// Watches `threadId`: each time a callback on it returns to depth 0, `atOutermostReturn`
// runs (it may end the thread and not return). 0 stops watching.
void WatchCallbacksOn(DWORD threadId, void (*atOutermostReturn)());

// Called by the module's window and dialog procedures on entry and just before they return.
void EnterCallback();
void LeaveCallback();
// For a callback the thread must not end in (a hook, called from inside the
// system's own message handling): leaves without running `atOutermostReturn`;
// the next callback to return does.
void LeaveCallbackWithoutEnding();
