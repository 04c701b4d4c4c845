// The run's account of the bad-QSO file lets a removal skip reading the file;
// the file must come out exactly as if every removal had read it, also when
// the operator edits, replaces or deletes the file between the plug-in's calls.

#include "engine/bad_qso_ledger.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "engine/bad_qso_file.h"
#include "engine/engine_fixture.h"

namespace {

using BadQsoLedgerTest = EngineTest;

// The key is what a removal matches lines by: the seventh field is the call,
// the third the date and time, fields parted by two blanks.
TEST(BadQsoLineKeyTest, TheCallAndTimeFieldsOfALine) {
    const std::string kTime = "2018-11-14 1025";
    const struct {
        std::string line;
        bool keyed;
        std::string call;
        std::string time;
    } cases[] = {
        {"QSO: 14080  RTTY  2018-11-14 1025  DL1AA  599  1  UA9XX  599  12   DUPE !!!", true,
         "UA9XX", kTime},
        {"QSO:  7050  RTTY  2018-11-14 1025  DL1AA  599  1  UA9XX  599  12   WRONG BAND !!!", true,
         "UA9XX", kTime},
        {"QSO: 14080  RTTY  2018-11-14 1025  DL1AA  599  1  2  UA9XX  599  12   DUPE !!!", true,
         "2", kTime},
        {"QSO: 14080  RTTY  2018-11-14 1025  DL1AA  599  1  UA9XX  ", true, "UA9XX", kTime},
        {"QSO: 14080  RTTY  2018-11-14 1025  DL1AA  599  1  UA9XX", false, "", ""},
        {"QSO: 14080    2018-11-14 1025    599  1    599  12   NO RX NUMBER !!!", true, "", kTime},
        {"QSO:  RTTY  2018-11-14 1025  DL1AA  599  1  UA9XX  599  12   DUPE !!!", true, "599",
         "DL1AA"},
        {"KVZ DIGI Contest UBN file ", false, "", ""},
        {"qso: 14080  RTTY  2018-11-14 1025  DL1AA  599  1  UA9XX  599  12   DUPE !!!", false, "",
         ""},
        {"", false, "", ""},
    };
    for (const auto& c : cases) {
        const auto key = BadQsoLineKey(c.line);
        ASSERT_EQ(key.has_value(), c.keyed) << c.line;
        if (key) {
            EXPECT_EQ(key->first, c.call) << c.line;
            EXPECT_EQ(key->second, c.time) << c.line;
        }
        EXPECT_EQ(IsLineOfQso(c.line, "UA9XX", kTime),
                  c.keyed && c.call == "UA9XX" && c.time == kTime)
            << c.line;
    }
}

std::string Bytes(const std::string& path) {
    return std::filesystem::exists(path) ? ReadWholeFile(path) : "<no file>";
}

void Copy(const std::string& from, const std::string& to) {
    std::filesystem::remove(to);
    if (std::filesystem::exists(from))
        std::filesystem::copy_file(from, to);
}

// The operator's hand on the file, done to both copies alike.
void AppendByHand(const std::string& path, const std::string& line) {
    std::ofstream(path, std::ios::binary | std::ios::app) << line << "\r\n";
}

// One letter changed: the same size, and the time an editor would leave.
void ChangeLastLetterByHand(const std::string& path) {
    std::string bytes = ReadWholeFile(path);
    if (bytes.size() < 3)
        return;
    char& last = bytes[bytes.size() - 3];
    last = last == '!' ? '?' : '!';
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    std::filesystem::last_write_time(
        path, std::filesystem::last_write_time(path) + std::chrono::seconds(5));
}

// A shadow copy of the file has every removal's lines taken out by reading
// it, as every removal did before the run kept its account; after each step
// the real file must hold the same bytes.
TEST_F(BadQsoLedgerTest, RemovalsLeaveTheFileAsAFullReadWouldThroughHandEdits) {
    std::mt19937 random(20181114);
    auto below = [&random](std::size_t count) {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
    };
    const char* const calls[] = {"UA9XX", "UA9XXA", "DL1AA", "JA1YY"};
    const char* const bands[] = {"20m", "40m", "160m"};  // 160m is rejected
    const std::string shadow = "shadow.txt";
    for (int run = 0; run < 4; ++run) {
        host::ResetStats(m_api, {});
        const std::string path = BadQsoFile();
        Copy(path, shadow);
        std::vector<host::Qso> sent;
        for (int step = 0; step < 300; ++step) {
            const std::size_t action = below(100);
            if (action < 50 || sent.empty()) {
                host::Qso qso;
                qso.call = calls[below(4)];
                qso.band = bands[below(3)];
                qso.time =
                    COleDateTime(host::OleDays(2018, 11, 14, 10, static_cast<int>(below(4))), 0);
                host::Add(m_api, qso);
                sent.push_back(qso);
                Copy(path, shadow);  // what AddData0 writes is not on trial here
            } else if (action < 85) {
                const host::Qso qso = sent[below(sent.size())];
                host::Remove(m_api, qso);
                RemoveBadQsoLines(shadow, qso.call, BadQsoTime(*qso.time));
            } else if (action < 92) {
                // A line for a QSO the plug-in never reported, at a minute
                // no QSO it saw has; the host deletes that QSO now or later.
                host::Qso qso = sent[below(sent.size())];
                qso.time =
                    COleDateTime(host::OleDays(2018, 11, 14, 11, static_cast<int>(below(4))), 0);
                const std::string line = "QSO: 14080  RTTY  " + BadQsoTime(*qso.time) +
                                         "  DL1AA  599  1  " + qso.call + "  599  12   BY HAND";
                for (const std::string& file : {path, shadow})
                    AppendByHand(file, line);
                if (below(2) == 0) {
                    host::Remove(m_api, qso);
                    RemoveBadQsoLines(shadow, qso.call, BadQsoTime(*qso.time));
                } else {
                    sent.push_back(qso);
                }
            } else if (action < 97) {
                for (const std::string& file : {path, shadow})
                    ChangeLastLetterByHand(file);
            } else {
                std::filesystem::remove(path);
                std::filesystem::remove(shadow);
            }
            ASSERT_EQ(Bytes(path), Bytes(shadow)) << "run " << run << ", step " << step;
        }
    }
}

}  // namespace
