#pragma once
// The windows of the UI thread, null while not open. The host's thread reads
// them too, so they change only under g_stateLock.

class Setup;
class Multiplier;
class Multiplier_Mult;

extern Setup* g_setup;
extern Multiplier* g_statsWindow;
extern Multiplier_Mult* g_dxccWindow;

// Back to load time: no window open. The caller holds g_stateLock.
void ForgetUiWindows();
