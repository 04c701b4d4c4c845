#pragma once
// GetResult0: the score summary, recounted from the log on every call, and
// the Cabrillo export it drives while the last reset asked for one.

#include "reports/score_tally.h"

// The tally of the current log, from the contest state; the bad-QSO count of
// the last tally when the bad-QSO file is there but cannot be read. The caller
// holds g_stateLock.
ScoreTally TallyCurrentLog();

// Builds the summary into g_resultText and returns its buffer. In export mode
// it also writes the Cabrillo file, shows the operator the notice and stores
// -1 through `out`. Takes g_stateLock itself and lets go of it while the
// notice is open.
const char* ProduceResult(int* out);
