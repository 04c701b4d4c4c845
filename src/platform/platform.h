#pragma once
// The operating-system seam: everything the core needs that only Windows has.
// win32/ implements it with the real system calls, except the UI thread and
// the header dialog, whose windows the UI layer defines them with
// (ui/ui_thread.cpp, ui/cabrillo_dialog.cpp); posix/ is a headless stand-in
// for the Linux build that never blocks and never shows anything.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/cabrillo_header_values.h"

namespace platform {

// Private-profile (INI) access with the system's rules: section and key match
// ignoring case; a missing key gives the default; at most bufferSize - 1
// characters come back. A relative file name with a folder resolves against the
// current directory.
std::string ReadProfileText(const std::string& file, const std::string& section,
                            const std::string& key, const std::string& defaultValue,
                            std::size_t bufferSize);
// Creates the file and the section when missing. Returns false when the file
// could not be written (callers treat settings writes as best-effort).
bool WriteProfileText(const std::string& file, const std::string& section, const std::string& key,
                      const std::string& value);

// Replaces the file `to` by the file `from` in one step, so a reader sees
// either the old or the new text, never a part of it. Returns false when the
// replace failed; `to` is then unchanged.
bool ReplaceFileAtomically(const std::string& from, const std::string& to);

// How a write through a temporary file went.
enum class TemporaryWrite { kDone, kNoTemporary, kIncomplete, kNotReplaced };
// Writes the bytes to "<path>.tmp" beside the target and then replaces the
// target with it, so a crash or a full disk never leaves it half-written. The
// temporary file never stays behind; the target is unchanged unless kDone.
TemporaryWrite WriteThroughTemporary(const std::string& path, const std::string& bytes);
// Creates or truncates the file and writes the bytes; true when all were written.
bool WriteInPlace(const std::string& path, const std::string& bytes);

// Whether an existing file carries the read-only mark (on Windows the
// attribute, here a mode without the owner's write permission): the operator
// protected it, so the plug-in neither rewrites nor appends to it.
bool IsReadOnlyFile(const std::string& path);

// What tells one state of a file from another without reading it: its size
// and its last write time, as finely as the system keeps it. One call.
struct FileStamp {
    std::uint64_t size = 0;
    std::int64_t writeTime = 0;  // in the system's own units
    bool operator==(const FileStamp& other) const {
        return size == other.size && writeTime == other.writeTime;
    }
};
// Nothing when the file cannot be looked at (it is missing, say).
std::optional<FileStamp> StampOfFile(const std::string& path);

// Names (without folder) of the entries matching a wildcard pattern such as
// "C:\Zolt\*.ini", in the order the system lists them; empty when none match.
std::vector<std::string> FindFileNames(const std::string& pattern);

// A modal OK message box owned by no window; a null caption takes the system's
// default one. Returns when the operator has closed it.
void ShowMessageBox(const std::string& text, const char* caption);

// A modal OK message box with the information icon, owned by the calling
// thread's active window (none when it has none). Returns when closed.
void ShowNotice(const std::string& text, const std::string& caption);

// The plug-in's UI thread, seen from the host's thread. Its windows' handlers
// take g_stateLock, so the two calls that wait for the thread must be made
// without holding it.
//
// Starts the UI thread with its Setup window, stopping a running one first;
// returns once the new thread is under way.
void StartUiThread();
// Closes the plug-in's windows and returns once the UI thread has ended
// (nothing to do when none runs).
void StopUiThread();
// Whether the Setup window exists. The caller holds g_stateLock, which the UI
// thread also holds while it sets or clears the window.
bool UiThreadRunning();
// Posts the window-update message to the Setup window when one exists and
// returns whether it did. The caller holds g_stateLock, so the window cannot
// go away in between.
bool PostWindowUpdate();

// The Cabrillo header dialog, modal on the calling thread, preset from
// `values`. True when the operator confirmed it with OK: `values` then holds
// the controls' texts. False otherwise, with `values` unchanged. Call without
// holding g_stateLock.
bool ShowCabrilloDialog(CabrilloHeaderValues& values);

}  // namespace platform
