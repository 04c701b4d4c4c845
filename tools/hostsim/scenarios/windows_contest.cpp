// The statistics and DXCC windows through a short contest: the host's entry
// line, frequency and mode drive what they show; the operator hides them,
// moves them and makes them stay on top.

#include <windows.h>
// after windows.h, which it needs
#include <commctrl.h>

#include "checks.h"
#include "message_pump.h"
#include "plugin_loader.h"
#include "scenarios/scenarios.h"
#include "scenarios/tool_windows_session.h"
#include "setup_window.h"
#include "support/host_calls.h"
#include "ui_driver.h"

namespace {

const COLORREF kHighlight = RGB(198, 255, 255);
const COLORREF kCallViewBackground = RGB(255, 255, 198);

// Box indexes on their pages, in display order.
constexpr int kEuropeDl = 10;
constexpr int kEuropeUa = 60;
constexpr int kEuropeUa2 = 61;
constexpr int kEuropeOk = 43;
constexpr int kAfrica3Yb = 8;
constexpr int kAfricaE4 = 35;
constexpr int kAfricaSu = 53;
constexpr int kAsiaSu = 39;
constexpr int kAsiaE4 = 23;
constexpr int kNorthAmericaK = 20;
constexpr int kSouthAmericaPy = 25;
constexpr int kOceaniaVk = 38;

void LogShortContest(LoadedPlugin& plugin) {
    // One station three times on 40 m: twice in RTTY (the second a
    // duplicate), then in BPSK63.
    LogQso(plugin, "UA3ABC", 10, 5, 7040000, "RTTY", "40m", "UA", "EU", "11");
    LogQso(plugin, "UA3ABC", 10, 42, 7041000, "RTTY", "40m", "UA", "EU", "12");
    LogQso(plugin, "UA3ABC", 11, 0, 7042000, "BPSK63", "40m", "UA", "EU", "13");
    // Multipliers on 40 m RTTY as the host names them.
    LogQso(plugin, "DL2XYZ", 11, 10, 7043000, "RTTY", "40m", "DL", "EU", "5");
    LogQso(plugin, "SU1AA", 11, 20, 7044000, "RTTY", "40m", "SU", "AF", "6");
    LogQso(plugin, "R1FAA", 11, 30, 7045000, "RTTY", "40m", "UA2/f", "EU", "7");
    LogQso(plugin, "3Y0X", 11, 40, 7046000, "RTTY", "40m", "3Y", "AF", "8");
    LogQso(plugin, "K1AR", 11, 42, 7046500, "RTTY", "40m", "K", "NA", "10");
    LogQso(plugin, "PY2XX", 11, 44, 7046700, "RTTY", "40m", "PY", "SA", "11");
    LogQso(plugin, "VK2XX", 11, 46, 7046900, "RTTY", "40m", "VK", "OC", "12");
    // A club member: the key carries "_T" and ticks no box.
    LogQso(plugin, "OK1KVZ", 11, 50, 7047000, "RTTY", "40m", "OK", "EU", "9KVZ");
    host::GetResult(plugin.Api());  // the summary rebuilds the worked lists
}

void CheckHighlightRow(HWND stats, int bandIndex) {
    HWND info = GetDlgItem(stats, tool_item::kStatsInfo);
    RECT client;
    GetClientRect(info, &client);
    const int height = client.bottom / 7;
    const COLORREF behind = ScreenColourAt(info, client.right - 5, (bandIndex + 1) * height + 2);
    const COLORREF above = ScreenColourAt(info, client.right - 5, bandIndex * height + 2);
    Check(behind == kHighlight, "the highlight lies behind the row of band " +
                                    std::to_string(bandIndex) + ": " + DescribeColour(behind));
    Check(above == kCallViewBackground, "the row above has no highlight: " + DescribeColour(above));
}

void CheckTicks(HWND page, const std::vector<std::pair<int, bool>>& boxes,
                const std::string& what) {
    for (const auto& box : boxes) {
        const int wanted = box.second ? BST_CHECKED : BST_UNCHECKED;
        CheckEqual(
            DxccBoxState(page, box.first), wanted,
            what + ": box " + std::to_string(box.first) + (box.second ? " ticked" : " clear"));
    }
}

HWND ShowDxccPage(HWND dxcc, int index) {
    ClickDxccTab(dxcc, index);
    HWND page = nullptr;
    PumpUntil(
        [&] {
            page = VisibleDxccPage(dxcc);
            return page != nullptr && GetDlgCtrlID(page) != 0 &&
                   SendMessageW(GetDlgItem(dxcc, tool_item::kDxccTabs), TCM_GETCURSEL, 0, 0) ==
                       static_cast<LRESULT>(index);
        },
        3000);
    return VisibleDxccPage(dxcc);
}

}  // namespace

