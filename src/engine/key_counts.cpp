/*
 * Counts entries per three-text key in an open-addressing table with linear probing. Add hashes
 * the key once, and Find walks from the key's home slot until it reaches a free slot or a slot
 * whose tag and bytes match. Remove decrements a count and, at zero, Free closes the gap by
 * shifting later slots back, so no deletion markers exist. Joined keys of up to 23 bytes sit
 * inline, and longer ones sit in m_longKeys, whose freed indexes are reused. Grow doubles the
 * table and rehashes from the stored keys, keeping at most half the slots used so every probe run
 * ends at a free slot.
 */
#include "engine/key_counts.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {
// All ones, never a valid slot index, so Find can return it for an absent key.
constexpr std::size_t kNone = static_cast<std::size_t>(-1);
// A power of two, so hash & (size - 1) picks a slot; the first Add on an empty table grows it to
// this.
constexpr std::size_t kFirstCapacity = 64;

std::uint64_t HashBytes(std::uint64_t hash, std::string_view bytes) {
    for (char byte : bytes) {
        hash ^= static_cast<unsigned char>(byte);
        hash *= 0x100000001b3ULL;  // FNV-1a
    }
    return hash;
}

// FNV-1a over the joined key, then mixed so that the low bits, which pick the
// slot, depend on every byte.
std::uint64_t HashKey(const KeyParts& key) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    hash = HashBytes(hash, key.first);
    // The separator keeps ("AB", "C") and ("A", "BC") from hashing alike.
    hash = HashBytes(hash, std::string_view("\0", 1));
    hash = HashBytes(hash, key.second);
    hash = HashBytes(hash, std::string_view("\0", 1));
    hash = HashBytes(hash, key.third);
    // The slot is chosen by the low bits and the tag is the high 32 bits, so this shift-multiply
    // step spreads every byte into both.
    hash ^= hash >> 33;
    hash *= 0xff51afd7ed558ccdULL;
    hash ^= hash >> 33;
    return hash;
}

std::size_t JoinedSize(const KeyParts& key) {
    // The 2 counts the two NUL separators: "UA1A", "20M", "CW" gives 4 + 3 + 2 + 2 = 11 bytes,
    // which fits inline.
    return key.first.size() + key.second.size() + key.third.size() + 2;
}

// Whether `stored` is the three parts joined by NULs.
bool IsJoined(std::string_view stored, const KeyParts& key) {
    if (stored.size() != JoinedSize(key))
        return false;
    std::size_t at = 0;
    for (std::string_view part : {key.first, key.second, key.third}) {
        if (stored.compare(at, part.size(), part) != 0)
            return false;
        at += part.size();
        // After the third part, at equals the size, so no separator is read there; the size check
        // above keeps the earlier reads in range.
        if (at < stored.size() && stored[at++] != '\0')
            return false;
    }
    return true;
}

// The parts of a joined key; moving and growing rehash what the slots hold.
KeyParts Split(std::string_view stored) {
    // Stored keys hold exactly two NULs because the parts never hold one, so both finds succeed.
    const std::size_t firstEnd = stored.find('\0');
    const std::size_t secondEnd = stored.find('\0', firstEnd + 1);
    return KeyParts{stored.substr(0, firstEnd),
                    stored.substr(firstEnd + 1, secondEnd - firstEnd - 1),
                    stored.substr(secondEnd + 1)};
}

std::uint32_t Tag(std::uint64_t hash) {
    return static_cast<std::uint32_t>(hash >> 32);
}
}  // namespace

std::string_view KeyCounts::StoredKey(const Slot& slot) const {
    // 0xFF can never be an inline length, since inline keys have at most 23 bytes.
    if (slot.length != kLongKey)
        return std::string_view(slot.bytes, slot.length);
    std::uint32_t index = 0;
    std::memcpy(&index, slot.bytes, sizeof index);
    return m_longKeys[index];
}

bool KeyCounts::Holds(const Slot& slot, const KeyParts& key) const {
    return IsJoined(StoredKey(slot), key);
}

std::size_t KeyCounts::Find(const KeyParts& key, std::uint64_t hash) const {
    if (m_slots.empty())
        return kNone;
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
        const Slot& slot = m_slots[at];
        // A free slot ends the run, so the key is absent; this holds only because Free leaves no
        // gaps inside runs.
        if (slot.count == 0)
            return kNone;
        // The tag is a cheap filter, and the bytes are compared only when it matches.
        if (slot.tag == Tag(hash) && Holds(slot, key))
            return at;
    }
}

