#pragma once
// Cutting a thread's windows loose from this module, so that whatever the
// system still does with them (paint, destroy, deliver queued messages) runs
// the system's code only, even once the module is gone.

#include <windows.h>

#include <cstddef>

// For every window of the thread, top-level and child: a dialog procedure of
// this module is removed (the dialog manager's defaults remain) and a window
// procedure of this module is replaced by the window class's own procedure,
// or the system's default one when the class is this module's too. The
// thread's top-level windows that had any of this module's procedures (the
// module's own windows, for the caller to destroy) go into `own`, at most
// `capacity` of them; returns how many. A fixed buffer, because the caller
// ends its thread without returning to free anything.
std::size_t DetachThreadWindowsFromModule(DWORD threadId, HWND* own, std::size_t capacity);

// Whether the address lies in this module's image.
bool IsInThisModule(const void* address);
