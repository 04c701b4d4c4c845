#pragma once
// Cutting a thread's windows loose from this module, so that whatever the
// system still does with them (paint, destroy, deliver queued messages) runs
// the system's code only, even once the module is gone.

#include <windows.h>

#include <vector>

// For every window of the thread, top-level and child: a dialog procedure of
// this module is removed (the dialog manager's defaults remain) and a window
// procedure of this module is replaced by the window class's own procedure,
// or the system's default one when the class is this module's too. Returns
// the thread's top-level windows that had any of this module's procedures:
// the module's own windows, for the caller to destroy.
std::vector<HWND> DetachThreadWindowsFromModule(DWORD threadId);

// Whether the address lies in this module's image.
bool IsInThisModule(const void* address);
