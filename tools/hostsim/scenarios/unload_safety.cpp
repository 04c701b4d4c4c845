// Unloading the plug-in while its Setup window is open, the way hosts do it:
// with the window up for a moment or a while, the host's automation object
// running, registered but not running, or not installed, and the host's
// thread pumping messages or asleep. After FreeLibrary the host lives on for
// 3 s: the window must have gone, the plug-in's UI thread must have ended and
// the process must still be there (a page fault in the unmapped module would
// end this run without its closing verdict line).

#include <windows.h>
// After windows.h, which it needs.
#include <psapi.h>

#include <malloc.h>
#include <cstdio>
#include <string>

#include "cabrillo_dialog.h"
#include "checks.h"
#include "message_pump.h"
#include "plugin_loader.h"
#include "scenarios/cabrillo_session.h"
#include "scenarios/scenarios.h"
#include "scenarios/setup_session.h"
#include "scenarios/ui_common.h"
#include "setup_window.h"
#include "ui_driver.h"

namespace {

enum class HostObject { running, registeredOnly, notInstalled };
enum class HostThread { pumping, sleeping };

const DWORD kOpenTimesMs[] = {0, 200, 3000};
const DWORD kAliveAfterMs = 3000;
const DWORD kUnloadLimitMs = 1000;

const char* Describe(HostObject object) {
    switch (object) {
        case HostObject::running:
            return "host running";
        case HostObject::registeredOnly:
            return "host registered, not running";
        case HostObject::notInstalled:
            return "host not installed";
    }
    return "";
}

// The host's thread waits: serving the plug-in's calls, or not at all.
void HostWaits(HostThread thread, DWORD milliseconds) {
    if (thread == HostThread::pumping) {
        PumpMessagesFor(milliseconds);
    } else {
        Sleep(milliseconds);
    }
}

void PrepareHost(SetupSession& session, HostObject object) {
    if (object == HostObject::notInstalled) {
        UnregisterHostProgId();
        return;
    }
    Check(session.host.StartRunning(), "the host registers its object");
    if (object == HostObject::registeredOnly) {
        session.host.StopRunning();
    }
}

// FreeLibrary on the host's own thread, as hosts do, timed. A FreeLibrary
// that never returns ends the run with a failure instead of hanging it.
DWORD WINAPI Watchdog(void* event) {
    if (WaitForSingleObject(static_cast<HANDLE>(event), 15000) != WAIT_OBJECT_0) {
        Check(false, "FreeLibrary has not returned after 15 s");
        FinishChecks();
        std::fflush(stdout);
        TerminateProcess(GetCurrentProcess(), 3);
    }
    return 0;
}

DWORD TimedUnload(LoadedPlugin& plugin) {
    HANDLE returned = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    HANDLE watchdog = CreateThread(nullptr, 0, Watchdog, returned, 0, nullptr);
    DWORD start = GetTickCount();
    plugin.Unload();
    DWORD elapsed = GetTickCount() - start;
    SetEvent(returned);
    WaitForSingleObject(watchdog, INFINITE);
    CloseHandle(watchdog);
    CloseHandle(returned);
    return elapsed;
}

void UnloadWithSetupOpen(HostObject object, HostThread thread, DWORD openMs) {
    const std::string name = std::string(Describe(object)) + ", host thread " +
                             (thread == HostThread::pumping ? "pumping" : "sleeping") +
                             ", window open " + std::to_string(openMs) + " ms: ";
    SetupSession session("unload");
    PrepareHost(session, object);
    LoadedPlugin plugin;
    HWND setup = session.ResetAndWaitForSetup(plugin);
    if (setup == nullptr) {
        return;
    }
    HANDLE uiThread = OpenThread(SYNCHRONIZE, FALSE, GetWindowThreadProcessId(setup, nullptr));
    HostWaits(thread, openMs);

    DWORD elapsed = TimedUnload(plugin);
    Check(elapsed < kUnloadLimitMs,
          name + "FreeLibrary returns within 1 s (" + std::to_string(elapsed) + " ms)");
    HostWaits(thread, kAliveAfterMs);
    Check(!IsWindow(setup) && FindSetupWindow() == nullptr,
          name + "3 s later no window of the plug-in is left");
    bool ended = WaitForSingleObject(uiThread, 0) == WAIT_OBJECT_0;
    if (!ended && thread == HostThread::sleeping && object == HostObject::running) {
        // Its very last step, letting go of the host's object, needs the
        // host's thread to answer; a sleeping host has not yet.
        ended = PumpUntilSignalled(uiThread, 3000);
    }
    Check(ended, name + "the plug-in's UI thread has ended");
    CloseHandle(uiThread);
    if (object == HostObject::running) {
        CheckHostReleased(session.host);
    }
}

void UnloadCases(LoadedPlugin& plugin, HostObject object) {
    plugin.Unload();
    for (HostThread thread : {HostThread::pumping, HostThread::sleeping}) {
        for (DWORD openMs : kOpenTimesMs) {
            UnloadWithSetupOpen(object, thread, openMs);
        }
    }
}

struct ProcessUse {
    DWORD handles = 0;
    SIZE_T heapBytes = 0;     // in use in the C runtime's heap and the process heap
    SIZE_T privateBytes = 0;  // the process's private memory, reserved pages included
};

// Bytes in use in a heap: what a leak of this module's objects or the
// system's per-window or per-apartment records would make grow.
SIZE_T HeapBytesInUse(HANDLE heap) {
    SIZE_T used = 0;
    if (!HeapLock(heap)) {
        return 0;
    }
    PROCESS_HEAP_ENTRY entry = {};
    while (HeapWalk(heap, &entry)) {
        if ((entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) != 0) {
            used += entry.cbData;
        }
    }
    HeapUnlock(heap);
    return used;
}

// The handles open in this process, found by asking after each possible
// value: the system's own count is not kept under every Windows emulation.
DWORD CountOpenHandles() {
    DWORD count = 0;
    for (ULONG_PTR value = 4; value < 0x40000; value += 4) {
        DWORD flags = 0;
        if (GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags)) {
            ++count;
        }
    }
    return count;
}

