/*
 * Tests the six DXCC pages of check boxes and MarkWorkedPrefixes, which turns worked prefix keys
 * into per-page 0/1 flags. Ticked reads flags back as (page, box) pairs, and BoxesLabelled finds
 * boxes by text on every page. Expectations are therefore built from the page tables, not from
 * hard-coded box numbers. The cases cover page sizes, exact key matching, keys that tick boxes on
 * two pages, and resizing and clearing of stale flags.
 */
#include "windows/dxcc_entities.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using BoxSet = std::set<std::pair<std::size_t, std::size_t>>;  // (page, box)

// Any nonzero flag counts as ticked, so this helper alone cannot tell 1 from other values;
// ListsTickTheUnionOnce checks that separately.
BoxSet Ticked(const DxccFlags& flags) {
    BoxSet ticked;
    for (std::size_t page = 0; page < flags.size(); ++page) {
        for (std::size_t box = 0; box < flags[page].size(); ++box) {
            if (flags[page][box] != 0) {
                ticked.insert({page, box});
            }
        }
    }
    return ticked;
}

BoxSet TickedBy(const std::vector<std::string>& worked) {
    // Starts from default flags, so the result shows only what this one call ticks.
    DxccFlags flags;
    MarkWorkedPrefixes(worked, flags);
    return Ticked(flags);
}

// Every box with this text, on any page.
BoxSet BoxesLabelled(const std::string& label) {
    BoxSet boxes;
    for (std::size_t page = 0; page < kDxccPageCount; ++page) {
        for (std::size_t box = 0; box < kDxccPages[page].boxCount; ++box) {
            if (kDxccPages[page].boxes[box].label == label) {
                boxes.insert({page, box});
            }
        }
    }
    return boxes;
}

// The enumerators follow kDxccPages order, as the tab texts checked below confirm, from EU first
// to OC last.
enum Page { kEurope, kAfrica, kAsia, kNorthAmerica, kSouthAmerica, kOceania };

TEST(DxccPages, BoxCountsAndTabs) {
    const struct {
        std::size_t boxes;
        const char* tab;
    } pages[] = {{70, "   EU "}, {72, "   AF "}, {56, "   AS "},
                 {50, "   NA "}, {31, "   SA "}, {54, "   OC "}};
    // The ASSERT stops the test before the loop can index past the expected table; the six pages
    // hold 333 boxes in all.
    ASSERT_EQ(kDxccPageCount, std::size(pages));
    for (std::size_t page = 0; page < kDxccPageCount; ++page) {
        EXPECT_EQ(kDxccPages[page].boxCount, pages[page].boxes) << "page " << page;
        EXPECT_STREQ(kDxccPages[page].tabText, pages[page].tab) << "page " << page;
    }
}

TEST(MarkWorkedPrefixes, FlagsAreSizedToThePages) {
    DxccFlags flags;
    // Even an empty list resizes each page's vector to its box count, with every flag zero.
    MarkWorkedPrefixes({}, flags);
    for (std::size_t page = 0; page < kDxccPageCount; ++page) {
        EXPECT_EQ(flags[page], std::vector<int>(kDxccPages[page].boxCount, 0)) << "page " << page;
    }
}

struct KeyCase {
    const char* key;
    std::vector<std::pair<Page, const char*>> boxes;  // page and label of each box ticked
};

