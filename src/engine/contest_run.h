#pragma once
// The engine's part of a reset, in the order ResetStats0 runs them. Each takes
// g_stateLock itself where it needs it; none holds it on return.

#include "engine/qso_operations.h"
#include "framework/ole_date_time.h"

// Starts a new run: dates, host version, membership, an empty log and empty
// statistics rows. True when the host is too old for a UI thread.
bool BeginContestRun(const ResetArguments& reset);

// An export run leaves "Start" at "1" after its header dialog.
void NoteExportRun();

// The "Start" key alternates: a reset that starts the UI thread (or would, on
// an old host) leaves "1", and the next one that finds "1" leaves "0" and
// starts nothing. An export request never starts it. Waits for a UI thread it
// replaces, whose handlers take the lock: call without holding it.
void ToggleUiThread(bool oldHost, bool exporting);

// The run's bad-QSO file, named after the contest end, with only its title.
void OpenBadQsoFile(const COleDateTime& end);
