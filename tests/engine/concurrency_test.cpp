// The host's thread replays, checks, removes and scores QSOs while the UI thread reads
// the log the way its window-update handler does. Run under ThreadSanitizer
// (the native-tsan build), any access outside the state lock is reported.
// The load test also checks that nothing the UI thread does changes the score:
// the summary after the load is the one a plain replay of the final log gives.

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/engine_fixture.h"
#include "support/contest_day_plan.h"
#include "ui/window_update_rules.h"
#include "windows/stats_view_state.h"

namespace {

using ConcurrencyTest = EngineTest;

// What the window-update handler does with the state once it has the host's
// answers: the typed call's earlier QSOs into the table rows, or the worked
// list of the band and mode, then the next update allowed; and what the
// statistics window's paint copies (sorting the list where it stands).
std::size_t ReadLikeTheWindowUpdate(const std::string& typedCall) {
    static const std::vector<std::string> kRowBands = {"160m", "80m", "40m", "20m", "15m", "10m"};
    std::size_t seen = 0;
    {
        std::lock_guard<std::mutex> hold(g_stateLock);
        g_enteredCall = typedCall;
        g_currentBand = 3;
        g_currentMode = 0;
        if (!typedCall.empty()) {
            FillBandRows(g_bandRows, g_logIndex.QsosWithCall(typedCall), kRowBands);
        } else {
            seen += g_multipliers[MultiplierListIndex(3, 0)].size();
        }
        seen += g_workedBands.size() + g_stationCall.size() + g_startYear.size();
        g_updatePending = 1;
    }
    const StatsPicture picture = TakeStatsPicture();
    for (const auto& row : picture.rows)
        seen += row.size();
    return seen + picture.keys.size();
}

TEST_F(ConcurrencyTest, HostCallsAndWindowUpdatesShareTheStateSafely) {
    host::ResetStats(m_api, {});
    std::atomic<bool> hostDone{false};
    std::size_t reads = 0;

    std::thread uiThread([&] {
        std::size_t seen = 0;
        while (!hostDone.load()) {
            seen += ReadLikeTheWindowUpdate(reads % 2 == 0 ? "UA9XX" : "");
            {
                // The Setup window's "I member KVZ" box.
                std::lock_guard<std::mutex> hold(g_stateLock);
                g_clubMember = static_cast<int>(reads % 2);
            }
            ++reads;
            std::this_thread::yield();
        }
        EXPECT_GT(seen, 0u);
    });

    const char* calls[] = {"UA9XX", "DL1AA", "OH2BB", "JA1ZZ"};
    for (int round = 0; round < 3; ++round) {
        host::ResetStats(m_api, {});
        for (int minute = 0; minute < 200; ++minute) {
            host::Qso qso;
            qso.call = calls[minute % 4];
            qso.band = minute % 3 == 0 ? "40m" : "20m";
            qso.time = COleDateTime(host::OleDays(2018, 11, 14, 10, 0) + minute / 1440.0, 0);
            EXPECT_EQ(host::Add(m_api, qso), 1);
            host::Check check;
            check.call = calls[(minute + 1) % 4];
            host::CheckCall(m_api, check);
            if (minute % 5 == 4) {
                EXPECT_EQ(host::Remove(m_api, qso), 1);
            }
            if (minute % 20 == 0) {
                // The score rebuilds the multiplier lists the windows read.
                EXPECT_NE(host::GetResult(m_api).find("Total\t"), std::string::npos);
            }
        }
    }
    hostDone = true;
    uiThread.join();
    EXPECT_GT(reads, 0u);
    EXPECT_EQ(Log().size(), 160u);
}

// The operator at the Setup window: the mode, DXCC-window and on-top boxes
// only ask for a window update; the club box changes the scoring, so it is
// clicked on and off again and leaves the score as it was.
void ClickSetupOptions(int click) {
    std::lock_guard<std::mutex> hold(g_stateLock);
    g_updatePending = 1;
    if (click % 4 == 0 || click % 4 == 1)
        g_clubMember = g_clubMember != 0 ? 0 : 1;
}

TEST_F(ConcurrencyTest, AfterALoadWithTheWindowsTheSummaryIsThatOfAPlainReplay) {
    constexpr int kQsos = 900;  // fifteen hours, every minute its own
    constexpr int kBurst = 4;   // QSOs between two deletions or summaries
    constexpr int kUiRounds = 3000;
    const std::vector<host::PlannedQso> plan = host::PlanContestDay(kQsos);
    ASSERT_EQ(host::ResetStats(m_api, {}), 1);

    std::atomic<int> started{0};
    auto startTogether = [&started] {
        started.fetch_add(1);
        while (started.load() < 2)
            std::this_thread::yield();
    };

    std::thread uiThread([&] {
        startTogether();
        std::size_t seen = 0;
        for (int round = 0; round < kUiRounds; ++round) {
            seen += ReadLikeTheWindowUpdate(round % 3 == 0 ? "" : plan[round % kQsos].qso.call);
            ClickSetupOptions(round);
        }
        EXPECT_GT(seen, 0u);
    });

    // The host's own copy of its log, in its order, as it would replay it.
    std::vector<host::Qso> hostLog;
    int calls = 0;
    startTogether();
    for (int first = 0; first < kQsos; first += kBurst) {
        for (int i = first; i < first + kBurst && i < kQsos; ++i) {
            const host::Qso& qso = plan[i].qso;
            host::CheckCall(m_api, host::Typed(qso.call, qso.dxccPrefix, qso.band, qso.mode));
            host::IsValidExchange(m_api, qso.exchangeReceived);
            EXPECT_EQ(host::Add(m_api, qso), plan[i].rejected ? 0 : 1) << "QSO " << i;
            hostLog.push_back(qso);
            calls += 3;
        }
        const int burst = first / kBurst;
        if (burst % 3 == 2) {
            // The operator deletes the QSO just logged.
            EXPECT_EQ(host::Remove(m_api, hostLog.back()), 1);
            hostLog.pop_back();
            ++calls;
        }
        if (burst % 10 == 9) {
            EXPECT_NE(host::GetResult(m_api).find("Total\t"), std::string::npos);
            ++calls;
        }
    }
    uiThread.join();
    EXPECT_GT(calls, 3 * kQsos);

    const std::string afterLoad = host::GetResult(m_api);
    const std::size_t loggedAfterLoad = Log().size();

    ASSERT_EQ(host::ResetStats(m_api, {}), 1);
    for (const host::Qso& qso : hostLog)
        host::Add(m_api, qso);
    EXPECT_EQ(host::GetResult(m_api), afterLoad);
    EXPECT_EQ(Log().size(), loggedAfterLoad);
    // Most QSOs were kept: the deletions and rejections are the exceptions.
    EXPECT_GT(loggedAfterLoad, static_cast<std::size_t>(kQsos * 3 / 4));
}

}  // namespace
