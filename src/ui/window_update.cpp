#include "ui/window_update.h"

#include <mutex>
#include <string>
#include <vector>

#include "engine/contest_state.h"
#include "engine/settings.h"
#include "engine/settings_keys.h"
#include "framework/dispatch_error.h"
#include "framework/wide_text.h"
#include "ui/host_link.h"
#include "ui/tool_windows.h"
#include "ui/ui_state.h"
#include "ui/window_update_rules.h"
#include "windows/dxcc_window.h"
#include "windows/stats_view_state.h"
#include "windows/stats_window.h"

namespace {

// The host's frequency when "<SP1>" was last sent. Kept until the module goes,
// across UI threads and resets.
double g_lastFrequency = 0.0;

// What a run shows, copied out under the lock so that the windows are
// updated without it.
struct Refresh {
    std::string caption;
    bool russian = false;  // the caption is code page 1251
    bool listView = false;
    std::vector<std::string> worked;
};

void KeepWindowsInLine(ToolWindowOptions& options) {
    if (options.statsWindow != 0) {
        if (StatsWindow() == nullptr && OpenStatsWindow()) {
            options.showOptions(options.setup);
        }
        if (StatsWindowHidden()) {
            options.statsWindow = 0;
            DropStatsWindow();
            WriteSetting(setting::kDxccWindow, "0");
            options.showOptions(options.setup);
        }
    }
    if (options.dxccWindow != 0) {
        if (DxccWindow() == nullptr) {
            OpenDxccWindow();
        }
        if (DxccWindowHidden()) {
            options.dxccWindow = 0;
            DropDxccWindow();
            WriteSetting(setting::kExtendedDxccWindow, "0");
            options.showOptions(options.setup);
        }
    }
}

// Fills the table for the typed call, or takes the worked list for the band
// and mode, and the caption, all under the lock.
Refresh PrepareRefresh(const std::string& call, RecognisedBand band, int mode) {
    Refresh refresh;
    std::lock_guard<std::mutex> hold(g_stateLock);
    g_currentMode = mode;
    refresh.russian = g_russianUi != 0;
    if (!call.empty()) {
        FillBandRows(g_bandRows, g_logIndex.QsosWithCall(call), g_rowBands);
        refresh.caption = CallCaption(refresh.russian, g_startYear, call);
        return refresh;
    }
    ClearBandRows(g_bandRows);
    refresh.listView = true;
    refresh.worked = g_multipliers[MultiplierListIndex(band.index, mode)];
    refresh.caption =
        CountCaption(refresh.russian, g_startYear, static_cast<int>(refresh.worked.size()),
                     band.text, ModeText(mode));
    return refresh;
}

void SetCaption(HWND window, const Refresh& refresh) {
    SetWindowTextW(window,
                   WideFromCodePage(refresh.caption, refresh.russian ? 1251 : CP_ACP).c_str());
}

void ShowRefresh(const Refresh& refresh) {
    Multiplier* stats = StatsWindow();
    if (stats != nullptr) {
        SetCaption(stats->GetSafeHwnd(), refresh);
    }
    if (refresh.listView) {
        if (Multiplier_Mult* dxcc = DxccWindow()) {
            SetCaption(dxcc->GetSafeHwnd(), refresh);
            dxcc->ShowWorkedPrefixes(refresh.worked);
        }
    }
    if (stats != nullptr) {
        stats->RequestRepaint();
    }
}

void RunSteps(ToolWindowOptions& options) {
    if (g_hostDispatch == nullptr) {
        return;  // nothing happens without the host
    }
    g_hostApp.AttachDispatch(g_hostDispatch);
    KeepWindowsInLine(options);

    // The host is asked first, without the lock: its thread answers these
    // calls and may itself be waiting for the lock. Until it answers, no
    // call counts as typed.
    {
        std::lock_guard<std::mutex> hold(g_stateLock);
        g_enteredCall.clear();
    }
    const std::string call = g_hostApp.GetFieldText(5);
    {
        std::lock_guard<std::mutex> hold(g_stateLock);
        g_enteredCall = call;
    }
    if (call.size() == 1 || call.size() == 2) {
        return;
    }
    const double frequency = g_hostApp.GetFrequency();
    if (FrequencyMoved(frequency, g_lastFrequency)) {
        g_hostApp.SendCommand("<SP1>");
        g_lastFrequency = frequency;
    }
    const RecognisedBand band = RecogniseBand(frequency);
    if (band.index < 0) {
        return;
    }
    {
        std::lock_guard<std::mutex> hold(g_stateLock);
        g_currentBand = band.index;
    }
    const int mode = ModeFromHostName(g_hostApp.GetModeName());
    ShowRefresh(PrepareRefresh(call, band, mode));
}

}  // namespace

void RunWindowUpdate(ToolWindowOptions options) {
    try {
        RunSteps(options);
    } catch (const CDispatchError&) {
        // A failed host call ends this run only: the next request still comes.
    }
    std::lock_guard<std::mutex> hold(g_stateLock);
    g_updatePending = 1;
}
