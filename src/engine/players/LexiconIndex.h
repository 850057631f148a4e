#pragma once

#include "engine/words/LexiconTree.h"
#include "engine/words/WordList.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace lettrix {

// The words of the list as a letter tree, for finding placements on the board:
// from a node one follows a letter to the node of the longer prefix, and a node
// says whether its prefix is a whole word and how many letters further words
// end. The children of a node lie side by side, so a node is one 26-bit set of
// the letters that follow plus the number of its first child. Prefixes
// followed by exactly the same endings (DEVI and MATI in a list of DEVIN,
// DEVINS, MATIN and MATINS) share their children, which makes the tree a third
// of its size.
//
// It always holds exactly the words the list answers for (after a failed load:
// only the words of 2 to 5 letters). It is read-only once made and never used to
// answer lookups; the word list keeps doing that. Copies share the same nodes.
class LexiconIndex {
public:
    using Node = std::uint32_t;
    static constexpr Node kRoot = 0;
    // Letters are numbered 0 (A) to 25 (Z).
    static constexpr int kLetters = 26;
    static constexpr std::uint32_t kAllLetters = (1u << kLetters) - 1;

    // An index of no word.
    LexiconIndex();
    // Built from the words of entries 1..wordCount() of the list, in a few tens
    // of milliseconds.
    explicit LexiconIndex(const WordList& words);

    // The index of a loaded list, for a program to make once and share: when the
    // list holds exactly the words of the list shipped with the program, the
    // tree written into the program at build time (ready in well under a
    // millisecond: a copy of it); otherwise (another Odmdic.ret, a failed load)
    // one built from the list itself. Asked again for the same list (same check
    // number), it gives the same index again, nodes shared, so a program holds
    // one index of its list however many of its parts ask for it.
    static LexiconIndex ofList(const WordList& words);
    // The index of the list shipped with the program, written into it at build time.
    static LexiconIndex shipped();
    // Whether this index is the one written into the program.
    bool isShipped() const { return m_shipped; }
    // The check number of the shipped list (see lexicontree::fingerprint).
    static std::uint64_t shippedFingerprint();
    // The check number of a loaded list; 0 when a band is missing.
    static std::uint64_t fingerprintOf(const WordList& words);

    // One letter tree: from a node one follows a letter to the node of the
    // longer path.
    class Tree {
    public:
        Tree() = default;
        explicit Tree(std::span<const lexicontree::Node> nodes) : m_nodes(nodes) {}
        // The letters that continue the path of a node, bit k for letter k.
        std::uint32_t followers(Node node) const { return m_nodes[node].mask & kAllLetters; }
        // Whether the path of a node ends a word.
        bool isWord(Node node) const { return (m_nodes[node].mask & lexicontree::kWordBit) != 0; }
        // The word lengths ahead of a node: bit d when a word ends d letters
        // further (bit 0 when its path is a word), d = 0..9.
        std::uint32_t lengthsAhead(Node node) const {
            const lexicontree::Node& e = m_nodes[node];
            return ((e.child >> lexicontree::kLengthShift) << 1) | (e.mask >> 31);
        }
        // The node of the path continued by a letter that followers() holds.
        Node next(Node node, int letter) const {
            const lexicontree::Node& e = m_nodes[node];
            return (e.child & lexicontree::kChildMask) + bitCount(e.mask & ((1u << letter) - 1));
        }
        std::size_t nodeCount() const { return m_nodes.size(); }
        std::span<const lexicontree::Node> nodes() const { return m_nodes; }

    private:
        // Set bits of a word, without the library call that a processor without
        // the population-count instruction would need.
        static Node bitCount(std::uint32_t x) {
            x = x - ((x >> 1) & 0x55555555u);
            x = (x & 0x33333333u) + ((x >> 2) & 0x33333333u);
            x = (x + (x >> 4)) & 0x0F0F0F0Fu;
            return (x * 0x01010101u) >> 24;
        }
        std::span<const lexicontree::Node> m_nodes;
    };

    // The tree of the words: a path is a prefix of words of the list.
    const Tree& words() const { return m_words; }
    // The tree of the words' letters each sorted A-Z: a path is part of the
    // letters (in A-Z order) of which some word of the list is made; a node that
    // is a "word" is the whole multiset of letters of one or more words.
    const Tree& letterSets() const { return m_letterSets; }

    // The letters that make a word of two or three letters with the fixed
    // letters around one empty square, bit k for letter k: most crossing words
    // on a board are that short, and these answer them without walking the tree.
    struct ShortWords {
        std::array<std::uint32_t, kLetters> after{};                           // ?x: the letters before x
        std::array<std::uint32_t, kLetters> before{};                          // x?: the letters after x
        std::array<std::array<std::uint32_t, kLetters>, kLetters> afterTwo{};  // ?xy
        std::array<std::array<std::uint32_t, kLetters>, kLetters> between{};   // x?y
        std::array<std::array<std::uint32_t, kLetters>, kLetters> beforeTwo{}; // xy?
    };
    const ShortWords& shortWords() const { return *m_shortWords; }

    // The letters on the paths from a node of the word tree to the words it
    // leads to (the letters of the words' endings after its prefix), bit k for
    // letter k: a search that must still lay a tile of some letter leaves a
    // node without it.
    std::uint32_t lettersAhead(Node node) const { return m_lettersAhead[node]; }

    // Shorthands for the word tree.
    std::uint32_t followers(Node node) const { return m_words.followers(node); }
    bool isWord(Node node) const { return m_words.isWord(node); }
    std::uint32_t lengthsAhead(Node node) const { return m_words.lengthsAhead(node); }
    Node next(Node node, int letter) const { return m_words.next(node, letter); }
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

    std::size_t nodeCount() const { return m_words.nodeCount(); }
    std::size_t wordCount() const { return m_wordCount; }
    // Bytes held by both trees (those written into the program included), the
    // letters ahead of the word tree's nodes and the tables of short words.
    std::size_t memoryBytes() const {
        return m_words.nodes().size_bytes() + m_letterSets.nodes().size_bytes() +
               m_words.nodeCount() * sizeof(std::uint32_t) + sizeof(ShortWords);
    }

private:
    // A copy of the nodes of both trees (the word tree's, then the letter-set
    // tree's), followed by the letters ahead of the word tree's nodes, in a
    // block of its own, offered to the system for huge pages: the search reads
    // nodes all over the trees, and with small pages the lookups of the page
    // tables would cost as much as the nodes themselves.
    LexiconIndex(std::span<const lexicontree::Node> nodes, std::size_t wordNodes,
                 std::span<const std::uint32_t> lettersAhead, std::size_t wordCount);

    std::shared_ptr<const void> m_block;
    std::shared_ptr<const ShortWords> m_shortWords;
    bool m_shipped = false;
    Tree m_words;
    Tree m_letterSets;
    const std::uint32_t* m_lettersAhead = nullptr;
    std::size_t m_wordCount = 0;
};

} // namespace lettrix
