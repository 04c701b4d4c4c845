#include "ui/thread_exit.h"

#include <objbase.h>

// Why this is written this way: the module may be unloaded by FreeLibrary the
// moment `finished` is set, because the unloading thread waits for exactly
// that. From then on no instruction of this module may run on this thread,
// not even a return from SetEvent. So the thread jumps into SetEvent with a
// hand-built stack whose return addresses lead straight on, inside the
// system's own libraries, to DestroyWindow for each of the thread's own
// windows, IDispatch::Release (a COM proxy's code), then CoUninitialize and
// finally ExitThread. Each of them is __stdcall and pops
// its own arguments, so each "ret" lands on the next one with its arguments
// in place.
//
// Destroying the windows, releasing the host's interface and leaving COM come
// after the signal because each may wait for somebody else: the window
// manager to take a window down (seconds, with some), the host's thread to
// answer a cross-apartment call, and that thread may be the one waiting for
// the signal. The windows go first, so that they disappear even while the
// host's thread is not answering. By then none of them has a procedure of
// this module any more.
//
// The frame lives on this thread's own stack, which stays valid until
// ExitThread; the functions' addresses are taken from the import table before
// the jump.
void SignalAndExitThread(HANDLE finished, const HWND* windows, std::size_t windowCount,
                         IDispatch* host, bool leaveCom, DWORD exitCode) {
    void* setEvent = reinterpret_cast<void*>(&SetEvent);
    void* destroyWindow = reinterpret_cast<void*>(&DestroyWindow);
    void* release = host != nullptr ? (*reinterpret_cast<void***>(host))[2] : nullptr;
    void* coUninitialize = reinterpret_cast<void*>(&CoUninitialize);
    void* exitThread = reinterpret_cast<void*>(&ExitThread);

    // frame[0] is where the stack pointer goes: SetEvent's return address.
    // Windows past the last slot go with the thread's end all the same.
    const std::size_t kWindowSlots = 16;
    void* frame[8 + 2 * kWindowSlots];
    void** top = frame + sizeof frame / sizeof frame[0];
    *--top = reinterpret_cast<void*>(static_cast<ULONG_PTR>(exitCode));  // ExitThread's argument
    *--top = nullptr;                                                    // ExitThread never returns
    void* next = exitThread;
    if (leaveCom) {
        *--top = next;  // CoUninitialize returns into it; no arguments
        next = coUninitialize;
    }
    if (release != nullptr) {
        *--top = host;  // Release's "this"
        *--top = next;  // Release returns into it
        next = release;
    }
    const std::size_t destroyed = windowCount < kWindowSlots ? windowCount : kWindowSlots;
    for (std::size_t i = 0; i < destroyed; ++i) {
        *--top = windows[i];  // DestroyWindow's argument
        *--top = next;        // DestroyWindow returns into it
        next = destroyWindow;
    }
    *--top = finished;  // SetEvent's argument
    *--top = next;      // SetEvent returns into it
    asm volatile(
        "movl %0, %%esp\n\t"
        "jmp *%1"
        :
        : "r"(top), "r"(setEvent)
        : "memory");
    __builtin_unreachable();
}
