#include "engine/bad_qso_ledger.h"

#include <cstdint>
#include <unordered_map>

#include "engine/bad_qso_file.h"
#include "platform/platform.h"

namespace {
constexpr std::uintmax_t kLineEndBytes = 2;  // CR LF

struct LinesOfQso {
    std::size_t count = 0;
    std::uintmax_t bytes = 0;  // line ends included
};

struct Ledger {
    std::string path;
    bool trusted = false;      // the file holds the title and exactly `lines`
    platform::FileStamp left;  // how the run last left the file
    std::unordered_map<std::string, LinesOfQso> lines;  // by call NUL time
};
Ledger g_ledger;

std::string KeyOf(std::string_view call, std::string_view time) {
    std::string key(call);
    key.append(1, '\0').append(time);
    return key;
}

// Whether the file is still exactly as the run left it; if not, the account
// is given up until the next reset.
bool StillAsLeft(const std::string& path) {
    if (g_ledger.trusted && path == g_ledger.path) {
        g_ledger.trusted = platform::StampOfFile(path) == g_ledger.left;
    } else {
        g_ledger.trusted = false;
    }
    return g_ledger.trusted;
}

// Takes the file's stamp after the run's own write, which should have left
// `expectedSize` bytes.
void TakeStampAfterWrite(const std::string& path, std::uintmax_t expectedSize) {
    const std::optional<platform::FileStamp> now = platform::StampOfFile(path);
    g_ledger.trusted = now && now->size == expectedSize;
    if (g_ledger.trusted)
        g_ledger.left = *now;
}
}  // namespace

void LedgerFileCreated(const std::string& path) {
    ForgetBadQsoLedger();
    g_ledger.path = path;
    TakeStampAfterWrite(path, std::string_view(kBadQsoTitle).size() + kLineEndBytes);
}

void LedgerBeforeAppend(const std::string& path) {
    StillAsLeft(path);
}

void LedgerLineAppended(const std::string& path, const std::string& line) {
    if (!g_ledger.trusted)
        return;
    const std::uintmax_t bytes = line.size() + kLineEndBytes;
    TakeStampAfterWrite(path, g_ledger.left.size + bytes);
    if (!g_ledger.trusted)
        return;
    if (const auto key = BadQsoLineKey(line)) {
        LinesOfQso& lines = g_ledger.lines[KeyOf(key->first, key->second)];
        ++lines.count;
        lines.bytes += bytes;
    }
}

bool LedgerMayHoldLinesOf(const std::string& path, std::string_view call, std::string_view time) {
    if (!StillAsLeft(path))
        return true;
    return g_ledger.lines.count(KeyOf(call, time)) != 0;
}

void LedgerLinesRemoved(const std::string& path, std::string_view call, std::string_view time) {
    if (!g_ledger.trusted)
        return;
    auto found = g_ledger.lines.find(KeyOf(call, time));
    if (found == g_ledger.lines.end())
        return;
    // A rewrite that failed, or went only part of the way, leaves another size.
    TakeStampAfterWrite(path, g_ledger.left.size - found->second.bytes);
    if (g_ledger.trusted)
        g_ledger.lines.erase(found);
}

void ForgetBadQsoLedger() {
    g_ledger = Ledger{};
}
