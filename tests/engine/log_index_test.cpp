// LogIndex::QsosWithCall as the log functions keep it: always what a plain
// scan of g_log for the call finds, in the same order.

#include "engine/log_index.h"

#include <gtest/gtest.h>

#include <mutex>
#include <random>
#include <string>
#include <vector>

#include "engine/contest_state.h"
#include "engine/engine_fixture.h"

namespace {

// Every test starts from the module as it is just after loading.
using QsosWithCallTest = EngineTest;

// Builds an entry with the fields the index reports, plus a fixed prefix "UA". The time is passed
// with status 0.
CInfo Qso(const std::string& call, const std::string& band, const std::string& mode,
          const std::string& exchange, double days = 43418.5) {
    CInfo qso;
    qso.call = call;
    qso.dxccPrefix = "UA";
    qso.band = band;
    qso.mode = mode;
    qso.exchangeReceived = exchange;
    qso.time = COleDateTime(days, 0);
    return qso;
}

// One text per QSO, enough to tell every field apart.
std::string Text(const std::string& band, const std::string& mode, const std::string& exchange,
                 const COleDateTime& time) {
    // Two entries give equal texts only when band, mode, exchange, day count and status all agree.
    // to_string's six decimals separate every time used here.
    return band + ' ' + mode + ' ' + exchange + ' ' + std::to_string(time.m_dt) + ' ' +
           std::to_string(time.m_status);
}

std::vector<std::string> Texts(const std::vector<CallQso>& qsos) {
    std::vector<std::string> texts;
    for (const CallQso& qso : qsos) {
        texts.push_back(Text(qso.band, qso.mode, qso.exchangeReceived, qso.time));
    }
    return texts;
}

// What the index must answer: the log scanned for the call. The caller holds
// g_stateLock.
std::vector<std::string> ScanLog(const std::string& call) {
    // Walks g_log in order and keeps exact, case-sensitive call matches. This is the reference
    // answer the index must equal, order included.
    std::vector<std::string> texts;
    for (const CInfo& qso : g_log) {
        if (qso.call == call) {
            texts.push_back(Text(qso.band, qso.mode, qso.exchangeReceived, qso.time));
        }
    }
    return texts;
}

// Reads g_logIndex, so callers hold g_stateLock, as every test here does.
std::vector<std::string> Indexed(const std::string& call) {
    return Texts(g_logIndex.QsosWithCall(call));
}

TEST_F(QsosWithCallTest, LogOrderDuplicatesIncludedExactCase) {
    std::lock_guard<std::mutex> hold(g_stateLock);
    AppendToLog(Qso("UA3ABC", "40m", "RTTY", "001", 43418.1));
    AppendToLog(Qso("DL1XX", "40m", "RTTY", "002", 43418.2));
    AppendToLog(Qso("UA3ABC", "20m", "BPSK63", "003", 43418.3));
    // This entry has the same band, mode and call as the first. The index still returns it, third,
    // in log order.
    AppendToLog(Qso("UA3ABC", "40m", "RTTY", "004", 43418.4));  // a duplicate
    AppendToLog(Qso("UA3AB", "40m", "RTTY", "005", 43418.5));

    const std::vector<CallQso> qsos = g_logIndex.QsosWithCall("UA3ABC");
    ASSERT_EQ(qsos.size(), 3u);
    EXPECT_EQ(qsos[0].band, "40m");
    EXPECT_EQ(qsos[0].mode, "RTTY");
    EXPECT_EQ(qsos[0].exchangeReceived, "001");
    EXPECT_EQ(qsos[0].time.m_dt, 43418.1);
    EXPECT_EQ(qsos[1].exchangeReceived, "003");
    EXPECT_EQ(qsos[1].mode, "BPSK63");
    EXPECT_EQ(qsos[2].exchangeReceived, "004");
    // Each text differs from "UA3ABC" by case, a trailing space, length or emptiness, and must
    // find nothing because lookups are exact.
    for (const char* other : {"ua3abc", "UA3AB ", "UA3A", "", "UA3ABCD"}) {
        EXPECT_TRUE(g_logIndex.QsosWithCall(other).empty()) << '"' << other << '"';
    }
    // UA3AB is a prefix of UA3ABC but has only its own single entry.
    EXPECT_EQ(Indexed("UA3AB"), ScanLog("UA3AB"));
}

TEST_F(QsosWithCallTest, RemovingAnEntryRemovesExactlyThatOne) {
    std::lock_guard<std::mutex> hold(g_stateLock);
    // Three identical QSOs between others: removing the middle one of the log
    // must leave the two others, whichever of them the index drops.
    AppendToLog(Qso("UA3ABC", "40m", "RTTY", "001", 43418.1));
    AppendToLog(Qso("UA3ABC", "40m", "RTTY", "002", 43418.2));
    AppendToLog(Qso("DL1XX", "40m", "RTTY", "003", 43418.2));
    AppendToLog(Qso("UA3ABC", "40m", "RTTY", "002", 43418.2));
    AppendToLog(Qso("UA3ABC", "40m", "RTTY", "002", 43418.2));
    AppendToLog(Qso("UA3ABC", "20m", "RTTY", "004", 43418.4));

    // Dropping entry 0 removes "001", leaving four UA3ABC entries, of which the first is "002".
    RemoveFromLog(0);
    EXPECT_EQ(Indexed("UA3ABC"), ScanLog("UA3ABC"));
    ASSERT_EQ(g_logIndex.QsosWithCall("UA3ABC").size(), 4u);
    EXPECT_EQ(g_logIndex.QsosWithCall("UA3ABC")[0].exchangeReceived, "002");

    // The log is now 002, DL1XX, 002, 002, 004. The texts and order must match the scan whichever
    // identical entry the index drops.
    RemoveFromLog(2);  // the second of the three identical ones
    EXPECT_EQ(Indexed("UA3ABC"), ScanLog("UA3ABC"));
    EXPECT_EQ(g_logIndex.QsosWithCall("UA3ABC").size(), 3u);

    // The log is now 002, DL1XX, 002, 004, so index 1 is the DL1XX entry.
    RemoveFromLog(1);  // DL1XX: its only QSO
    EXPECT_TRUE(g_logIndex.QsosWithCall("DL1XX").empty());
    EXPECT_EQ(Indexed("UA3ABC"), ScanLog("UA3ABC"));

    // Dropping the last entry, "004", leaves the two identical "002" entries.
    RemoveFromLog(g_log.size() - 1);
    const std::vector<CallQso> left = g_logIndex.QsosWithCall("UA3ABC");
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0].exchangeReceived, "002");
    EXPECT_EQ(left[1].exchangeReceived, "002");
}

