#include "engine/players/LexiconIndex.h"

#include <algorithm>
#include <deque>

namespace lettrix {
namespace {

bool allLetters(std::string_view word) {
    return std::all_of(word.begin(), word.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

// The words in A-Z order, each once. The list holds each length in A-Z order
// already; merging the lengths is a plain sort of the views.
std::vector<std::string_view> sortedWords(const WordList& words) {
    std::vector<std::string_view> sorted;
    sorted.reserve(static_cast<std::size_t>(words.wordCount()));
    for (int i = 1; i <= words.wordCount(); ++i) {
        const std::string_view word = words.entry(i);
        if (word.size() >= WordList::kMinLength && word.size() <= WordList::kMaxLength && allLetters(word)) {
            sorted.push_back(word);
        }
    }
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    return sorted;
}

} // namespace

LexiconIndex::LexiconIndex() : m_nodes(1) {}

LexiconIndex::LexiconIndex(const WordList& words) {
    const std::vector<std::string_view> sorted = sortedWords(words);
    m_wordCount = sorted.size();

    // Breadth first: a node is the range of sorted words that share its prefix;
    // its children are laid out together when the node is reached.
    struct Pending {
        Node node;
        std::size_t first;
        std::size_t last; // one past
        std::size_t depth;
    };
    m_nodes.reserve(sorted.size() * 3);
    m_nodes.emplace_back();
    std::deque<Pending> queue;
    queue.push_back({kRoot, 0, sorted.size(), 0});
    while (!queue.empty()) {
        const Pending p = queue.front();
        queue.pop_front();
        std::size_t i = p.first;
        // A word that ends here sorts before every longer word of the prefix.
        if (i < p.last && sorted[i].size() == p.depth) {
            m_nodes[p.node].mask |= kWordBit;
            ++i;
        }
        const Node firstChild = static_cast<Node>(m_nodes.size());
        std::uint32_t mask = 0;
        while (i < p.last) {
            const char c = sorted[i][p.depth];
            std::size_t j = i + 1;
            while (j < p.last && sorted[j][p.depth] == c) {
                ++j;
            }
            mask |= 1u << (c - 'A');
            const Node child = static_cast<Node>(m_nodes.size());
            m_nodes.emplace_back();
            queue.push_back({child, i, j, p.depth + 1});
            i = j;
        }
        m_nodes[p.node].mask |= mask;
        m_nodes[p.node].firstChild = firstChild;
    }
    m_nodes.shrink_to_fit();
}

bool LexiconIndex::contains(std::string_view word) const {
    if (word.size() < WordList::kMinLength || word.size() > WordList::kMaxLength) {
        return false;
    }
    Node node = kRoot;
    return walk(node, word) && isWord(node);
}

} // namespace lettrix
