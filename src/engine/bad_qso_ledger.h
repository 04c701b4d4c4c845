#pragma once
// The run's own account of the bad-QSO file: the worked call and time of
// every line it wrote there since the reset made the file, and the size and
// modification time it left the file with. While the file is as the run left
// it, a removal whose QSO has no line there need not read the file at all,
// which at a million QSOs is most of a removal's cost. The file is shared, so
// the operator may edit it or delete it: any hand on it changes its size or
// its time, and from then until the next reset every removal reads the file.
// Called under g_stateLock, beside the file's own functions.

#include <optional>
#include <string>
#include <string_view>
#include <utility>

// After the reset made the file with its title line.
void LedgerFileCreated(const std::string& path);
// Around one line appended to the file.
void LedgerBeforeAppend(const std::string& path);
void LedgerLineAppended(const std::string& path, const std::string& line);

// Whether the file may hold a line that IsLineOfQso takes for this call and
// time; when not, a removal may leave the file alone.
bool LedgerMayHoldLinesOf(const std::string& path, std::string_view call, std::string_view time);
// After the lines of this call and time were taken out of the file.
void LedgerLinesRemoved(const std::string& path, std::string_view call, std::string_view time);

// Back to load time: nothing known of any file.
void ForgetBadQsoLedger();
