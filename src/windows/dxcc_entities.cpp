/*
 * Builds a key-to-boxes index from the generated page tables once, then uses it to turn a list of
 * worked keys into tick flags for each page. MarkWorkedPrefixes resizes and clears every page's
 * flags before setting any, so the caller's DxccFlags may start empty.
 */
#include "windows/dxcc_entities.h"

namespace {
const std::vector<DxccBoxRef> kNoBoxes;
}  // namespace

DxccKeyMap::DxccKeyMap() {
    for (std::size_t page = 0; page < kDxccPageCount; ++page) {
        for (std::size_t box = 0; box < kDxccPages[page].boxCount; ++box) {
            for (const char* key : kDxccPages[page].boxes[box].keys) {
                if (key != nullptr) {
                    // A key listed on several boxes gets one entry for each box, so ticking that
                    // key sets all of them.
                    m_boxes[key].push_back({page, box});
                }
            }
        }
    }
}

const std::vector<DxccBoxRef>& DxccKeyMap::BoxesFor(const std::string& key) const {
    auto found = m_boxes.find(key);
    return found == m_boxes.end() ? kNoBoxes : found->second;
}

const DxccKeyMap& TheDxccKeyMap() {
    static const DxccKeyMap map;
    return map;
}

void MarkWorkedPrefixes(const std::vector<std::string>& worked, DxccFlags& flags) {
    for (std::size_t page = 0; page < kDxccPageCount; ++page) {
        flags[page].assign(kDxccPages[page].boxCount, 0);
    }
    const DxccKeyMap& map = TheDxccKeyMap();
    for (const std::string& key : worked) {
        for (const DxccBoxRef& box : map.BoxesFor(key)) {
            flags[box.page][box.box] = 1;
        }
    }
}
