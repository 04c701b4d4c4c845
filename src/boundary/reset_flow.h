#pragma once
// ResetStats0: the host starts over, at the start of the contest and whenever
// it rescans its log, after which it replays every QSO through AddData0.

#include "engine/qso_operations.h"

// Starts a new run; always 1. Takes g_stateLock itself and lets go of it
// while the header dialog is open or the UI thread is being replaced.
int ResetContest(const ResetArguments& reset);
