#pragma once
// The numbers of the score summary, counted in one walk of the log. Both
// forms of the summary, the plain text and the HTML page, are laid out from
// one tally.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/bands_modes.h"
#include "engine/qso_record.h"

struct BandTally {
    std::string band;
    int qsos = 0;
    int points = 0;
    int multipliers = 0;
    int rttyQsos = 0;
    int bpsk63Qsos = 0;
    int dupes = 0;
};

// What the tally counts. It reads these and nothing else.
struct TallyInput {
    const std::vector<CInfo>& log;
    const std::vector<std::string>& workedBands;  // distinct band texts, in any order
    // The bad-QSO file's lines; null when it cannot be read.
    const std::vector<std::string>* badQsoLines = nullptr;
    bool operatorIsMember = false;
    std::string ownContinent;
    bool countRates = true;  // false in export mode: the rate figures stay 0
};

struct ScoreTally {
    std::vector<BandTally> rows;  // every worked band, longest wavelength first
    // The worked bands in the order of the rows.
    std::vector<std::string> bandOrder;
    // The multiplier lists of the worked bands, rebuilt from the log, by list
    // index (band * 2 + mode); the lists of bands not worked are not counted.
    std::array<std::optional<std::vector<std::string>>, kMultiplierListCount> multiplierLists;
    BandTally total;
    int badQsos = 0;  // rejected QSOs listed in the bad-QSO file
    std::int32_t score = 0;
    // Only QSOs on the band of the last log entry count here.
    int hourQsos = 0;
    int hourPoints = 0;
    int tenMinuteQsos = 0;
    int tenMinutePoints = 0;
    int lastQsoPoints = 0;
};

// What one log entry earns, given the operator's membership and continent.
int QsoPoints(const CInfo& entry, bool operatorIsMember, const std::string& ownContinent);

// Counts everything the summary shows, in one walk of the log.
ScoreTally TallyScore(const TallyInput& input);
