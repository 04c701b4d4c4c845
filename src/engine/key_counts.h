#pragma once
// How many log entries share a key of three texts, in one flat table of small
// slots. A lookup hashes the texts where they lie and, for the keys a log
// holds, reads one slot: one trip to memory however large the log, and no
// allocation. Texts from the host never hold a NUL, so it joins the parts.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct KeyParts {
    std::string_view first;
    std::string_view second;
    std::string_view third;
};

class KeyCounts {
public:
    void Add(const KeyParts& key);
    // Counts one entry less; nothing happens for a key that is not there.
    void Remove(const KeyParts& key);
    bool Contains(const KeyParts& key) const;
    // Empties the table and keeps its room for the replay that follows a reset.
    void Clear();
    std::size_t Size() const { return m_size; }

private:
    // A key of up to kInlineBytes bytes lives in its slot; a longer one in
    // m_longKeys, its index in the slot's first bytes.
    static constexpr std::size_t kInlineBytes = 23;
    static constexpr std::uint8_t kLongKey = 0xFF;
    struct Slot {
        std::uint32_t count = 0;  // 0: the slot is free
        std::uint32_t tag = 0;    // the high half of the key's hash
        std::uint8_t length = 0;  // bytes of an inline key, or kLongKey
        char bytes[kInlineBytes] = {};
    };
    static_assert(sizeof(Slot) == 32, "two slots to a cache line");

    std::size_t Find(const KeyParts& key, std::uint64_t hash) const;  // npos when absent
    bool Holds(const Slot& slot, const KeyParts& key) const;
    std::string_view StoredKey(const Slot& slot) const;
    void Store(Slot& slot, const KeyParts& key, std::uint64_t hash);
    void Free(std::size_t at);
    void Grow();

    std::vector<Slot> m_slots;  // a power of two, at most half of them used
    std::size_t m_size = 0;
    std::vector<std::string> m_longKeys;
    std::vector<std::uint32_t> m_freeLongKeys;
};