TEST(MarkWorkedPrefixes, KeysTickTheirBoxes) {
    // Keys match whole and case-sensitively, so "ua2", padded keys and "" tick nothing. "UA2/f"
    // ticks the UA2 box but "UA2/F" ticks nothing. "3Y" ticks the Africa box labelled "3Y/b",
    // while "3Y/p" ticks its own box. "SU" and "E4" each tick one box on each of two pages.
    const KeyCase cases[] = {
        {"SU", {{kAfrica, "SU"}, {kAsia, "SU"}}},
        {"E4", {{kAfrica, "E4"}, {kAsia, "E4"}}},
        {"UA2", {{kEurope, "UA2"}}},
        {"UA2/f", {{kEurope, "UA2"}}},
        {"3Y", {{kAfrica, "3Y/b"}}},
        {"3Y/p", {{kSouthAmerica, "3Y/p"}}},
        {"TZ", {{kAfrica, " TZ "}}},
        {"KH5K", {{kOceania, "KH5K"}}},
        {"VP2E", {{kNorthAmerica, "VP2E"}}},
        {"3Y/b", {}},
        {" TZ ", {}},
        {"ua2", {}},
        {"DL ", {}},
        {" DL", {}},
        {"", {}},
        {"DL_T", {}},
        {"UA2/F", {}},
    };
    for (const KeyCase& c : cases) {
        BoxSet expected;
        for (const auto& [page, label] : c.boxes) {
            for (const auto& box : BoxesLabelled(label)) {
                if (box.first == static_cast<std::size_t>(page)) {
                    expected.insert(box);
                }
            }
        }
        // Guards the case table itself: a label not found on its named page would otherwise
        // quietly shrink the expectation.
        ASSERT_EQ(expected.size(), c.boxes.size()) << "the table names a missing box";
        EXPECT_EQ(TickedBy({c.key}), expected) << '"' << c.key << '"';
    }
}

// Each label used as a key must tick exactly the boxes that carry it, on every page. The two
// labels that differ from their keys must tick nothing.
TEST(MarkWorkedPrefixes, EveryLabelTicksItsOwnBoxes) {
    // The two boxes whose text is not the prefix that ticks them.
    const std::set<std::string> notKeys = {"3Y/b", " TZ "};
    for (std::size_t page = 0; page < kDxccPageCount; ++page) {
        for (std::size_t box = 0; box < kDxccPages[page].boxCount; ++box) {
            const std::string label = kDxccPages[page].boxes[box].label;
            const BoxSet expected = notKeys.count(label) != 0 ? BoxSet{} : BoxesLabelled(label);
            EXPECT_EQ(TickedBy({label}), expected)
                << kDxccPages[page].tabText << '"' << label << '"';
        }
    }
}

TEST(MarkWorkedPrefixes, ListsTickTheUnionOnce) {
    DxccFlags flags;
    // The duplicate "DL" and the unknown "XX" add nothing beyond the union, and every flag must
    // stay exactly 0 or 1.
    MarkWorkedPrefixes({"DL", "SU", "DL", "XX", "JA"}, flags);
    BoxSet expected = BoxesLabelled("DL");
    for (const char* label : {"SU", "JA"}) {
        const BoxSet boxes = BoxesLabelled(label);
        expected.insert(boxes.begin(), boxes.end());
    }
    EXPECT_EQ(Ticked(flags), expected);
    for (const std::vector<int>& page : flags) {
        for (int flag : page) {
            EXPECT_TRUE(flag == 0 || flag == 1) << flag;
        }
    }
}

TEST(MarkWorkedPrefixes, ClearsWhatWasTickedBefore) {
    DxccFlags flags;
    // Page 0 gets 100 set flags, more than its 70 boxes, to show that the call resizes and resets
    // a page rather than keeping extras.
    flags[0].assign(100, 1);  // stale flags of another size
    MarkWorkedPrefixes({"DL", "SU", "ZL"}, flags);
    // Four boxes: DL and ZL one each, and SU one on Africa and one on Asia.
    ASSERT_EQ(Ticked(flags).size(), 4u);
    // Each call replaces all flags. After {"JA"} only JA's boxes remain, and after an empty list
    // none do.
    MarkWorkedPrefixes({"JA"}, flags);
    EXPECT_EQ(Ticked(flags), BoxesLabelled("JA"));
    MarkWorkedPrefixes({}, flags);
    EXPECT_TRUE(Ticked(flags).empty());
}

}  // namespace
