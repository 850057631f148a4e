/*
 * Builds the letter trees of a word list and hands out shared copies of them. An index is either a
 * copy of the tree written into the program at build time or one built here from a loaded list, by
 * sorting its words, building the word tree, its letters ahead and the letter-set tree. Every
 * index goes through the private constructor, which copies nodes and letters ahead into one
 * huge-page block held by a shared pointer, so copies of an index share that block, and fills the
 * tables of two- and three-letter words. ofList chooses between the two by check number and keeps
 * the last index it made behind a mutex.
 */
#include "engine/players/LexiconIndex.h"

#include "engine/words/HugePageAllocator.h"

#include <algorithm>
#include <cstring>
#include <mutex>

// The tree of the shipped list, written into the program by the build
// (LexiconData.cpp): a lexicontree::Header, then the nodes and the letters ahead.
extern "C" const unsigned char lettrix_lexicon_begin[];
extern "C" const unsigned char lettrix_lexicon_end[];

namespace lettrix {
namespace {

// Only 'A'..'Z' passes; an entry with any other character is left out of both trees.
bool allLetters(std::string_view word) {
    return std::all_of(word.begin(), word.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

// The words in A-Z order, each once. The list holds each length in A-Z order
// already; merging the lengths is a plain sort of the views.
std::vector<std::string_view> sortedWords(const WordList& words) {
    std::vector<std::string_view> sorted;
    sorted.reserve(static_cast<std::size_t>(words.wordCount()));
    // Entries are numbered from 1 to wordCount().
    for (int i = 1; i <= words.wordCount(); ++i) {
        const std::string_view word = words.entry(i);
        if (word.size() >= WordList::kMinLength && word.size() <= WordList::kMaxLength && allLetters(word)) {
            sorted.push_back(word);
        }
    }
    // The sort merges the lengths; unique then drops any word the list holds more than once.
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    return sorted;
}

lexicontree::Header shippedHeader() {
    lexicontree::Header header;
    // Copied out with memcpy, which reads the header whatever the alignment of the bytes.
    std::memcpy(&header, lettrix_lexicon_begin, sizeof header);
    return header;
}

} // namespace

// Two default nodes, the first the word tree's only node and the second the letter-set tree's,
// with one letters-ahead entry for the word tree's node.
LexiconIndex::LexiconIndex()
    : LexiconIndex(std::vector<lexicontree::Node>(2), 1, std::vector<std::uint32_t>(1), 0) {}

LexiconIndex::LexiconIndex(std::span<const lexicontree::Node> nodes, std::size_t wordNodes,
                           std::span<const std::uint32_t> lettersAhead, std::size_t wordCount)
    : m_wordCount(wordCount) {
    // One block for the nodes and then the letters ahead; hugepage::release frees it when the last
    // copy of the index drops its shared pointer.
    void* block = hugepage::allocate(nodes.size_bytes() + lettersAhead.size_bytes());
    std::memcpy(block, nodes.data(), nodes.size_bytes());
    m_block =
        std::shared_ptr<const void>(block, [](const void* p) { hugepage::release(const_cast<void*>(p)); });
    const std::span<const lexicontree::Node> copy(static_cast<const lexicontree::Node*>(block), nodes.size());
    // The first wordNodes nodes are the word tree; the rest are the letter-set tree.
    m_words = Tree(copy.first(wordNodes));
    m_letterSets = Tree(copy.subspan(wordNodes));
    // A node is two 32-bit numbers, so the letters ahead start aligned.
    unsigned char* ahead = static_cast<unsigned char*>(block) + nodes.size_bytes();
    std::memcpy(ahead, lettersAhead.data(), lettersAhead.size_bytes());
    m_lettersAhead = reinterpret_cast<const std::uint32_t*>(ahead);
    auto shortWords = std::make_shared<ShortWords>();
    // Walks every path of two and three letters from the root: xs &= xs - 1 clears the lowest
    // letter and __builtin_ctz names it. For the word AS: after[S] gains A and before[A] gains S;
    // for ART: afterTwo[R][T] gains A, between[A][T] gains R and beforeTwo[A][R] gains T.
    for (std::uint32_t xs = followers(kRoot); xs != 0; xs &= xs - 1) {
        const int x = __builtin_ctz(xs);
        const Node nx = next(kRoot, x);
        for (std::uint32_t ys = followers(nx); ys != 0; ys &= ys - 1) {
            const int y = __builtin_ctz(ys);
            const Node ny = next(nx, y);
            if (isWord(ny)) {
                shortWords->after[static_cast<std::size_t>(y)] |= 1u << x;
                shortWords->before[static_cast<std::size_t>(x)] |= 1u << y;
            }
            for (std::uint32_t zs = followers(ny); zs != 0; zs &= zs - 1) {
                const int z = __builtin_ctz(zs);
                if (isWord(next(ny, z))) {
                    const auto ux = static_cast<std::size_t>(x);
                    const auto uy = static_cast<std::size_t>(y);
                    const auto uz = static_cast<std::size_t>(z);
                    shortWords->afterTwo[uy][uz] |= 1u << x;
                    shortWords->between[ux][uz] |= 1u << y;
                    shortWords->beforeTwo[ux][uy] |= 1u << z;
                }
            }
        }
    }
    m_shortWords = std::move(shortWords);
}

LexiconIndex::LexiconIndex(const WordList& words) {
    const std::vector<std::string_view> sorted = sortedWords(words);
    std::vector<lexicontree::Node> nodes = lexicontree::build(sorted);
    // The word tree's node count is taken before the letter-set nodes are appended behind it.
    const std::size_t wordNodes = nodes.size();
    const std::vector<std::uint32_t> ahead = lexicontree::lettersAhead(nodes);
    const std::vector<lexicontree::Node> sets = lexicontree::buildLetterSets(sorted);
    nodes.insert(nodes.end(), sets.begin(), sets.end());
    *this = LexiconIndex(nodes, wordNodes, ahead, sorted.size());
}

LexiconIndex LexiconIndex::shipped() {
    const lexicontree::Header header = shippedHeader();
    const std::size_t bytes = static_cast<std::size_t>(lettrix_lexicon_end - lettrix_lexicon_begin);
    // The size must match the header exactly: header, then nodeCount plus letterSetNodeCount
    // nodes, then nodeCount letters-ahead entries.
    if (header.magic != lexicontree::kMagic || header.nodeCount == 0 || header.letterSetNodeCount == 0 ||
        bytes != sizeof header + (header.nodeCount + header.letterSetNodeCount) * sizeof(lexicontree::Node) +
                     header.nodeCount * sizeof(std::uint32_t)) {
        return LexiconIndex(); // never with a program built as it should be
    }
    // The build aligns the data on 8 bytes; a node is two 32-bit numbers.
    const std::span<const lexicontree::Node> nodes(
        reinterpret_cast<const lexicontree::Node*>(lettrix_lexicon_begin + sizeof header),
        static_cast<std::size_t>(header.nodeCount + header.letterSetNodeCount));
    const std::span<const std::uint32_t> ahead(
        reinterpret_cast<const std::uint32_t*>(nodes.data() + nodes.size()),
        static_cast<std::size_t>(header.nodeCount));
    // The embedded bytes are copied into a block of the index's own, like any other index.
    LexiconIndex index(nodes, static_cast<std::size_t>(header.nodeCount), ahead,
                       static_cast<std::size_t>(header.wordCount));
    index.m_shipped = true;
    return index;
}

std::uint64_t LexiconIndex::shippedFingerprint() {
    return shippedHeader().fingerprint;
}

std::uint64_t LexiconIndex::fingerprintOf(const WordList& words) {
    // Indexed by length itself, so entries below kMinLength stay empty and kMaxLength must be
    // under 10.
    std::array<std::string_view, 10> bands{};
    for (int length = WordList::kMinLength; length <= WordList::kMaxLength; ++length) {
        bands[static_cast<std::size_t>(length)] = words.bandLetters(length);
        if (bands[static_cast<std::size_t>(length)].empty()) {
            return 0;
        }
    }
    return lexicontree::fingerprint(bands);
}

LexiconIndex LexiconIndex::ofList(const WordList& words) {
    const std::uint64_t fingerprint = fingerprintOf(words);
    if (fingerprint == 0) {
        // Built afresh on every call and never kept as the last index.
        return LexiconIndex(words); // a failed load: the few short words
    }
    // The last index made is kept, so that everything in the program that asks
    // for the index of the same list shares one copy of the nodes.
    static std::mutex mutex;
    static std::uint64_t lastFingerprint = 0;
    static LexiconIndex last;
    const std::lock_guard<std::mutex> lock(mutex);
    if (fingerprint != lastFingerprint) {
        // When shipped() fails its checks it gives a non-shipped index, and the tree is then built
        // from the list instead.
        LexiconIndex index = fingerprint == shippedFingerprint() ? shipped() : LexiconIndex();
        last = index.isShipped() ? std::move(index) : LexiconIndex(words);
        lastFingerprint = fingerprint;
    }
    // A copy that shares the nodes of the kept index.
    return last;
}

bool LexiconIndex::contains(std::string_view word) const {
    // A length outside the list's range is rejected without walking the tree.
    if (word.size() < WordList::kMinLength || word.size() > WordList::kMaxLength) {
        return false;
    }
    Node node = kRoot;
    return walk(node, word) && isWord(node);
}

} // namespace lettrix
