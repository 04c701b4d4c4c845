// The contest state's definitions and their load-time values. A value added
// here is also reset in ResetContestState, just below it.

#include "engine/contest_state.h"

#include "engine/bad_qso_ledger.h"

// Defined here and never locked in this file; ResetContestState relies on its caller already
// holding it.
std::mutex g_stateLock;

// Both rule sets are const and built once at load from the name tables, so ResetContestState
// leaves them as they are.
const CContestRules g_bands(kBandNames, kBandCount);
const CContestRules g_modes(kModeNames, kModeCount);

StringList g_workedBands;
std::array<StringList, kBandCount> g_bandRows;
std::array<StringList, kMultiplierListCount> g_multipliers;

int g_clubMember = 0;
int g_htmlResult = 0;
int g_exportMode = 0;
int g_russianUi = 0;
int g_badQsoCount = 0;
// Starts at 1, unlike the other flags, so the first call check may post an update; the reset
// restores that 1.
int g_updatePending = 1;

std::string g_stationCall;
std::string g_ownContinent;
std::string g_startDayMonth;
std::string g_startYear;
std::string g_endDate;
std::string g_hostVersion;
std::string g_badQsoFile;

const std::string g_iniSection = "Settings";
const std::string g_iniFile = "Plugins\\KVZ-DIGI.ini";

void ResetContestState() {
    // Empties the entries, their arrival numbers and both indexes together, so no index entry
    // outlives its QSO.
    ClearLog();
    ForgetBadQsoLedger();
    g_workedBands.clear();
    // Each row is emptied, but the array keeps its kBandCount rows.
    for (StringList& row : g_bandRows)
        row.clear();
    for (StringList& list : g_multipliers)
        list.clear();
    g_clubMember = 0;
    g_htmlResult = 0;
    g_exportMode = 0;
    g_russianUi = 0;
    g_badQsoCount = 0;
    g_updatePending = 1;
    g_stationCall.clear();
    g_ownContinent.clear();
    g_startDayMonth.clear();
    g_startYear.clear();
    g_endDate.clear();
    g_hostVersion.clear();
    g_badQsoFile.clear();
}
