#pragma once
// The statistics window (g_statsWindow) and the DXCC window (g_dxccWindow):
// opening, closing and dropping them. Only the UI thread calls these; the
// pointers change under g_stateLock, never held across a send to a window.

#include <windows.h>

class Multiplier;
class Multiplier_Mult;

// The open window, or null.
Multiplier* StatsWindow();
Multiplier_Mult* DxccWindow();

// Creates and shows the window; false when it could not be created.
bool OpenStatsWindow();
bool OpenDxccWindow();

// Open, but hidden by the operator (Esc).
bool StatsWindowHidden();
bool DxccWindowHidden();

// Sends the window a close request, then lets it go.
void CloseStatsWindow();
void CloseDxccWindow();

// Lets a hidden window go: destroyed, its pointer null.
void DropStatsWindow();
void DropDxccWindow();

// The UI thread is ending: the objects go, while their windows, already cut
// loose from this module, are left for the thread's end to destroy.
void ReleaseToolWindowsAtThreadEnd();
