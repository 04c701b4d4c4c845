/*
 * Checks the module's shared contest state and the CInfo QSO record. It checks that the state
 * still holds its load-time values, that a default record is empty and zero, and that copies
 * pushed into a vector keep every field. FilledRecord sets every field. ExpectSameRecord then
 * compares them one by one, so a field that is lost or mixed up in a copy shows by name.
 */
#include "engine/contest_state.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/load_time_state.h"

namespace {

// Nothing in this test binary changes the state, so it still holds the
// values it was given when the module loaded.
TEST(ContestState, StartsWithLoadTimeValues) {
    // ExpectLoadTimeContestState reads the shared globals and requires its caller to hold
    // g_stateLock.
    std::lock_guard<std::mutex> hold(g_stateLock);
    ExpectLoadTimeContestState();
}

// Flags mix 1 and 0 and each text differs from its neighbours, so two swapped fields would fail
// the comparison.
CInfo FilledRecord() {
    CInfo qso;
    qso.call = "UA9XX";
    qso.dxccPrefix = "";
    qso.clubMultiplier = "UA9_T";
    qso.continent = "AS";
    qso.band = "20m";
    qso.mode = "BPSK63";
    qso.rstReceived = "599";
    qso.rstSent = "589";
    qso.exchangeReceived = "001 KVZ";
    qso.exchangeSent = "017";
    qso.invalid = 1;
    qso.clubMember = 1;
    qso.bad = 0;
    qso.dupe = 1;
    qso.frequencyKhz = 14080;
    // The time is 43418.5 days with valid status. It is compared by its raw m_dt and m_status, not
    // as a formatted date.
    qso.time = COleDateTime(43418.5, COleDateTime::valid);
    return qso;
}

void ExpectSameRecord(const CInfo& a, const CInfo& b) {
    EXPECT_EQ(a.call, b.call);
    EXPECT_EQ(a.dxccPrefix, b.dxccPrefix);
    EXPECT_EQ(a.clubMultiplier, b.clubMultiplier);
    EXPECT_EQ(a.continent, b.continent);
    EXPECT_EQ(a.band, b.band);
    EXPECT_EQ(a.mode, b.mode);
    EXPECT_EQ(a.rstReceived, b.rstReceived);
    EXPECT_EQ(a.rstSent, b.rstSent);
    EXPECT_EQ(a.exchangeReceived, b.exchangeReceived);
    EXPECT_EQ(a.exchangeSent, b.exchangeSent);
    EXPECT_EQ(a.invalid, b.invalid);
    EXPECT_EQ(a.clubMember, b.clubMember);
    EXPECT_EQ(a.bad, b.bad);
    EXPECT_EQ(a.dupe, b.dupe);
    EXPECT_EQ(a.frequencyKhz, b.frequencyKhz);
    EXPECT_EQ(a.time.m_dt, b.time.m_dt);
    EXPECT_EQ(a.time.m_status, b.time.m_status);
}

TEST(QsoRecord, DefaultIsEmptyAndValidAtZero) {
    CInfo fresh;
    EXPECT_TRUE(fresh.call.empty());
    EXPECT_TRUE(fresh.exchangeSent.empty());
    // All four flags are summed in one expectation; with each at zero the sum is 0.
    EXPECT_EQ(fresh.invalid + fresh.clubMember + fresh.bad + fresh.dupe, 0);
    EXPECT_EQ(fresh.frequencyKhz, 0u);
    // The default time is day zero with valid status, not null.
    EXPECT_EQ(fresh.time.m_dt, 0.0);
    EXPECT_EQ(fresh.time.m_status, COleDateTime::valid);
}

TEST(QsoRecord, CopiesIntoTheLogKeepEveryField) {
    std::vector<CInfo> log;
    CInfo original = FilledRecord();
    log.push_back(original);
    // A default record is pushed after the filled one, to check that empty fields copy as empty.
    log.push_back(CInfo());
    ExpectSameRecord(log[0], original);
    ExpectSameRecord(log[1], CInfo());
    // The log holds its own copy.
    original.call = "DL1ABC";
    EXPECT_EQ(log[0].call, "UA9XX");
}

}  // namespace
