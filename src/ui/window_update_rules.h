#pragma once
// The window update's decisions that need no window: the band and mode the
// host is on, whether "<SP1>" is due, the captions, and the statistics table
// for a typed call.

#include <array>
#include <string>
#include <vector>

#include "engine/bands_modes.h"
#include "engine/log_index.h"

using BandRows = std::array<std::vector<std::string>, kBandCount>;

// The text a table cell shows when nothing fills it.
inline constexpr const char* kEmptyCell = "   -";

// The band of the host's frequency by its whole number of megahertz: 1 is
// 160 m (0), 3 is 80 m (1), 7, 14, 21 and 28 are 40 m to 10 m (2 to 5).
// Any other frequency is no contest band: index -1, no text.
struct RecognisedBand {
    int index;
    const char* text;
};
RecognisedBand RecogniseBand(double frequencyHz);

// 0 for a host mode named exactly "RTTY", 1 (BPSK63) for anything else.
int ModeFromHostName(const std::string& modeName);
const char* ModeText(int mode);

// The host is sent "<SP1>" when its frequency is more than 300 Hz away from
// where it was when "<SP1>" was last sent.
bool FrequencyMoved(double frequencyHz, double lastSentHz);

// "KVZ-DX-<year> worked with <call>", or its Russian form.
std::string CallCaption(bool russian, const std::string& year, const std::string& call);
// "KVZ-DX-<year> DXCC <count> on <band> <mode> ", or its Russian form; both
// end with one blank.
std::string CountCaption(bool russian, const std::string& year, int count, const char* band,
                         const char* mode);

// The statistics table for a typed call: cells 1 to 4 of every row emptied,
// then, for each earlier QSO in log order whose band is a row's band, the
// "%H:%M" time into cell 1 (RTTY) or 2 (any other mode) and the received
// exchange into cell 3, the last such QSO winning. Rows keep cell 0.
void FillBandRows(BandRows& rows, const std::vector<CallQso>& qsos,
                  const std::vector<std::string>& rowBands);
// Cells 1 to 4 of every row emptied.
void ClearBandRows(BandRows& rows);
