#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// How the word list's membership table stores a word, shared by the program and
// by the build step that writes the table of the shipped list into it.
namespace lettrix::wordkey {

// A word of 2 to 9 letters A-Z packed 5 bits a letter (A = 1), never 0; 0 for
// anything else, which no entry can be.
inline std::uint64_t pack(std::string_view word) {
    if (word.size() < 2 || word.size() > 9) {
        return 0;
    }
    std::uint64_t key = 0;
    for (const char c : word) {
        const unsigned letter = static_cast<unsigned char>(c) - static_cast<unsigned>('A');
        if (letter > 25) {
            return 0;
        }
        key = (key << 5) | (letter + 1);
    }
    return key;
}

// The first slot tried for a key in a table of mask + 1 slots (a power of two).
inline std::size_t slotOf(std::uint64_t key, std::size_t mask) {
    // Fibonacci hashing: the high bits of the product mix every letter.
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & mask;
}

// The slots of a table for this many entries: a power of two at least 1.5 times
// the entries keeps the probe runs short.
inline std::size_t slotsFor(std::size_t entries) {
    std::size_t size = 16;
    while (size < entries + entries / 2) {
        size *= 2;
    }
    return size;
}

// The table of the shipped list as the build writes it: this header, then the
// slots (a packed word, or 0 for a free slot), each found from slotOf() by
// looking at the next slot until the word or a free one.
inline constexpr std::uint64_t kMagic = 0x3153594B44524F57ull; // "WORDKYS1"
struct TableHeader {
    std::uint64_t magic = kMagic;
    std::uint64_t fingerprint = 0; // lexicontree::fingerprint of the list
    std::uint64_t slotCount = 0;
};

} // namespace lettrix::wordkey
