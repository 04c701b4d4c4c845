// Random sequences of every export the host calls, with hostile texts (null,
// long, format characters, high bytes), any date (NaN, infinite, out of range)
// and any frequency. Besides the sanitizers' findings, every call checks its
// answer and that the duplicate and multiplier indexes still agree with a
// plain walk over the log.

#include <fuzzer/FuzzedDataProvider.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <limits>
#include <mutex>
#include <string>
#include <system_error>
#include <vector>

#include "boundary/module_state.h"
#include "engine/contest_state.h"
#include "engine/log_index.h"
#include "platform/posix/headless.h"
#include "support/host_calls.h"
#include "support/native_api.h"

extern "C" {
GetNumberOfSetsFn GetNumberOfSets;
GetNumberOfSetsFn GetExchgCount0;
GetSetNameFn GetSetName;
SetupSetFn SetupSet0;
}

namespace {

const char* const kTexts[] = {
    "",   "20m",  "20M",   "160m", "80m",  "RTTY",   "BPSK63",   "rtty",         "UA9",   "UA9XX",
    "DL", "I",    "IS",    "KVZ",  "7KVZ", "12 KVZ", "599",      "0599",         "1234",  "EU",
    "AS", "2.20", "Zolt=", " ",    "\xC0", "UA2/f",  "%s%n%x%%", "\xFF\xFE\x80", "\t\r\n"};

// One text repeated past any buffer the formatters might keep.
std::string LongText(FuzzedDataProvider& input) {
    const std::string piece = input.ConsumeRandomLengthString(8);
    const std::size_t times = input.ConsumeIntegralInRange<std::size_t>(1, 4096);
    std::string text;
    for (std::size_t i = 0; i < times; ++i)
        text += piece.empty() ? std::string("%s") : piece;
    return text;
}

std::string Text(FuzzedDataProvider& input) {
    switch (input.ConsumeIntegralInRange(0, 7)) {
        case 0:
            return LongText(input);
        case 1:
        case 2:
        case 3:
            return input.ConsumeRandomLengthString(64);
        default:
            return kTexts[input.ConsumeIntegralInRange<std::size_t>(0, std::size(kTexts) - 1)];
    }
}

std::optional<COleDateTime> Date(FuzzedDataProvider& input) {
    switch (input.ConsumeIntegralInRange(0, 5)) {
        case 0:
            return std::nullopt;
        case 5: {
            const double edges[] = {std::numeric_limits<double>::infinity(),
                                    -std::numeric_limits<double>::infinity(),
                                    std::numeric_limits<double>::max(),
                                    std::numeric_limits<double>::lowest(),
                                    std::numeric_limits<double>::denorm_min(),
                                    -657435.0,
                                    2958465.99999};
            return COleDateTime(edges[input.ConsumeIntegralInRange<std::size_t>(0, 6)],
                                input.ConsumeIntegralInRange<std::int32_t>(0, 2));
        }
        case 1:
            return COleDateTime(43418.0 + input.ConsumeIntegralInRange(0, 2880) / 1440.0, 0);
        case 2:
            return COleDateTime(input.ConsumeFloatingPoint<double>(),
                                input.ConsumeIntegralInRange<std::int32_t>(-1, 3));
        case 3:
            return COleDateTime(std::numeric_limits<double>::quiet_NaN(), 0);
        default:
            return COleDateTime(input.ConsumeFloatingPointInRange(-1e6, 3e6), 0);
    }
}

// Texts live here for the length of one input, so the pointers stay valid.
struct Texts {
    std::deque<std::string> items;  // stays put as it grows
    const char* Next(FuzzedDataProvider& input) {
        if (input.ConsumeIntegralInRange(0, 15) == 0)
            return nullptr;
        items.push_back(Text(input));
        return items.back().c_str();
    }
};

host::Qso MakeQso(FuzzedDataProvider& input, Texts& texts) {
    host::Qso qso;
    qso.ownCall = texts.Next(input);
    qso.call = texts.Next(input);
    qso.time = Date(input);
    qso.frequencyHz = input.ConsumeIntegral<unsigned int>();
    qso.mode = texts.Next(input);
    qso.rstSent = texts.Next(input);
    qso.rstReceived = texts.Next(input);
    qso.exchangeSent = texts.Next(input);
    qso.exchangeReceived = texts.Next(input);
    qso.dxccPrefix = texts.Next(input);
    qso.continent = texts.Next(input);
    qso.band = texts.Next(input);
    return qso;
}

void CheckIndexesAgreeWithTheLog() {
    std::lock_guard<std::mutex> hold(g_stateLock);
    for (const CInfo& entry : g_log) {
        if (!g_logIndex.HasQso(entry.call, entry.band, entry.mode) ||
            !g_logIndex.HasPrefix(entry.band, entry.mode, entry.dxccPrefix)) {
            std::abort();
        }
    }
    // And nothing more: a log without a key must not be answered from the index.
    if (g_log.empty() && (g_logIndex.HasQso("", "", "") || g_logIndex.HasPrefix("", "", ""))) {
        std::abort();
    }
}

// The current directory, emptied but for a fresh Plugins folder.
void EmptyTheHostFolder() {
    for (const auto& entry : std::filesystem::directory_iterator("."))
        std::filesystem::remove_all(entry.path());
    std::filesystem::create_directory("Plugins");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Reports and settings land in the current directory: give them their own,
    // in memory where there is such a place, since every input rewrites files.
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm")
                                           ? std::filesystem::path("/dev/shm")
                                           : std::filesystem::temp_directory_path();
    const std::filesystem::path folder = base / ("stats-fuzz-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    std::filesystem::current_path(folder);
    std::atexit([] {
        std::error_code ignored;
        const std::filesystem::path here = std::filesystem::current_path(ignored);
        std::filesystem::current_path("/", ignored);
        std::filesystem::remove_all(here, ignored);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const NativeApi api;
    // Every input starts from a freshly loaded module in an empty host folder
    // (no settings, reports or logs of earlier inputs), so a finding replays alone.
    EmptyTheHostFolder();
    platform::headless::CloseSetupWindow();
    {
        std::lock_guard<std::mutex> hold(g_stateLock);
        ResetModuleState();
    }
    // The operator confirms the export's header dialog, with some fields
    // typed over, or cancels it.
    platform::headless::SetHeaderDialogAnswer([&input](CabrilloHeaderValues& values) {
        if (input.ConsumeBool())
            return false;
        std::string* const fields[] = {&values.callsign,     &values.categoryOperator,
                                       &values.categoryBand, &values.categoryMode,
                                       &values.offTime,      &values.name,
                                       &values.soapBox,      &values.email};
        while (input.ConsumeBool())
            *fields[input.ConsumeIntegralInRange<std::size_t>(0, std::size(fields) - 1)] =
                Text(input);
        return true;
    });
    // Texts live for the whole input, so that the QSOs sent stay valid to be
    // deleted or typed again later.
    Texts texts;
    std::vector<host::Qso> sent;
    auto earlierQso = [&]() -> const host::Qso* {
        if (sent.empty() || !input.ConsumeBool())
            return nullptr;
        return &sent[input.ConsumeIntegralInRange<std::size_t>(0, sent.size() - 1)];
    };
    while (input.remaining_bytes() > 0) {
        switch (input.ConsumeIntegralInRange(0, 8)) {
            case 0: {
                host::Reset reset;
                reset.hostFolder = texts.Next(input);
                reset.exportRequest = input.ConsumeIntegral<int>();
                reset.stationCall = texts.Next(input);
                reset.start = Date(input);
                reset.end = Date(input);
                reset.ownDxccPrefix = texts.Next(input);
                reset.ownContinent = texts.Next(input);
                host::ResetStats(api, reset);
                break;
            }
            case 1:
            case 2:
                sent.push_back(MakeQso(input, texts));
                host::Add(api, sent.back());
                break;
            case 3: {
                // Half the time the operator deletes a QSO that was sent before.
                const host::Qso* earlier = earlierQso();
                host::Remove(api, earlier != nullptr ? *earlier : MakeQso(input, texts));
                break;
            }
            case 4: {
                // A call typed again on its band and mode, or anything at all.
                const host::Qso* earlier = earlierQso();
                host::Check check;
                check.call = earlier != nullptr ? earlier->call : texts.Next(input);
                check.mode = earlier != nullptr ? earlier->mode : texts.Next(input);
                check.dxccPrefix = texts.Next(input);
                check.continent = texts.Next(input);
                check.band = earlier != nullptr ? earlier->band : texts.Next(input);
                check.otherBand = texts.Next(input);
                const int answer = host::CheckCall(api, check);
                if (answer != 0 && answer != 1 && answer != 2 && answer != 4)
                    std::abort();
                break;
            }
            case 5: {
                // After a reset with an export request this also writes the
                // Cabrillo log and shows the export's notice.
                if (input.ConsumeIntegralInRange(0, 7) == 0)
                    setVersion(texts.Next(input));
                int out = input.ConsumeIntegral<int>();
                const std::string result =
                    host::GetResult(api, input.ConsumeBool() ? &out : nullptr);
                if (result.rfind("\tKVZ DX Contest ", 0) != 0 && result.rfind("<html>", 0) != 0)
                    std::abort();
                break;
            }
            case 7:
                if (GetNumberOfSets() != 1 || GetExchgCount0() != 1)
                    std::abort();
                if (GetSetName(input.ConsumeIntegral<int>()) == nullptr)
                    std::abort();
                break;
            case 8:
                SetupSet0();
                break;
            default:
                if (host::IsValidExchange(api, texts.Next(input)) > 1)
                    std::abort();
                break;
        }
        // The headless notices and dialogs are only recorded; keep the record small.
        platform::headless::TakeMessageBoxes();
        platform::headless::TakeHeaderDialogs();
        CheckIndexesAgreeWithTheLog();
    }
    platform::headless::SetHeaderDialogAnswer(nullptr);  // it holds this input
    return 0;
}