bool KeyCounts::Contains(const KeyParts& key) const {
    return Find(key, HashKey(key)) != kNone;
}

void KeyCounts::Store(Slot& slot, const KeyParts& key, std::uint64_t hash) {
    std::string joined;
    joined.reserve(JoinedSize(key));
    joined.append(key.first).append(1, '\0').append(key.second).append(1, '\0').append(key.third);
    slot.count = 1;
    slot.tag = Tag(hash);
    if (joined.size() <= kInlineBytes) {
        slot.length = static_cast<std::uint8_t>(joined.size());
        std::memcpy(slot.bytes, joined.data(), joined.size());
        return;
    }
    std::uint32_t index;
    // Reusing a freed index keeps m_longKeys from growing as long keys come and go.
    if (!m_freeLongKeys.empty()) {
        index = m_freeLongKeys.back();
        m_freeLongKeys.pop_back();
        m_longKeys[index] = std::move(joined);
    } else {
        index = static_cast<std::uint32_t>(m_longKeys.size());
        m_longKeys.push_back(std::move(joined));
    }
    slot.length = kLongKey;
    std::memcpy(slot.bytes, &index, sizeof index);
}

void KeyCounts::Add(const KeyParts& key) {
    const std::uint64_t hash = HashKey(key);
    const std::size_t found = Find(key, hash);
    if (found != kNone) {
        ++m_slots[found].count;
        return;
    }
    // The table grows before the insert: with 32 keys in 64 slots, the 33rd gives 66 > 64 and 128
    // slots.
    if ((m_size + 1) * 2 > m_slots.size())
        Grow();
    const std::size_t mask = m_slots.size() - 1;
    std::size_t at = hash & mask;
    // This ends because the table is at most half full.
    while (m_slots[at].count != 0)
        at = (at + 1) & mask;
    Store(m_slots[at], key, hash);
    ++m_size;
}

void KeyCounts::Remove(const KeyParts& key) {
    const std::size_t found = Find(key, HashKey(key));
    if (found == kNone)
        return;
    // Removing one duplicate only lowers the count; the slot is freed with the last entry.
    if (--m_slots[found].count == 0)
        Free(found);
}

// Empties the slot and moves later slots of the same run back into the gap,
// so that every key stays reachable from its home slot without markers.
void KeyCounts::Free(std::size_t hole) {
    if (m_slots[hole].length == kLongKey) {
        std::uint32_t index = 0;
        std::memcpy(&index, m_slots[hole].bytes, sizeof index);
        // The memory is released, but the empty string stays in place so the other indexes stay
        // valid.
        m_longKeys[index].clear();
        m_longKeys[index].shrink_to_fit();
        m_freeLongKeys.push_back(index);
    }
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t next = (hole + 1) & mask; m_slots[next].count != 0; next = (next + 1) & mask) {
        // Slots keep only the tag, so the home slot is recomputed from the stored bytes.
        const std::size_t home = HashKey(Split(StoredKey(m_slots[next]))) & mask;
        // The entry may move into the hole only if its home is not after the
        // hole along the run (counted cyclically).
        const bool homeBetween =
            hole <= next ? (hole < home && home <= next) : (hole < home || home <= next);
        // An entry whose home lies cyclically in (hole, next] must stay: moved into the hole, it
        // would sit before its home and be unreachable.
        if (homeBetween)
            continue;
        // The vacated slot becomes the new hole, and the scan goes on to the run's end.
        m_slots[hole] = m_slots[next];
        hole = next;
    }
    m_slots[hole] = Slot{};
    --m_size;
}

void KeyCounts::Grow() {
    // m_longKeys is untouched, because copied slots keep their long-key indexes.
    std::vector<Slot> old = std::move(m_slots);
    m_slots.assign(old.empty() ? kFirstCapacity : old.size() * 2, Slot{});
    const std::size_t mask = m_slots.size() - 1;
    for (const Slot& slot : old) {
        if (slot.count == 0)
            continue;
        std::size_t at = HashKey(Split(StoredKey(slot))) & mask;
        while (m_slots[at].count != 0)
            at = (at + 1) & mask;
        m_slots[at] = slot;
    }
}

void KeyCounts::Clear() {
    // Fill keeps the vector's size, so the replay after a reset does not grow it again.
    std::fill(m_slots.begin(), m_slots.end(), Slot{});
    m_size = 0;
    m_longKeys.clear();
    m_freeLongKeys.clear();
}
