// A busy contest with every window up: the host's thread checks, logs, deletes
// and scores QSOs as fast as it can, pumping messages between bursts as the
// host does, while its entry line, frequency and mode change under the UI
// thread's feet and the operator clicks the Setup window's options. Nothing
// may crash or hang, and the score must be the one a plain replay of the
// final log gives with no UI at all.

#include <windows.h>

#include <iterator>
#include <string>
#include <vector>

#include "checks.h"
#include "message_pump.h"
#include "plugin_loader.h"
#include "scenarios/scenarios.h"
#include "scenarios/tool_windows_session.h"
#include "setup_window.h"
#include "support/contest_day_plan.h"
#include "support/host_calls.h"
#include "ui_driver.h"

namespace {

constexpr ULONGLONG kLoadMs = 10000;  // the load's length, at most
constexpr int kBurst = 4;             // QSOs between two pumps
constexpr DWORD kPumpMs = 15;         // the host's message loop between bursts

// What the operator clicks, in turn, every few bursts: the two window boxes
// (each click opens or closes its window), "Window on top" (the DXCC window
// closes and opens again) and the two modes (the host is told to switch).
// With windows managed through the X11 driver a window takes about two
// seconds to go, so the clicks are few enough for the UI thread to keep up.
constexpr int kClicks[] = {setup_item::kDxcc,        setup_item::kExtendedDxcc,
                           setup_item::kWindowOnTop, setup_item::kBpsk63,
                           setup_item::kDxcc,        setup_item::kExtendedDxcc,
                           setup_item::kRtty,        setup_item::kWindowOnTop};
constexpr int kBurstsPerClick = 40;

std::wstring Wide(const char* text) {
    const std::string narrow(text);
    return std::wstring(narrow.begin(), narrow.end());
}

// What the host shows while it pumps: the operator typing the next call (its
// first two letters, with which no run goes further, or all of it) or an
// empty entry line, tuned and in the mode of that QSO, a little off each time.
void ShowNextQso(HostAnswers& answers, const host::Qso& next, int burst) {
    const std::wstring call = Wide(next.call);
    answers.entryLineCall = burst % 3 == 0 ? L"" : burst % 3 == 1 ? call.substr(0, 2) : call;
    answers.frequencyHz = next.frequencyHz + 100.0 * (burst % 5);
    answers.modeName = std::string(next.mode) == "RTTY" ? L"RTTY" : L"BPSK";
}

struct LoadFigures {
    int calls = 0;
    int clicks = 0;
    ULONGLONG elapsedMs = 0;
};

// The load itself. Returns the host's log as it stands at the end, in its
// order: what the host would replay after a reset.
std::vector<host::Qso> RunLoadOn(LoadedPlugin& plugin, SetupSession& session, HWND setup,
                                 LoadFigures& figures) {
    const std::vector<host::PlannedQso> plan = host::PlanContestDay(host::kMaxPlannedQsos);
    HostAnswers& answers = session.host.Answers();
    std::vector<host::Qso> hostLog;
    const ULONGLONG start = GetTickCount64();
    int refused = 0;
    std::string firstRefused;
    for (int first = 0; first + kBurst <= static_cast<int>(plan.size()); first += kBurst) {
        if (GetTickCount64() - start > kLoadMs) {
            break;
        }
        for (int i = first; i < first + kBurst; ++i) {
            const host::Qso& qso = plan[i].qso;
            host::CheckCall(plugin.Api(),
                            host::Typed(qso.call, qso.dxccPrefix, qso.band, qso.mode));
            host::IsValidExchange(plugin.Api(), qso.exchangeReceived);
            const int answer = host::Add(plugin.Api(), qso);
            if (answer != (plan[i].rejected ? 0 : 1) && refused++ == 0) {
                firstRefused =
                    ", the first QSO " + std::to_string(i) + " with " + std::to_string(answer);
            }
            hostLog.push_back(qso);
            figures.calls += 3;
        }
        const int burst = first / kBurst;
        if (burst % 3 == 2) {
            // The operator deletes the QSO just logged.
            host::Remove(plugin.Api(), hostLog.back());
            hostLog.pop_back();
            ++figures.calls;
        }
        if (burst % 10 == 9) {
            host::GetResult(plugin.Api());
            ++figures.calls;
        }
        if (burst % kBurstsPerClick == kBurstsPerClick - 1) {
            PostButtonClick(setup, kClicks[figures.clicks % std::size(kClicks)]);
            ++figures.clicks;
        }
        ShowNextQso(answers, plan[(first + kBurst) % plan.size()].qso, burst);
        PumpMessagesFor(kPumpMs);
    }
    figures.elapsedMs = GetTickCount64() - start;
    CheckEqual(refused, 0,
               "every AddData0 of the load answered as its QSO deserves" + firstRefused);
    return hostLog;
}

}  // namespace