TEST_F(QsosWithCallTest, ClearLogEmptiesIt) {
    std::lock_guard<std::mutex> hold(g_stateLock);
    AppendToLog(Qso("UA3ABC", "40m", "RTTY", "001"));
    AppendToLog(Qso("UA3ABC", "20m", "RTTY", "002"));
    // After ClearLog, a new append must be indexed from scratch, with no stale entries left over.
    ClearLog();
    EXPECT_TRUE(g_logIndex.QsosWithCall("UA3ABC").empty());
    AppendToLog(Qso("UA3ABC", "15m", "RTTY", "003"));
    EXPECT_EQ(Indexed("UA3ABC"), ScanLog("UA3ABC"));
    EXPECT_EQ(g_logIndex.QsosWithCall("UA3ABC").size(), 1u);
}

TEST_F(QsosWithCallTest, AgreesWithAScanOfTheLogOverRandomChanges) {
    // "UA3AB" and "ua3abc" sit beside "UA3ABC" to catch prefix matching or case folding.
    const std::vector<std::string> calls = {"UA3ABC", "DL1XX", "JA1YY", "UA3AB", "ua3abc"};
    const std::vector<std::string> bands = {"80m", "40m", "20m"};
    const std::vector<std::string> modes = {"RTTY", "BPSK63"};
    std::mt19937 random(20181114);
    auto pick = [&random](const std::vector<std::string>& from) {
        return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
    };
    std::lock_guard<std::mutex> hold(g_stateLock);
    for (int step = 0; step < 3000; ++step) {
        // Out of 100: 0–1 clears, 2–39 removes at a random position (or appends when the log is
        // empty), and the rest append.
        const int action = std::uniform_int_distribution<int>(0, 99)(random);
        if (action < 2) {
            ClearLog();
        } else if (action < 40 && !g_log.empty()) {
            RemoveFromLog(std::uniform_int_distribution<std::size_t>(0, g_log.size() - 1)(random));
        } else {
            // Few distinct exchanges and times: many entries are identical.
            AppendToLog(Qso(pick(calls), pick(bands), pick(modes), std::to_string(random() % 3),
                            43418.0 + static_cast<double>(random() % 4) / 24.0));
        }
        // After every step, each call's indexed answer must equal the scan, order included.
        for (const std::string& call : calls) {
            ASSERT_EQ(Indexed(call), ScanLog(call)) << "step " << step << ", " << call;
        }
    }
}

}  // namespace
