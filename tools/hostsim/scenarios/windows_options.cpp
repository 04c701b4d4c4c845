// The tool windows' options without the host, and in Russian.

#include <windows.h>

#include "checks.h"
#include "message_pump.h"
#include "plugin_loader.h"
#include "scenarios/scenarios.h"
#include "scenarios/tool_windows_session.h"
#include "setup_window.h"
#include "support/host_calls.h"
#include "ui_driver.h"

namespace {

// Posts a click on a Setup box and requires the window holding the control toolControl to appear
// within 5 s. It then pumps up to 2 s so the Setup thread has handled the posted click before the
// box is read. The box must still be ticked, so opening a window does not toggle its option.
void ClickOpens(HWND setup, int box, int toolControl, const std::string& name) {
    PostButtonClick(setup, box);
    Check(WaitForToolWindow(toolControl, 5000) != nullptr, "one click opens the " + name);
    PumpUntil([&] { return ButtonCheckState(setup, box) == BST_CHECKED; }, 2000);
    CheckEqual(ButtonCheckState(setup, box), BST_CHECKED,
               "the box stays ticked while the " + name + " is open");
}

}  // namespace

// The host installed but not running: both options on, yet no window opens
// by itself; a click on a ticked box opens its window.
void RunWindowsHostNotRunning(LoadedPlugin& plugin) {
    SetupSession session("windows-host-not-running");
    // Started and then stopped, the host stays registered but is not running. The count at the end
    // of this block expects no call to reach it.
    Check(session.host.StartRunning(), "the host registers");
    session.host.StopRunning();
    session.folder.WriteSetting("DXCC", "1");
    session.folder.WriteSetting("setup_view_dxcc_extended", "1");
    HWND setup = session.ResetAndWaitForSetup(plugin);
    if (setup == nullptr) {
        return;
    }
    // A CheckCall0 brings an update when the host runs. Here it must open nothing, and the 1 s
    // pump gives any window time to appear before the looks below.
    host::CheckCall(plugin.Api(), host::Typed("UA9XX", "UA9"));
    PumpMessagesFor(1000);
    // A timeout of 0 looks once without waiting; the pump above already waited.
    Check(WaitForToolWindow(tool_item::kStatsInfo, 0) == nullptr,
          "no statistics window opens by itself");
    Check(WaitForToolWindow(tool_item::kDxccTabs, 0) == nullptr, "no DXCC window opens by itself");
    CheckEqual(ButtonCheckState(setup, setup_item::kDxcc), BST_CHECKED, "the DXCC box is ticked");
    CheckEqual(ButtonCheckState(setup, setup_item::kExtendedDxcc), BST_CHECKED,
               "the Extended DXCC box is ticked");
    ClickOpens(setup, setup_item::kDxcc, tool_item::kStatsInfo, "statistics window");
    ClickOpens(setup, setup_item::kExtendedDxcc, tool_item::kDxccTabs, "DXCC window");
    // Calls() holds each call made on the host object, so zero shows that neither the update nor
    // the two clicks reached the stopped host.
    CheckEqual(static_cast<long long>(session.host.Calls().size()), 0,
               "the revoked host object was never called");

    // A second click closes each window and switches its option off.
    PostButtonClick(setup, setup_item::kDxcc);
    // The window was opened by a click on a ticked box, so the same box clicked again closes it.
    Check(WaitForToolWindowGone(tool_item::kStatsInfo, 3000), "a second click closes it");
    // CheckSettingBecomes waits for the stored value rather than reading it once.
    CheckSettingBecomes(session.folder, "DXCC", "0", "and stores the option off");
    PostButtonClick(setup, setup_item::kExtendedDxcc);
    Check(WaitForToolWindowGone(tool_item::kDxccTabs, 3000),
          "a second click closes the DXCC window");
    CheckSettingBecomes(session.folder, "setup_view_dxcc_extended", "0", "and stores it off");
    CheckUnloadWithin(plugin, 2000, "FreeLibrary with the Setup window open returns within 2 s");
}

// A Russian-speaking operator: the captions in Russian.
void RunWindowsRussian(LoadedPlugin& plugin) {
    SetupSession session("windows-russian");
    // The operator's own call and DXCC prefix are set before the reset, so the plug-in starts with
    // them. The captions below are expected in Russian.
    session.reset.stationCall = "UA3AA";
    session.reset.ownDxccPrefix = "UA";
    Check(session.host.StartRunning(), "the host is running");
    session.folder.WriteSetting("DXCC", "1");
    session.folder.WriteSetting("setup_view_dxcc_extended", "1");
    // Beside the statistics window (10, 400), so that each photograph shows one.
    session.folder.WriteSetting("dxcc_extended_x", "450");
    HostAnswers& answers = session.host.Answers();
    answers.frequencyHz = 14080000.0;
    // The host answers "BPSK", yet the count caption checked later names BPSK63.
    answers.modeName = L"BPSK";
    HWND setup = session.ResetAndWaitForSetup(plugin);
    if (setup == nullptr) {
        return;
    }
    HWND stats = nullptr;
    HWND dxcc = nullptr;
    if (!WaitForBothToolWindows(stats, dxcc)) {
        return;
    }
    LogQso(plugin, "DL2XYZ", 11, 10, 14081000, "BPSK63", "20m", "DL", "EU", "5");
    // GetResult rebuilds the worked lists, so the count caption holds the one DL QSO: 1.
    host::GetResult(plugin.Api());

    answers.entryLineCall = L"DL2XYZ";
    TriggerUpdate(plugin, session);
    // "KVZ-DX-2018 отработал с DL2XYZ"
    CheckCaptionBecomes(stats, "KVZ-DX-2018 \xEE\xF2\xF0\xE0\xE1\xEE\xF2\xE0\xEB \xF1 DL2XYZ",
                        "Russian, a typed call");
    KeepScreenshot(stats, "stats-russian-call-view");
    answers.entryLineCall = L"";
    TriggerUpdate(plugin, session);
    // "KVZ-DX-2018 DXCC 1 отработано на 20m BPSK63 ": any mode but "RTTY" is BPSK63.
    const std::string count =
        "KVZ-DX-2018 DXCC 1 \xEE\xF2\xF0\xE0\xE1\xEE\xF2\xE0\xED\xEE \xED\xE0 20m BPSK63 ";
    CheckCaptionBecomes(stats, count, "Russian, no call: the statistics window");
    CheckCaptionBecomes(dxcc, count, "Russian, no call: the DXCC window");
    KeepScreenshot(dxcc, "dxcc-russian");
    // The UI thread is found through the Setup window and opened before the unload, while the
    // window still exists. SYNCHRONIZE lets the wait below block on the thread's end.
    DWORD uiThreadId = GetWindowThreadProcessId(setup, nullptr);
    HANDLE uiThread = OpenThread(SYNCHRONIZE | THREAD_QUERY_INFORMATION, FALSE, uiThreadId);
    CheckUnloadWithin(plugin, 2000, "FreeLibrary with both windows open returns within 2 s");
    CheckHostReleased(session.host);
    // By now the thread has ended and taken every window with it.
    CheckEqual(static_cast<long long>(WaitForSingleObject(uiThread, 5000)), WAIT_OBJECT_0,
               "the UI thread ends after the unload");
    // The handle stays open until after the wait, which needs it.
    CloseHandle(uiThread);
    // The saved handles are tested with IsWindow; a thread's windows are destroyed when that
    // thread ends.
    Check(!IsWindow(stats) && !IsWindow(dxcc) && !IsWindow(setup),
          "and its three windows are gone");
}
