/*
 * Helpers for scenarios with the plug-in's statistics and DXCC windows open. A window is found as
 * a visible top-level window of this process that holds a given control id. Every wait goes
 * through PumpUntil, so this thread keeps serving the plug-in's calls while it polls. Updates are
 * triggered through CheckCall0. Captions are compared after converting the expected code page 1251
 * bytes. DXCC tabs are driven by posted mouse messages.
 */
#include "scenarios/tool_windows_session.h"

#include <commctrl.h>

#include "checks.h"
#include "message_pump.h"
#include "plugin_loader.h"
#include "support/host_calls.h"
#include "ui_driver.h"

namespace {

struct Search {
    int controlId;
    HWND found;
};

// EnumWindows callback: GetDlgItem looks only at direct children. Returning FALSE stops the walk
// at the first match, so at most one window is reported.
BOOL CALLBACK FindHolder(HWND window, LPARAM parameter) {
    auto* search = reinterpret_cast<Search*>(parameter);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process == GetCurrentProcessId() && IsWindowVisible(window) &&
        GetDlgItem(window, search->controlId) != nullptr) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

HWND FindToolWindow(int controlId) {
    Search search{controlId, nullptr};
    EnumWindows(FindHolder, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

}  // namespace

// Each probe overwrites `found`, so after a timeout the result is null rather than a stale window.
HWND WaitForToolWindow(int controlId, DWORD timeoutMs) {
    HWND found = nullptr;
    PumpUntil(
        [&] {
            found = FindToolWindow(controlId);
            return found != nullptr;
        },
        timeoutMs);
    return found;
}

// The two waits run one after the other, so this can take up to 10 s. Both checks are always
// logged, even when the first window is missing.
bool WaitForBothToolWindows(HWND& stats, HWND& dxcc) {
    stats = WaitForToolWindow(tool_item::kStatsInfo, 5000);
    dxcc = WaitForToolWindow(tool_item::kDxccTabs, 5000);
    Check(stats != nullptr, "the statistics window opens by itself");
    Check(dxcc != nullptr, "the DXCC window opens by itself");
    return stats != nullptr && dxcc != nullptr;
}

bool WaitForToolWindowGone(int controlId, DWORD timeoutMs) {
    return PumpUntil([&] { return FindToolWindow(controlId) == nullptr; }, timeoutMs);
}

// The count of entry-line requests is taken before the call, so only a request made by this update
// ends the wait. If none comes within 3 s, the function still returns without a failure; the extra
// 300 ms lets that run finish.
void TriggerUpdate(LoadedPlugin& plugin, SetupSession& session) {
    const std::size_t asked = session.host.FieldIndexes().size();
    host::CheckCall(plugin.Api(), host::Typed("UA9XX", "UA9"));
    // The run has asked for the entry line; give it the moment it needs to finish.
    PumpUntil([&] { return session.host.FieldIndexes().size() > asked; }, 3000);
    PumpMessagesFor(300);
}

void CheckCaptionBecomes(HWND window, const std::string& caption, const std::string& what) {
    const std::wstring expected = FromCodePage1251(caption);
    // Waits up to 3 s and then checks once: the message always shows the actual caption, and adds
    // the expected one only on a mismatch.
    PumpUntil([&] { return StoredWindowText(window) == expected; }, 3000);
    const std::wstring actual = StoredWindowText(window);
    Check(actual == expected,
          what + ": caption " + DescribeWide(actual) +
              (actual == expected ? "" : ", expected " + DescribeWide(expected)));
}

// Walks the DXCC window's direct children; the first visible one holding the first box is taken as
// the page now shown.
HWND VisibleDxccPage(HWND dxcc) {
    for (HWND child = GetWindow(dxcc, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        if (IsWindowVisible(child) && GetDlgItem(child, tool_item::kFirstDxccBox) != nullptr) {
            return child;
        }
    }
    return nullptr;
}

int DxccBoxState(HWND page, int index) {
    return ButtonCheckState(page, tool_item::kFirstDxccBox + index);
}

void ClickDxccTab(HWND dxcc, int index) {
    HWND tabs = GetDlgItem(dxcc, tool_item::kDxccTabs);
    RECT item = {0, 0, 0, 0};
    // The tab's rectangle is in the tab control's client coordinates, which is what the mouse
    // messages expect. For example, left 0, right 60, top 2, bottom 22 gives a click at (30, 12).
    // The messages are posted, so the click happens when the tab control's thread pumps.
    SendMessageW(tabs, TCM_GETITEMRECT, static_cast<WPARAM>(index),
                 reinterpret_cast<LPARAM>(&item));
    const LPARAM at = MAKELPARAM((item.left + item.right) / 2, (item.top + item.bottom) / 2);
    PostMessageW(tabs, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageW(tabs, WM_LBUTTONUP, 0, at);
}

void LogQso(LoadedPlugin& plugin, const char* call, int hour, int minute, unsigned frequencyHz,
            const char* mode, const char* band, const char* prefix, const char* continent,
            const char* exchange) {
    host::Qso qso = host::QsoAt(call, hour, minute, band, mode, frequencyHz, exchange, prefix);
    // QsoAt takes no continent, so it is set afterwards; AddData0 must answer 1.
    qso.continent = continent;
    CheckEqual(host::Add(plugin.Api(), qso), 1, std::string("AddData0 takes ") + call);
}
