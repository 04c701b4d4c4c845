#pragma once
// The DXCC window's six continent pages as data: what each box says and which
// multiplier keys tick it, and the ticking itself. The pages' dialog templates
// are made from the same source (resources/dxcc_pages.txt).

#include <array>
#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

struct DxccBox {
    const char* label;    // the box's text
    const char* keys[2];  // the keys that tick it; the second may be null
};

struct DxccPageTable {
    const char* className;
    unsigned templateId;
    const char* tabText;
    const DxccBox* boxes;  // in display order; box i is control kDxccFirstBoxId + i
    std::size_t boxCount;
};

#include "dxcc_page_table.inc"  // generated: kDxccFirstBoxId, kDxccPages

inline constexpr std::size_t kDxccPageCount = sizeof(kDxccPages) / sizeof(kDxccPages[0]);

// Worked flags, one per box of each page: 1 ticked, 0 clear.
using DxccFlags = std::array<std::vector<int>, kDxccPageCount>;

struct DxccBoxRef {
    std::size_t page;
    std::size_t box;
};

// Which boxes each key ticks, made once from the tables: ticking a list costs
// one look-up per key, however many boxes the pages hold.
class DxccKeyMap {
public:
    DxccKeyMap();
    // The boxes the key ticks: exact, case-sensitive; none for an unknown key.
    const std::vector<DxccBoxRef>& BoxesFor(const std::string& key) const;

private:
    std::unordered_map<std::string, std::vector<DxccBoxRef>> m_boxes;
};

const DxccKeyMap& TheDxccKeyMap();

// Every flag of every page cleared, each box a worked key marks set; sized to
// the pages' boxes. Keys that mark nothing are ignored.
void MarkWorkedPrefixes(const std::vector<std::string>& worked, DxccFlags& flags);
