// The host's thread replays, checks, removes and scores QSOs while the UI thread reads
// the log the way its window-update handler does. Run under ThreadSanitizer
// (the native-tsan build), any access outside the state lock is reported.

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/engine_fixture.h"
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

}  // namespace
