#pragma once

#include "engine/words/WordList.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace lettrix {

// The words of the list as a letter tree, for finding placements on the board:
// from a node one follows a letter to the node of the longer prefix, and a node
// says whether its prefix is a whole word. The children of a node lie side by
// side, so a node is one 26-bit set of the letters that follow plus the number
// of its first child.
//
// Built from the loaded word list in a few tens of milliseconds, so it always
// holds exactly the words the list answers for (after a failed load: only the
// words of 2 to 5 letters). It is read-only once built and never used to answer
// lookups; the word list keeps doing that.
class LexiconIndex {
public:
    using Node = std::uint32_t;
    static constexpr Node kRoot = 0;
    // Letters are numbered 0 (A) to 25 (Z).
    static constexpr int kLetters = 26;
    static constexpr std::uint32_t kAllLetters = (1u << kLetters) - 1;

    // An index of no word.
    LexiconIndex();
    // The words of entries 1..wordCount() of the list.
    explicit LexiconIndex(const WordList& words);

    // The letters that continue the prefix of a node, bit k for letter k.
    std::uint32_t followers(Node node) const { return m_nodes[node].mask & kAllLetters; }
    // Whether the prefix of a node is a word of the list.
    bool isWord(Node node) const { return (m_nodes[node].mask & kWordBit) != 0; }
    // The node of the prefix continued by a letter that followers() holds.
    Node next(Node node, int letter) const {
        const Entry& e = m_nodes[node];
        return e.firstChild + bitCount(e.mask & ((1u << letter) - 1));
    }
    // Follows a run of letters 'A'..'Z' from a node; false when the tree has no
    // such prefix (or a character is not a letter A-Z).
    bool walk(Node& node, std::string_view letters) const {
        for (char c : letters) {
            const int letter = c - 'A';
            if (letter < 0 || letter >= kLetters || (followers(node) & (1u << letter)) == 0) {
                return false;
            }
            node = next(node, letter);
        }
        return true;
    }

    // Whether a string is a word of the index (same answer as the word list).
    bool contains(std::string_view word) const;

    std::size_t nodeCount() const { return m_nodes.size(); }
    std::size_t wordCount() const { return m_wordCount; }
    // Bytes held by the tree.
    std::size_t memoryBytes() const { return m_nodes.capacity() * sizeof(Entry); }

private:
    // Set bits of a word, without the library call that a processor without the
    // population-count instruction would need.
    static Node bitCount(std::uint32_t x) {
        x = x - ((x >> 1) & 0x55555555u);
        x = (x & 0x33333333u) + ((x >> 2) & 0x33333333u);
        x = (x + (x >> 4)) & 0x0F0F0F0Fu;
        return (x * 0x01010101u) >> 24;
    }
    static constexpr std::uint32_t kWordBit = 1u << 31;
    struct Entry {
        std::uint32_t mask = 0; // followers, and kWordBit
        Node firstChild = 0;
    };
    std::vector<Entry> m_nodes;
    std::size_t m_wordCount = 0;
};

} // namespace lettrix
