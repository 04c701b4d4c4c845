#pragma once
// The whole module's state back to its load-time values: the contest state,
// the reports' state and the window pointers. Tests and the fuzzer start from
// here, so a value added to any of them is reset with the rest.

// The caller holds g_stateLock; no UI thread may be running.
void ResetModuleState();
