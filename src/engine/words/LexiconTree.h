#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// The letter tree of the word index as plain data, shared by the program and by
// the build step that writes the tree of the shipped list into the program.
namespace lettrix::lexicontree {

// One node: the letters that follow its prefix (bits 0..25) and whether the
// prefix is a word (bit 31); the number of its first child (bits 0..22) and the
// lengths of the words that go on from it (bits 23..31: bit 23 + d - 1 when a
// word ends d letters further, d = 1..9).
struct Node {
    std::uint32_t mask = 0;
    std::uint32_t child = 0;
};

inline constexpr std::uint32_t kWordBit = 1u << 31;
inline constexpr std::uint32_t kChildMask = (1u << 23) - 1;
inline constexpr int kLengthShift = 23;

// The tree of these words, which must be sorted A-Z, each once, every letter
// A-Z. The root is node 0; the children of a node lie side by side, in A-Z
// order. Prefixes followed by exactly the same endings share their children.
std::vector<Node> build(const std::vector<std::string_view>& sortedWords);

// The tree of the letter sets of these words (any order, every letter A-Z): each
// word's letters sorted A-Z, each set once, so that a path from the root is a
// multiset of letters that some word is made of exactly.
std::vector<Node> buildLetterSets(const std::vector<std::string_view>& words);

// For each node of a tree made by build(), the letters on the paths from it to
// the words it leads to (bit k for letter k): the letters of the endings of
// its prefix.
std::vector<std::uint32_t> lettersAhead(const std::vector<Node>& tree);

// A check number of a word list: its words of 2 to 9 letters, each length's
// entries run together in index order (bands[length], bands 0 and 1 unused).
// Two lists with the same check number hold the same words.
std::uint64_t fingerprint(const std::array<std::string_view, 10>& bands);

// The prebuilt trees as the build writes them: a header of five 64-bit numbers
// (kMagic, the fingerprint of the list, the number of words, the number of
// nodes of the word tree and of the letter-set tree) followed by the nodes of
// the word tree, then those of the letter-set tree, then the letters ahead of
// each node of the word tree (32 bits each).
inline constexpr std::uint64_t kMagic = 0x344E4F434958454Cull; // "LEXICON4"
struct Header {
    std::uint64_t magic = kMagic;
    std::uint64_t fingerprint = 0;
    std::uint64_t wordCount = 0;
    std::uint64_t nodeCount = 0;
    std::uint64_t letterSetNodeCount = 0;
};

} // namespace lettrix::lexicontree
