// KeyCounts against a plain map of joined keys: the same answer for every key
// after any run of additions, removals and clears, through growth, moves of
// neighbouring slots on removal, and keys too long to live in a slot.

#include "engine/key_counts.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

// Separating the parts with NUL keeps look-alikes apart: ("UA3ABC", "20m", "RTTY") and ("UA3AB",
// "C20m", "RTTY") both concatenate to "UA3ABC20mRTTY", but joined they differ.
std::string Joined(const KeyParts& key) {
    return std::string(key.first) + '\0' + std::string(key.second) + '\0' + std::string(key.third);
}

// Parts that a plain concatenation would confuse, and keys of every length
// around the slot's room.
const std::vector<std::string> kFirsts = {
    "UA3ABC", "UA3AB", "ua3abc", "", "C", "DL1XX/P", "VP2V/W1ABCDEF/MM", "3DA0ABCDEFGHIJKLMNOP"};
// "C20m" and "RTTYBPSK63" pair with shorter firsts and seconds to build exactly those
// concatenation look-alikes.
const std::vector<std::string> kSeconds = {"20m", "20M", "160m", "", "C20m"};
const std::vector<std::string> kThirds = {"RTTY", "BPSK63", "", "RTTYBPSK63"};

// Each case uses a fresh KeyCounts holding one key. After the lookup, removing that key must leave
// the table empty, with Size 0.
TEST(KeyCountsTest, CountsEachKeyApartFromItsLookAlikes) {
    struct Case {
        KeyParts added;
        KeyParts asked;
        bool found;
    };
    const Case cases[] = {
        {{"UA3ABC", "20m", "RTTY"}, {"UA3ABC", "20m", "RTTY"}, true},
        {{"UA3ABC", "20m", "RTTY"}, {"ua3abc", "20m", "RTTY"}, false},
        {{"UA3ABC", "20m", "RTTY"}, {"UA3AB", "C20m", "RTTY"}, false},
        {{"UA3ABC", "20m", "RTTY"}, {"UA3ABC", "20m", "RTTYX"}, false},
        {{"UA3ABC", "20m", ""}, {"UA3ABC", "20m", ""}, true},
        {{"", "", ""}, {"", "", ""}, true},
        {{"", "", ""}, {"", "", "x"}, false},
        {{"VP2V/W1ABCDEF/MM", "160m", "BPSK63"}, {"VP2V/W1ABCDEF/MM", "160m", "BPSK63"}, true},
        {{"VP2V/W1ABCDEF/MM", "160m", "BPSK63"}, {"VP2V/W1ABCDEF/MM", "160m", "BPSK6"}, false},
    };
    for (const Case& c : cases) {
        KeyCounts counts;
        counts.Add(c.added);
        // On failure the message shows the joined length of the asked key, which places it among
        // the key sizes tried.
        EXPECT_EQ(counts.Contains(c.asked), c.found) << Joined(c.asked).size();
        counts.Remove(c.added);
        EXPECT_FALSE(counts.Contains(c.added));
        EXPECT_EQ(counts.Size(), 0u);
    }
}

TEST(KeyCountsTest, AgreesWithAMapOverRandomChanges) {
    // A fixed seed makes every run take the same 20000 steps, so a reported step number can be
    // reproduced.
    std::mt19937 random(20181114);
    auto pick = [&random](const std::vector<std::string>& from) -> const std::string& {
        return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
    };
    KeyCounts counts;
    std::map<std::string, int> expected;
    for (int step = 0; step < 20000; ++step) {
        // Numbered calls make the table grow well past its first size.
        const std::string numbered = pick(kFirsts) + std::to_string(random() % 200);
        // One step in three uses a bare first part; the others append a number below 200 so that
        // keys stay varied.
        const KeyParts key{step % 3 == 0 ? pick(kFirsts) : numbered, pick(kSeconds), pick(kThirds)};
        // Out of 1000: 0–1 clears, 2–449 removes and 450–999 adds. Additions outnumber removals,
        // so the table keeps growing.
        const int action = std::uniform_int_distribution<int>(0, 999)(random);
        if (action < 2) {
            counts.Clear();
            expected.clear();
        } else if (action < 450) {
            // Removing an absent key is allowed. The map only decrements a key it finds and erases
            // it at zero, so both sides hold the distinct keys with a nonzero count.
            counts.Remove(key);
            auto found = expected.find(Joined(key));
            if (found != expected.end() && --found->second == 0)
                expected.erase(found);
        } else {
            counts.Add(key);
            ++expected[Joined(key)];
        }
        ASSERT_EQ(counts.Size(), expected.size()) << "step " << step;
        // Every 97th step sweeps 8 firsts × 29 numbers (0, 7, …, 196) × 5 seconds × 4 thirds,
        // which is 4640 lookups, absent keys included.
        if (step % 97 == 0) {
            for (const std::string& first : kFirsts) {
                for (int number = 0; number < 200; number += 7) {
                    const std::string call = first + std::to_string(number);
                    for (const std::string& second : kSeconds) {
                        for (const std::string& third : kThirds) {
                            const KeyParts asked{call, second, third};
                            ASSERT_EQ(counts.Contains(asked), expected.count(Joined(asked)) != 0)
                                << "step " << step;
                        }
                    }
                }
            }
        }
        // Every step checks the key it just touched, present or not.
        ASSERT_EQ(counts.Contains(key), expected.count(Joined(key)) != 0) << "step " << step;
    }
}

}  // namespace
