// The host's automation object misbehaving in the middle of a contest, with
// the statistics window open: failing every call, too busy to answer while the
// UI thread waits for it, and gone altogether. The host's own calls into the
// plug-in must always answer at once and rightly, and the windows must never
// hang.

#include <windows.h>

#include <string>

#include "checks.h"
#include "message_pump.h"
#include "plugin_loader.h"
#include "scenarios/scenarios.h"
#include "scenarios/tool_windows_session.h"
#include "setup_window.h"
#include "support/host_calls.h"
#include "ui_driver.h"

namespace {

// Far more than any of these calls needs; only a call that waits for the
// UI thread (which waits for this thread) would take it.
const DWORD kAnswerLimitMs = 1000;

// A window that answers a message within the time; a hung one does not.
bool Responds(HWND window) {
    DWORD_PTR result = 0;
    return SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 2000, &result) != 0;
}

// The host's calls while the UI thread may be waiting for the host: each
// answers rightly and without waiting. Returns the slowest, in milliseconds.
DWORD HostCallsAnswer(LoadedPlugin& plugin, const std::string& what) {
    DWORD slowest = 0;
    auto timed = [&](auto call) {
        const DWORD start = GetTickCount();
        call();
        const DWORD elapsed = GetTickCount() - start;
        slowest = elapsed > slowest ? elapsed : slowest;
    };
    int dupe = -1;
    for (int i = 0; i < 100; ++i) {
        timed([&] { dupe = host::CheckCall(plugin.Api(), host::Typed("UA3ABC", "UA", "40m")); });
    }
    CheckEqual(dupe, 0, what + ": CheckCall0 still finds UA3ABC a dupe on 40 m RTTY");
    const host::Qso extra = host::QsoAt("JA1XYZ", 12, 0, "40m", "RTTY", 7045000, "21", "JA");
    int added = -1;
    int removed = -1;
    timed([&] { added = host::Add(plugin.Api(), extra); });
    timed([&] { host::GetResult(plugin.Api()); });
    timed([&] { removed = host::Remove(plugin.Api(), extra); });
    CheckEqual(added, 1, what + ": AddData0 takes a QSO");
    CheckEqual(removed, 1, what + ": RemoveData0 answers");
    Check(slowest < kAnswerLimitMs, what + ": every call answered without waiting (slowest " +
                                        std::to_string(slowest) + " ms)");
    return slowest;
}

}  // namespace

void RunWindowsHostFaults(LoadedPlugin& plugin) {
    SetupSession session("windows-host-faults");
    Check(session.host.StartRunning(), "the host is running");
    session.folder.WriteSetting("DXCC", "1");
    HostAnswers& answers = session.host.Answers();
    answers.entryLineCall = L"";
    answers.frequencyHz = 7040000.0;
    answers.modeName = L"RTTY";
    HWND setup = session.ResetAndWaitForSetup(plugin);
    if (setup == nullptr) {
        return;
    }
    HWND stats = WaitForToolWindow(tool_item::kStatsInfo, 5000);
    Check(stats != nullptr, "the statistics window opens by itself");
    if (stats == nullptr) {
        return;
    }
    LogQso(plugin, "UA3ABC", 10, 5, 7040000, "RTTY", "40m", "UA", "EU", "11");
    LogQso(plugin, "DL2XYZ", 10, 10, 7041000, "RTTY", "40m", "DL", "EU", "12");
    const std::string summary = host::GetResult(plugin.Api());
    answers.entryLineCall = L"UA3ABC";
    TriggerUpdate(plugin, session);
    CheckCaptionBecomes(stats, "KVZ-DX-2018 worked with UA3ABC", "before any fault");

    // 1. The host fails every call: updates end early, clicks change nothing
    //    on the host, and the plug-in's answers stay right.
    const DISPID every[] = {host_dispid::kFieldText, host_dispid::kFrequency,
                            host_dispid::kModeName, host_dispid::kSendCommand};
    for (DISPID dispid : every) {
        session.host.FailDispid(dispid, DISP_E_EXCEPTION);
    }
    answers.entryLineCall = L"DL2XYZ";
    TriggerUpdate(plugin, session);
    PostButtonClick(setup, setup_item::kBpsk63);
    PumpMessagesFor(500);
    HostCallsAnswer(plugin, "the host failing");
    CheckCaptionBecomes(stats, "KVZ-DX-2018 worked with UA3ABC",
                        "a failing host changes no caption");
    Check(Responds(stats) && Responds(setup), "the windows respond while the host fails");
    for (DISPID dispid : every) {
        session.host.FailDispid(dispid, S_OK);
    }
    TriggerUpdate(plugin, session);
    CheckCaptionBecomes(stats, "KVZ-DX-2018 worked with DL2XYZ",
                        "the next update after the failures shows the typed call");

    // 2. The host's thread is busy: the UI thread's update waits for the host
    //    to answer, and meanwhile the host calls in. None of its calls may
    //    wait for the UI thread.
    const std::size_t asked = session.host.FieldIndexes().size();
    answers.entryLineCall = L"UA3ABC";
    host::CheckCall(plugin.Api(), host::Typed("UA9XX", "UA9"));
    Sleep(500);  // the UI thread is now inside its call to the host
    HostCallsAnswer(plugin, "the host busy");
    CheckEqual(static_cast<long long>(session.host.FieldIndexes().size()),
               static_cast<long long>(asked), "the update was still waiting for the busy host");
    CheckCaptionBecomes(stats, "KVZ-DX-2018 worked with UA3ABC",
                        "once the host answers, the update completes");

    // 3. The host quits in the middle of the contest.
    session.host.Disconnect();
    answers.entryLineCall = L"DL2XYZ";
    for (int i = 0; i < 3; ++i) {
        host::CheckCall(plugin.Api(), host::Typed("UA9XX", "UA9"));
        PumpMessagesFor(300);
    }
    PostButtonClick(setup, setup_item::kRtty);
    PumpMessagesFor(500);
    HostCallsAnswer(plugin, "the host gone");
    Check(Responds(stats) && Responds(setup), "the windows respond with the host gone");
    CheckCaptionBecomes(stats, "KVZ-DX-2018 worked with UA3ABC",
                        "with the host gone the window keeps what it showed");
    CheckEqual(host::GetResult(plugin.Api()), summary,
               "the summary is the one before the faults (every extra QSO was removed)");

    CheckUnloadWithin(plugin, 2000, "FreeLibrary with the host gone returns within 2 s");
    CheckHostReleased(session.host);
}
