/*
 * Drives the demo's live pass. A fake host is started, and settings are written so that the next
 * reset opens the Setup window with both tool windows at fixed positions. The sample contest is
 * then replayed while those windows are up. Typing is imitated with repeated CheckCall requests
 * for the most-worked station, with the host answering that station's call, frequency and mode.
 * The statistics window is checked first in its call view and then, after the line is cleared, in
 * its list view, and screenshots are kept. The plug-in is unloaded before the host stops running.
 */
#include "scenarios/demo_live.h"

#include <functional>
#include <map>

#include "checks.h"
#include "message_pump.h"
#include "scenario_folder.h"
#include "scenarios/demo_replay.h"
#include "scenarios/tool_windows_session.h"
#include "scenarios/ui_common.h"
#include "setup_window.h"
#include "support/host_calls.h"
#include "ui_driver.h"

namespace {

// The call worked most often, and one of its QSOs: what the operator types.
const SampleQso* BusiestStation(const SampleContest& contest) {
    // Keeps a count of QSOs per call, looked up through the map.
    std::map<std::string, int> worked;
    const SampleQso* busiest = nullptr;
    for (const SampleQso& qso : contest.qsos) {
        // The pointer moves only when a call's count strictly passes the count of the current
        // busiest call, so on a tie the earlier leader stays. It stays null only when the contest
        // has no QSOs.
        if (busiest == nullptr || ++worked[qso.call] > worked[busiest->call]) {
            busiest = &qso;
        }
    }
    // Points into contest.qsos, so it is valid only while the contest lives.
    return busiest;
}

// Widens each byte to one wide character of the same code, which reads correctly for ASCII text
// such as calls and mode names.
std::wstring Wide(const std::string& text) {
    return std::wstring(text.begin(), text.end());
}

}  // namespace

void RunLiveSession(LoadedPlugin& plugin, const SampleContest& contest,
                    const std::string& hostFolder) {
    HostApartment apartment;
    FakeHost host;
    Check(host.StartRunning(), "live session: the host's automation object runs");
    // "Start" = 0: this reset opens the Setup window, with both tool windows.
    WriteSettingHere("Start", "0");
    // Places the Setup window at 10,10, the DXCC window at 260,10 and the extended DXCC window
    // below it at 260,300, so screenshots come out alike on every run.
    WriteSettingHere("DXCC", "1");
    WriteSettingHere("setup_view_dxcc_extended", "1");
    WriteSettingHere("Setup_x", "10");
    WriteSettingHere("Setup_y", "10");
    WriteSettingHere("dxcc_x", "260");
    WriteSettingHere("dxcc_y", "10");
    WriteSettingHere("dxcc_extended_x", "260");
    WriteSettingHere("dxcc_extended_y", "300");
    const SampleQso* typed = BusiestStation(contest);
    if (typed == nullptr) {
        Check(false, "live session: the sample has QSOs");
        return;
    }
    // Answers are read by the host whenever the plug-in asks, so the frequency and mode set here
    // are what the plug-in sees while typing.
    HostAnswers& answers = host.Answers();
    answers.frequencyHz = typed->frequencyHz;
    answers.modeName = Wide(typed->mode);

    CheckEqual(host::ResetStats(plugin.Api(), SampleReset(contest, hostFolder, 0)), 1,
               "live session: ResetStats0");
    HWND setup = WaitForSetupWindow(10000, nullptr);
    HWND stats = WaitForToolWindow(tool_item::kStatsInfo, 5000);
    HWND dxcc = WaitForToolWindow(tool_item::kDxccTabs, 5000);
    Check(setup != nullptr && stats != nullptr && dxcc != nullptr,
          "live session: the Setup, statistics and DXCC windows are up");
    // A missing Setup window fails the check but does not stop the run, because only the
    // statistics and DXCC windows are used below.
    if (stats == nullptr || dxcc == nullptr) {
        return;
    }
    ReplayTally replayed = ReplaySample(plugin.Api(), contest);
    Check(replayed.accepted > 0, "live session: the sample replayed with the windows up");
    host::GetResult(plugin.Api());

    // The operator types the busiest station's call, then clears the line.
    // An update already under way takes no second request, so the host's
    // next keystroke asks again, as an operator's typing does.
    auto typeUntil = [&](const std::function<bool()>& shown) {
        // Makes at most 10 requests, each followed by up to 1 s of pumping, so the loop ends
        // within about 10 s even if the view never changes.
        for (int keystroke = 0; keystroke < 10 && !shown(); ++keystroke) {
            host::CheckCall(plugin.Api(),
                            host::Typed(typed->call.c_str(), typed->dxccPrefix.c_str()));
            PumpUntil(shown, 1000);
        }
    };
    auto callView = [&] {
        return StoredWindowText(stats).find(L"worked with") != std::wstring::npos;
    };
    // Set before typing so that the host's entry-line answer carries the call.
    answers.entryLineCall = Wide(typed->call);
    typeUntil(callView);
    Check(callView(), "live session: the typed call shows its earlier QSOs");
    KeepScreenshot(stats, "demo-stats-call-view");
    answers.entryLineCall = L"";
    typeUntil([&] { return !callView(); });
    Check(StoredWindowText(stats).find(L"worked with") == std::wstring::npos,
          "live session: a cleared entry line shows the worked multipliers");
    KeepScreenshot(stats, "demo-stats-list-view");
    KeepScreenshot(dxcc, "demo-dxcc-window");
    // Unloaded while the host is still running, so the plug-in's release of the automation object
    // finds it in place.
    plugin.Unload();
    host.StopRunning();
}
