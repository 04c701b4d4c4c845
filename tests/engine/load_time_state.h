/*
 * Checks every shared contest global against its load-time value. The log, worked bands, band rows
 * and each of the 12 multiplier lists are empty, only g_updatePending is 1, and the ini section
 * and file hold fixed names.
 */
#pragma once
// The contest state as the module has it just after loading.

#include <gtest/gtest.h>

#include "engine/contest_state.h"

// The caller holds g_stateLock.
inline void ExpectLoadTimeContestState() {
    EXPECT_TRUE(g_log.empty());
    EXPECT_TRUE(g_workedBands.empty());
    for (const StringList& row : g_bandRows) {
        EXPECT_TRUE(row.empty());
    }
    EXPECT_EQ(g_multipliers.size(), 12u);
    for (const StringList& list : g_multipliers) {
        EXPECT_TRUE(list.empty());
    }
    EXPECT_EQ(g_updatePending, 1);
    EXPECT_EQ(g_clubMember, 0);
    EXPECT_EQ(g_htmlResult, 0);
    EXPECT_EQ(g_exportMode, 0);
    EXPECT_EQ(g_russianUi, 0);
    EXPECT_EQ(g_badQsoCount, 0);
    EXPECT_EQ(g_iniSection, "Settings");
    EXPECT_EQ(g_iniFile, "Plugins\\KVZ-DIGI.ini");
    EXPECT_TRUE(g_badQsoFile.empty());
    EXPECT_TRUE(g_hostVersion.empty());
    EXPECT_TRUE(g_stationCall.empty());
    EXPECT_TRUE(g_ownContinent.empty());
    EXPECT_TRUE(g_startDayMonth.empty());
    EXPECT_TRUE(g_startYear.empty());
    EXPECT_TRUE(g_endDate.empty());
}
