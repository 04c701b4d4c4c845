#pragma once
// The last steps of the UI thread, taken without running any more of this
// module's code once the thread has said it is done.

#include <oaidl.h>
#include <windows.h>

#include <cstddef>

// Signals `finished`, then destroys the `windowCount` `windows` (which must run none of this
// module's code any more), releases `host` (when not null), leaves COM (when
// `leaveCom`) and ends the thread with `exitCode`, all inside the system's
// libraries. Never returns.
[[noreturn]] void SignalAndExitThread(HANDLE finished, const HWND* windows, std::size_t windowCount,
                                      IDispatch* host, bool leaveCom, DWORD exitCode);
