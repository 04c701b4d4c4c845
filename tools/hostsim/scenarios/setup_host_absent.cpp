// The Setup window when the host cannot be reached: installed but not
// running (the ProgID resolves, nothing in the running object table), never
// installed (no ProgID), or running but refusing the commands. The window
// works in all three and nothing fails.

#include <windows.h>

#include "checks.h"
#include "message_pump.h"
#include "plugin_loader.h"
#include "scenarios/scenarios.h"
#include "scenarios/setup_session.h"
#include "setup_window.h"
#include "ui_driver.h"

namespace {

// Shared by the host-unreachable scenarios. With nobody to receive the mode commands, the button
// faces and the stored "Mode" must still follow each click, and the window must stay open.
void SwitchModesUnheard(SetupSession& session, HWND setup) {
    CheckFace(setup, setup_item::kRtty, kChosenFace, "host unreachable, no stored mode: RTTY");
    CheckFace(setup, setup_item::kBpsk63, kPlainFace, "host unreachable, no stored mode: BPSK63");
    PostButtonClick(setup, setup_item::kBpsk63);
    CheckFace(setup, setup_item::kBpsk63, kChosenFace, "host unreachable, click on BPSK63: BPSK63");
    CheckFace(setup, setup_item::kRtty, kPlainFace, "host unreachable, click on BPSK63: RTTY");
    CheckSettingBecomes(session.folder, "Mode", "BPSK63", "host unreachable: the mode is stored");
    PostButtonClick(setup, setup_item::kRtty);
    CheckFace(setup, setup_item::kRtty, kChosenFace, "host unreachable, click on RTTY: RTTY");
    CheckSettingBecomes(session.folder, "Mode", "RTTY", "host unreachable: RTTY is stored");
    Check(IsWindow(setup) && IsWindowVisible(setup), "the Setup window is still open");
}

}  // namespace

// The host installed but not running.
void RunSetupHostNotRunning(LoadedPlugin& plugin) {
    SetupSession session("host-not-running");
    // Running once, then gone: the ProgID stays, the running object is revoked.
    Check(session.host.StartRunning(), "the host registers");
    // Starting and then stopping leaves the ProgID registered but removes the running object,
    // which separates this case from the not-installed one.
    session.host.StopRunning();
    HWND setup = session.ResetAndWaitForSetup(plugin);
    if (setup == nullptr) {
        return;
    }
    SwitchModesUnheard(session, setup);
    // Zero calls shows that the plug-in never reached the revoked object, even though the ProgID
    // still resolves.
    CheckEqual(static_cast<long long>(session.host.Calls().size()), 0,
               "the revoked host object was never called");
    CheckUnloadWithin(plugin, 2000, "FreeLibrary with the Setup window open returns within 2 s");
}

// The host not installed.
void RunSetupHostNotInstalled(LoadedPlugin& plugin) {
    SetupSession session("host-not-installed");
    UnregisterHostProgId();
    CLSID clsid = {};
    // The ProgID is confirmed unresolvable before the reset, so any failure after this point
    // belongs to the plug-in.
    Check(FAILED(CLSIDFromProgID(kHostProgId, &clsid)), "the host's ProgID is not registered");
    HWND setup = session.ResetAndWaitForSetup(plugin);
    if (setup == nullptr) {
        return;
    }
    SwitchModesUnheard(session, setup);
    CheckUnloadWithin(plugin, 2000, "FreeLibrary with the Setup window open returns within 2 s");
}

// The host refusing commands.
void RunSetupHostRefuses(LoadedPlugin& plugin) {
    SetupSession session("host-refuses");
    Check(session.host.StartRunning(), "the host is running");
    // Every SendCommand call now fails with DISP_E_EXCEPTION, while other calls to the host still
    // go through.
    session.host.FailDispid(host_dispid::kSendCommand, DISP_E_EXCEPTION);
    HWND setup = session.ResetAndWaitForSetup(plugin);
    if (setup == nullptr) {
        return;
    }
    // The pause gives the plug-in's start-up attempt to reach the host time to happen before the
    // click adds a second attempt.
    PumpMessagesFor(1000);
    PostButtonClick(setup, setup_item::kBpsk63);
    // At least two calls are awaited: one from start-up and one from the BPSK63 click. The extra
    // 500 ms pump lets any late command settle before the check.
    PumpUntil([&] { return session.host.Calls().size() >= 2; }, 3000);
    PumpMessagesFor(500);
    // An empty expected list means that no refused command may show up among the host's
    // carried-out commands.
    CheckCommandsSince(session.host, 0, {}, "the host carried out none of the refused commands");
    Check(session.host.Calls().size() >= 2,
          "the plug-in tried the host at start and again on the click (" +
              std::to_string(session.host.Calls().size()) + " calls)");
    Check(IsWindow(setup) && IsWindowVisible(setup), "the Setup window survives the host's errors");
    // A check box click after the errors must still write its setting, which shows the window's
    // message handling kept working.
    PostButtonClick(setup, setup_item::kClubMember);
    CheckSettingBecomes(session.folder, "setup_KVZ", "1",
                        "the window still answers its check boxes after the errors");
    CheckUnloadWithin(plugin, 2000, "FreeLibrary with the Setup window open returns within 2 s");
    CheckHostReleased(session.host);
}