ProcessUse MeasureProcess() {
    ProcessUse use;
    use.handles = CountOpenHandles();
    use.heapBytes = HeapBytesInUse(reinterpret_cast<HANDLE>(_get_heap_handle())) +
                    HeapBytesInUse(GetProcessHeap());
    PROCESS_MEMORY_COUNTERS counters = {};
    counters.cb = sizeof counters;
    if (GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters)) {
        use.privateBytes = counters.PagefileUsage;
    }
    return use;
}

std::string DescribeUse(const ProcessUse& use) {
    return std::to_string(use.handles) + " handles, " + std::to_string(use.heapBytes / 1024) +
           " KB in the heaps, " + std::to_string(use.privateBytes / 1024) + " KB private";
}

// Lets the UI threads of earlier cycles finish their end, which runs after
// the unload returned.
void Settle() {
    PumpMessagesFor(3000);
}

}  // namespace

// FreeLibrary with the Setup window open, the host's object running,
// registered only or not installed: the host lives on, the window and the UI
// thread are gone.
void RunUnloadHostRunning(LoadedPlugin& plugin) {
    UnloadCases(plugin, HostObject::running);
}

void RunUnloadHostRegistered(LoadedPlugin& plugin) {
    UnloadCases(plugin, HostObject::registeredOnly);
}

void RunUnloadHostAbsent(LoadedPlugin& plugin) {
    UnloadCases(plugin, HostObject::notInstalled);
}

// The operator clicks a mode button while the host's thread is busy, so the
// plug-in's UI thread waits inside its call to the host; then the host
// unloads the plug-in from that same thread. The unload answers the pending
// call, the UI thread finishes its click and leaves.
void RunUnloadDuringHostCall(LoadedPlugin& plugin) {
    plugin.Unload();
    SetupSession session("unload-during-host-call");
    Check(session.host.StartRunning(), "the host is running");
    LoadedPlugin again;
    HWND setup = session.ResetAndWaitForSetup(again);
    if (setup == nullptr) {
        return;
    }
    WaitForCommands(session.host, 2, 5000);
    const std::size_t before = session.host.Commands().size();
    HANDLE uiThread = OpenThread(SYNCHRONIZE, FALSE, GetWindowThreadProcessId(setup, nullptr));
    PostButtonClick(setup, setup_item::kBpsk63);
    Sleep(500);  // busy: the click's first command waits for this thread
    DWORD elapsed = TimedUnload(again);
    Check(elapsed < kUnloadLimitMs,
          "FreeLibrary with a call to the host pending returns within 1 s (" +
              std::to_string(elapsed) + " ms)");
    PumpMessagesFor(kAliveAfterMs);
    CheckCommandsSince(session.host, before, {"<MODE:BPSK31>", "<BAUDRATE:63>"},
                       "the click's commands reached the host, the pending one during the unload");
    Check(!IsWindow(setup) && FindSetupWindow() == nullptr,
          "3 s later no window of the plug-in is left");
    Check(PumpUntilSignalled(uiThread, 3000), "the plug-in's UI thread has ended");
    CloseHandle(uiThread);
    CheckHostReleased(session.host);
}