void RunWindowsContest(LoadedPlugin& plugin) {
    SetupSession session("windows-contest");
    Check(session.host.StartRunning(), "the host is running");
    session.folder.WriteSetting("DXCC", "1");
    session.folder.WriteSetting("setup_view_dxcc_extended", "1");
    session.folder.WriteSetting("dxcc_x", "600");
    session.folder.WriteSetting("dxcc_extended_x", "0");
    session.folder.WriteSetting("dxcc_extended_y", "250");
    HostAnswers& answers = session.host.Answers();
    answers.entryLineCall = L"";
    answers.frequencyHz = 7040000.0;
    answers.modeName = L"RTTY";
    HWND setup = session.ResetAndWaitForSetup(plugin);
    if (setup == nullptr) {
        return;
    }
    // Both options are on and the host runs: the first update opens both.
    HWND stats = nullptr;
    HWND dxcc = nullptr;
    if (!WaitForBothToolWindows(stats, dxcc)) {
        return;
    }
    POINT statsAt = WindowOrigin(stats);
    POINT dxccAt = WindowOrigin(dxcc);
    Check(statsAt.x == 600 && statsAt.y == 400,
          "the statistics window at its stored x and the default y: " + DescribePoint(statsAt));
    Check(dxccAt.x == 10 && dxccAt.y == 250,
          "the DXCC window: a stored 0 takes the default x: " + DescribePoint(dxccAt));
    Check((GetWindowLongPtrW(stats, GWL_EXSTYLE) & WS_EX_TOPMOST) == 0,
          "without \"Window on top\" the statistics window is not topmost");

    LogShortContest(plugin);

    // The operator types a call worked before.
    answers.entryLineCall = L"UA3ABC";
    TriggerUpdate(plugin, session);
    CheckCaptionBecomes(stats, "KVZ-DX-2018 worked with UA3ABC", "a typed call");
    // The first update, at the start, counted what was worked then: nothing.
    CheckCaptionBecomes(dxcc, "KVZ-DX-2018 DXCC 0 on 40m RTTY ",
                        "the DXCC window keeps its caption while a call is typed");
    KeepScreenshot(stats, "stats-call-view");
    CheckHighlightRow(stats, 2);

    // The entry line cleared: the worked multipliers of 40 m RTTY.
    answers.entryLineCall = L"";
    TriggerUpdate(plugin, session);
    const std::string count = "KVZ-DX-2018 DXCC 9 on 40m RTTY ";
    CheckCaptionBecomes(stats, count, "no call: the statistics window counts");
    CheckCaptionBecomes(dxcc, count, "no call: the DXCC window counts");
    KeepScreenshot(stats, "stats-list-view");
    HWND europe = VisibleDxccPage(dxcc);
    Check(europe != nullptr, "a DXCC page is shown");
    CheckTicks(europe,
               {{kEuropeDl, true}, {kEuropeUa, true}, {kEuropeUa2, true}, {kEuropeOk, false}},
               "Europe");
    KeepScreenshot(dxcc, "dxcc-europe");
    HWND africa = ShowDxccPage(dxcc, 1);
    CheckTicks(africa, {{kAfricaSu, true}, {kAfrica3Yb, true}, {kAfricaE4, false}}, "Africa");
    KeepScreenshot(dxcc, "dxcc-africa");
    HWND asia = ShowDxccPage(dxcc, 2);
    CheckTicks(asia, {{kAsiaSu, true}, {kAsiaE4, false}}, "Asia");
    KeepScreenshot(dxcc, "dxcc-asia");
    const std::pair<int, const char*> others[] = {{kNorthAmericaK, "north-america"},
                                                  {kSouthAmericaPy, "south-america"},
                                                  {kOceaniaVk, "oceania"}};
    for (int page = 3; page < 6; ++page) {
        const auto& other = others[page - 3];
        CheckTicks(ShowDxccPage(dxcc, page), {{other.first, true}}, other.second);
        KeepScreenshot(dxcc, std::string("dxcc-") + other.second);
    }

    // A box the operator ticks by hand is put back by the next update.
    europe = ShowDxccPage(dxcc, 0);
    PostButtonClick(europe, tool_item::kFirstDxccBox);
    PumpUntil([&] { return DxccBoxState(europe, 0) == BST_CHECKED; }, 2000);
    CheckEqual(DxccBoxState(europe, 0), BST_CHECKED, "a click ticks the 1A0 box on screen");
    TriggerUpdate(plugin, session);
    PumpUntil([&] { return DxccBoxState(europe, 0) == BST_UNCHECKED; }, 2000);
    CheckEqual(DxccBoxState(europe, 0), BST_UNCHECKED, "the next update clears it again");

    // Frequency moves: 250 Hz sends nothing, 301 Hz "<SP1>" once.
    std::size_t before = session.host.Commands().size();
    answers.frequencyHz = 7040250.0;
    TriggerUpdate(plugin, session);
    CheckCommandsSince(session.host, before, {}, "a move of 250 Hz sends nothing");
    answers.frequencyHz = 7040301.0;
    TriggerUpdate(plugin, session);
    CheckCommandsSince(session.host, before, {"<SP1>"}, "a move of 301 Hz sends <SP1> once");

    // 29.6 MHz is no contest band: the run ends before the captions.
    answers.frequencyHz = 29600000.0;
    answers.entryLineCall = L"DL2XYZ";
    TriggerUpdate(plugin, session);
    PumpMessagesFor(300);
    CheckCaptionBecomes(stats, count, "29.6 MHz changes no caption");

    // Two characters in the entry line change nothing but the windows' presence.
    answers.frequencyHz = 14080000.0;
    answers.entryLineCall = L"UA";
    TriggerUpdate(plugin, session);
    CheckCaptionBecomes(stats, count, "two characters change no caption");

    // A host call that fails ends that run only; the next CheckCall0 alone
    // brings the next update.
    session.host.FailDispid(host_dispid::kModeName, DISP_E_EXCEPTION);
    answers.entryLineCall = L"";
    TriggerUpdate(plugin, session);
    CheckCaptionBecomes(stats, count, "a failing host call changes no caption");
    session.host.FailDispid(host_dispid::kModeName, S_OK);
    TriggerUpdate(plugin, session);
    CheckCaptionBecomes(stats, "KVZ-DX-2018 DXCC 0 on 20m RTTY ",
                        "after a failed call the next CheckCall0 updates again");

    // Esc in the statistics window hides it; the next update switches it off.
    SetForegroundWindow(stats);
    PostMessageW(GetDlgItem(stats, tool_item::kStatsInfo), WM_KEYDOWN, VK_ESCAPE, 0);
    PostMessageW(GetDlgItem(stats, tool_item::kStatsInfo), WM_KEYUP, VK_ESCAPE, 0);
    Check(WaitForToolWindowGone(tool_item::kStatsInfo, 3000), "Esc hides the statistics window");
    TriggerUpdate(plugin, session);
    CheckSettingBecomes(session.folder, "DXCC", "0", "the next update switches the option off");
    PumpUntil([&] { return ButtonCheckState(setup, setup_item::kDxcc) == BST_UNCHECKED; }, 3000);
    CheckEqual(ButtonCheckState(setup, setup_item::kDxcc), BST_UNCHECKED, "its box is cleared");

    // "Window on top": the open DXCC window closes and comes back topmost,
    // on the Europe tab.
    ShowDxccPage(dxcc, 4);
    PostButtonClick(setup, setup_item::kWindowOnTop);
    HWND topmost = nullptr;
    PumpUntil(
        [&] {
            topmost = WaitForToolWindow(tool_item::kDxccTabs, 100);
            return topmost != nullptr && topmost != dxcc;
        },
        5000);
    Check(topmost != nullptr && topmost != dxcc, "the DXCC window is opened anew");
    if (topmost != nullptr) {
        Check((GetWindowLongPtrW(topmost, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0,
              "the new DXCC window is topmost");
        CheckEqual(static_cast<long long>(SendMessageW(GetDlgItem(topmost, tool_item::kDxccTabs),
                                                       TCM_GETCURSEL, 0, 0)),
                   0, "the new DXCC window shows the Europe tab");
    }
    Check(WaitForToolWindow(tool_item::kStatsInfo, 500) == nullptr,
          "the statistics window, switched off, stays closed");

    // Esc in the DXCC window, with a box of a page in focus, hides it too.
    if (topmost != nullptr) {
        HWND page = VisibleDxccPage(topmost);
        HWND box = GetDlgItem(page, tool_item::kFirstDxccBox + kEuropeDl);
        SetForegroundWindow(topmost);
        PostMessageW(box, WM_KEYDOWN, VK_ESCAPE, 0);
        PostMessageW(box, WM_KEYUP, VK_ESCAPE, 0);
        Check(WaitForToolWindowGone(tool_item::kDxccTabs, 3000), "Esc hides the DXCC window");
        TriggerUpdate(plugin, session);
        CheckSettingBecomes(session.folder, "setup_view_dxcc_extended", "0",
                            "the next update switches the DXCC option off");
    }

    CheckEqual(static_cast<long long>(session.host.RefusedCalls()), 0,
               "every call the plug-in made fits its DISPID");
    CheckUnloadWithin(plugin, 2000, "FreeLibrary with the Setup window open returns within 2 s");
    CheckHostReleased(session.host);
}
