/*
 * Detaches a thread's windows from this module's code. EnumThreadWindows visits each top-level
 * window; every descendant of that window is detached first, then the window itself. Top-level
 * windows that lost a module procedure are collected into the caller's fixed buffer. A procedure
 * counts as the module's when its address lies inside the module's loaded image.
 */
#include "framework/module_windows.h"

#include <cwchar>

#include "framework/module_instance.h"

namespace {

struct Detaching {
    HWND* own;
    std::size_t capacity;
    std::size_t count;
};

bool IsDialog(HWND window) {
    wchar_t className[8] = {};
    // The buffer holds seven characters, enough to compare against the system dialog class
    // "#32770"; longer names are cut and cannot match.
    GetClassNameW(window, className, 8);
    return std::wcscmp(className, L"#32770") == 0;
}

// True when the window had a procedure of this module.
bool DetachWindow(HWND window) {
    bool had = false;
    if (IsDialog(window) &&
        IsInThisModule(reinterpret_cast<const void*>(GetWindowLongPtrW(window, DWLP_DLGPROC)))) {
        // Zero leaves the dialog manager's own handling in place.
        SetWindowLongPtrW(window, DWLP_DLGPROC, 0);
        had = true;
    }
    if (IsInThisModule(reinterpret_cast<const void*>(GetWindowLongPtrW(window, GWLP_WNDPROC)))) {
        LONG_PTR classProc = static_cast<LONG_PTR>(GetClassLongPtrW(window, GCLP_WNDPROC));
        if (IsInThisModule(reinterpret_cast<const void*>(classProc))) {
            // A class registered by this module would bring its procedure back, so the system
            // default is used instead.
            classProc = reinterpret_cast<LONG_PTR>(&DefWindowProcW);
        }
        SetWindowLongPtrW(window, GWLP_WNDPROC, classProc);
        had = true;
    }
    return had;
}

BOOL CALLBACK DetachChild(HWND child, LPARAM) {
    DetachWindow(child);
    return TRUE;
}

BOOL CALLBACK DetachTopLevel(HWND window, LPARAM parameter) {
    auto* detaching = reinterpret_cast<Detaching*>(parameter);
    // Children first: the parent's own procedure may still be running them.
    EnumChildWindows(window, DetachChild, 0);
    // Windows beyond the capacity are still detached, only not reported.
    if (DetachWindow(window) && detaching->count < detaching->capacity) {
        detaching->own[detaching->count++] = window;
    }
    return TRUE;
}

}  // namespace

bool IsInThisModule(const void* address) {
    const auto* base = reinterpret_cast<const unsigned char*>(ModuleInstance());
    if (base == nullptr || address == nullptr) {
        return false;
    }
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const auto* at = static_cast<const unsigned char*>(address);
    return at >= base && at < base + nt->OptionalHeader.SizeOfImage;
}

std::size_t DetachThreadWindowsFromModule(DWORD threadId, HWND* own, std::size_t capacity) {
    Detaching detaching{own, capacity, 0};
    EnumThreadWindows(threadId, DetachTopLevel, reinterpret_cast<LPARAM>(&detaching));
    return detaching.count;
}