// Load, reset with the Setup window shown, unload: many times in one host
// process. Handles and memory at the end within a small constant of the
// start, after a first cycle has loaded everything the system keeps loaded.
void RunUnloadCycles(LoadedPlugin& plugin) {
    plugin.Unload();
    SetupSession session("unload-cycles");
    Check(session.host.StartRunning(), "the host is running");
    const int kCycles = 100;
    ProcessUse before;
    int opened = 0;
    DWORD slowest = 0;
    HWND previous = nullptr;
    for (int cycle = 0; cycle <= kCycles; ++cycle) {
        if (cycle == 1) {
            Settle();
            before = MeasureProcess();
        }
        LoadedPlugin again;
        session.folder.WriteSetting("Start", "0");
        HWND setup = session.Reset(again) == 1 ? WaitForSetupWindow(10000, previous) : nullptr;
        if (setup != nullptr) {
            ++opened;
            previous = setup;
        }
        DWORD elapsed = TimedUnload(again);
        slowest = elapsed > slowest ? elapsed : slowest;
    }
    Settle();
    ProcessUse after = MeasureProcess();
    std::printf("process before %d cycles: %s\n", kCycles, DescribeUse(before).c_str());
    std::printf("process after  %d cycles: %s\n", kCycles, DescribeUse(after).c_str());
    CheckEqual(opened, kCycles + 1, "the Setup window opened in every cycle");
    Check(slowest < kUnloadLimitMs,
          "every FreeLibrary returned within 1 s (slowest " + std::to_string(slowest) + " ms)");
    Check(after.handles <= before.handles + 10, "handles after the cycles within 10 of before (" +
                                                    std::to_string(before.handles) + " -> " +
                                                    std::to_string(after.handles) + ")");
    // The private figure is printed only: it also counts the pages the
    // emulation keeps reserved for every thread it has run, plug-in or not.
    const long long grownKb =
        (static_cast<long long>(after.heapBytes) - static_cast<long long>(before.heapBytes)) / 1024;
    Check(grownKb < 64, "memory in use after the cycles within 64 KB of before (" +
                            std::to_string(grownKb) + " KB more)");
    Check(FindSetupWindow() == nullptr, "no Setup window is left");
    CheckHostReleased(session.host);
}

// An export's reset must never start the UI thread, even when the settings
// file cannot take the "Start" key: no Plugins folder, or a read-only file.
void RunExportUnwritableSettings(LoadedPlugin& plugin) {
    for (const char* how : {"no Plugins folder", "a read-only settings file"}) {
        SetupSession session(std::string("export-unwritable-") + (how[0] == 'n' ? "a" : "b"));
        Check(session.host.StartRunning(), "the host is running");
        WriteHostIni();
        const std::string settings = session.folder.SettingsFile();
        if (how[0] == 'n') {
            DeleteFileA(settings.c_str());
            RemoveDirectoryA((session.folder.Path() + "Plugins").c_str());
        } else {
            session.folder.WriteSetting("Start", "0");
            SetFileAttributesA(settings.c_str(), FILE_ATTRIBUTE_READONLY);
        }
        bool dialogShown = false;
        int result = ExportReset(plugin, "UA9XX", [&](HWND dialog) {
            dialogShown = true;
            ClickDialogButton(dialog, IDOK);
        });
        CheckEqual(result, 1, std::string(how) + ": ResetStats0 answers 1");
        Check(dialogShown, std::string(how) + ": the header dialog opened");
        PumpMessagesFor(1500);
        Check(FindSetupWindow() == nullptr, std::string(how) + ": no Setup window opens");
        SetFileAttributesA(settings.c_str(), FILE_ATTRIBUTE_NORMAL);
    }
}