void RunLoad(LoadedPlugin& plugin) {
    SetupSession session("load");
    Check(session.host.StartRunning(), "the host is running");
    session.folder.WriteSetting("DXCC", "1");
    session.folder.WriteSetting("setup_view_dxcc_extended", "1");
    HWND setup = session.ResetAndWaitForSetup(plugin);
    HWND stats = nullptr;
    HWND dxcc = nullptr;
    if (setup == nullptr || !WaitForBothToolWindows(stats, dxcc)) {
        return;
    }

    LoadFigures figures;
    const std::size_t updatesBefore = session.host.FieldIndexes().size();
    const std::vector<host::Qso> hostLog = RunLoadOn(plugin, session, setup, figures);
    const std::size_t updates = session.host.FieldIndexes().size() - updatesBefore;
    Check(updates >= 50, "the UI thread asked the host for its entry line " +
                             std::to_string(updates) + " times during the load");
    Check(figures.calls >= 2000 && figures.clicks >= 8,
          "the load made " + std::to_string(figures.calls) + " calls and " +
              std::to_string(figures.clicks) + " clicks in " + std::to_string(figures.elapsedMs) +
              " ms; the host's log holds " + std::to_string(hostLog.size()) + " QSOs");
    PumpMessagesFor(500);
    const std::string afterLoad = host::GetResult(plugin.Api());
    Check(afterLoad.find("Total\t") != std::string::npos, "the summary after the load has totals");

    // Esc ends the UI thread with its windows, once it has caught up with the
    // clicks; the reset then finds "Start" = 1 from the first one, and starts
    // none.
    PostMessageW(setup, WM_KEYDOWN, VK_ESCAPE, 0);
    PostMessageW(setup, WM_KEYUP, VK_ESCAPE, 0);
    Check(WaitForWindowGone(setup, 30000), "Esc closes the Setup window");
    Check(WaitForToolWindowGone(tool_item::kStatsInfo, 10000) &&
              WaitForToolWindowGone(tool_item::kDxccTabs, 10000),
          "the tool windows close with it");
    const std::size_t hostCallsBefore = session.host.Calls().size();
    CheckEqual(session.Reset(plugin), 1, "the replay's ResetStats0 answers 1");
    int accepted = 0;
    for (const host::Qso& qso : hostLog) {
        accepted += host::Add(plugin.Api(), qso);
    }
    const std::string replayed = host::GetResult(plugin.Api());
    PumpMessagesFor(500);
    Check(FindSetupWindow() == nullptr, "the replay ran with no Setup window");
    CheckEqual(static_cast<long long>(session.host.Calls().size()),
               static_cast<long long>(hostCallsBefore), "nothing asked the host during the replay");
    Check(accepted > 0, "the replay logged " + std::to_string(accepted) + " QSOs");
    CheckEqual(afterLoad, replayed, "the summary after the load is that of a plain replay");

    // Every window up again, then the host unloads the plug-in.
    session.folder.WriteSetting("DXCC", "1");
    session.folder.WriteSetting("setup_view_dxcc_extended", "1");
    if (session.ResetAndWaitForSetup(plugin) == nullptr || !WaitForBothToolWindows(stats, dxcc)) {
        return;
    }
    CheckEqual(static_cast<long long>(session.host.RefusedCalls()), 0,
               "every call the plug-in made fits its DISPID");
    CheckUnloadWithin(plugin, 2000, "FreeLibrary with every window open returns within 2 s");
    CheckHostReleased(session.host);
}
