#include "engine/words/LexiconTree.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace lettrix::lexicontree {

namespace {

// The tree with the nodes that lead to the same endings merged: two prefixes
// followed by exactly the same endings share one set of children, so the
// tree is a third of its size and the program carries and copies that much
// less. A node keeps what it says of its prefix: the letters that follow,
// whether it is a word, the lengths ahead, all of which depend on the
// endings alone.
std::vector<Node> merge(const std::vector<Node>& tree) {
    const auto letters = [](const Node& node) { return node.mask & ((1u << 26) - 1); };
    const auto children = [&](const Node& node) { return __builtin_popcount(letters(node)); };
    // Each node's class, from the last node back (children come after their
    // parent): the node's own mask and lengths with its children's classes.
    std::vector<std::uint32_t> classOf(tree.size());
    std::vector<std::uint32_t> example; // a node of each class
    std::unordered_map<std::string, std::uint32_t> classes;
    classes.reserve(tree.size());
    std::string key;
    for (std::size_t n = tree.size(); n-- > 0;) {
        const Node& node = tree[n];
        key.clear();
        const auto put = [&key](std::uint32_t x) { key.append(reinterpret_cast<const char*>(&x), sizeof x); };
        put(node.mask);
        put(node.child & ~kChildMask);
        const std::uint32_t first = node.child & kChildMask;
        for (int k = 0; k < children(node); ++k) {
            put(classOf[first + static_cast<std::uint32_t>(k)]);
        }
        const auto [at, added] = classes.try_emplace(key, static_cast<std::uint32_t>(example.size()));
        if (added) {
            example.push_back(static_cast<std::uint32_t>(n));
        }
        classOf[n] = at->second;
    }
    // The merged tree, breadth first: the root, then the children of each
    // class laid out once, when the class is first reached.
    std::vector<Node> merged(1);
    std::vector<std::uint32_t> block(example.size(), 0);
    std::deque<std::uint32_t> queue;
    const auto reach = [&](std::uint32_t c) {
        const Node& node = tree[example[c]];
        if (letters(node) != 0 && block[c] == 0) {
            block[c] = static_cast<std::uint32_t>(merged.size());
            merged.resize(merged.size() + static_cast<std::size_t>(children(node)));
            queue.push_back(c);
        }
        return Node{node.mask, block[c] | (node.child & ~kChildMask)};
    };
    merged[0] = reach(classOf[0]);
    while (!queue.empty()) {
        const std::uint32_t c = queue.front();
        queue.pop_front();
        const Node& node = tree[example[c]];
        const std::uint32_t first = node.child & kChildMask;
        for (int k = 0; k < children(node); ++k) {
            const Node entry = reach(classOf[first + static_cast<std::uint32_t>(k)]);
            merged[block[c] + static_cast<std::uint32_t>(k)] = entry;
        }
    }
    return merged;
}

} // namespace

std::vector<Node> build(const std::vector<std::string_view>& sorted) {
    // Breadth first: a node is the range of sorted words that share its prefix;
    // its children are laid out together when the node is reached.
    struct Pending {
        std::uint32_t node;
        std::size_t first;
        std::size_t last; // one past
        std::size_t depth;
    };
    std::vector<Node> nodes;
    nodes.reserve(sorted.size() * 2);
    nodes.emplace_back();
    std::deque<Pending> queue;
    queue.push_back({0, 0, sorted.size(), 0});
    while (!queue.empty()) {
        const Pending p = queue.front();
        queue.pop_front();
        std::size_t i = p.first;
        // A word that ends here sorts before every longer word of the prefix.
        if (i < p.last && sorted[i].size() == p.depth) {
            nodes[p.node].mask |= kWordBit;
            ++i;
        }
        const auto firstChild = static_cast<std::uint32_t>(nodes.size());
        std::uint32_t mask = 0;
        while (i < p.last) {
            const char c = sorted[i][p.depth];
            std::size_t j = i + 1;
            while (j < p.last && sorted[j][p.depth] == c) {
                ++j;
            }
            mask |= 1u << (c - 'A');
            const auto child = static_cast<std::uint32_t>(nodes.size());
            nodes.emplace_back();
            queue.push_back({child, i, j, p.depth + 1});
            i = j;
        }
        nodes[p.node].mask |= mask;
        nodes[p.node].child = firstChild;
    }
    if (nodes.size() > kChildMask) {
        throw std::length_error("too many words for the letter tree");
    }
    // Children come after their parent: from the last node back, each node
    // learns the word lengths ahead of it from its children's.
    std::vector<std::uint32_t> ahead(nodes.size(), 0);
    for (std::size_t n = nodes.size(); n-- > 0;) {
        Node& node = nodes[n];
        std::uint32_t lengths = (node.mask & kWordBit) != 0 ? 1u : 0u;
        std::uint32_t child = node.child;
        for (std::uint32_t letters = node.mask & ((1u << 26) - 1); letters != 0; letters &= letters - 1) {
            lengths |= ahead[child++] << 1;
        }
        ahead[n] = lengths & 0x3FFu;
        node.child |= (ahead[n] >> 1) << kLengthShift;
    }
    return merge(nodes);
}

std::vector<std::uint32_t> lettersAhead(const std::vector<Node>& tree) {
    // Children may be shared and may come before their parent once merged,
    // so each node is worked out once, from its children, depth first (the
    // paths are no longer than the longest word).
    constexpr std::uint32_t kUnknown = ~0u;
    std::vector<std::uint32_t> ahead(tree.size(), kUnknown);
    const auto of = [&](const auto& self, std::uint32_t n) -> std::uint32_t {
        if (ahead[n] == kUnknown) {
            const std::uint32_t followers = tree[n].mask & ((1u << 26) - 1);
            std::uint32_t letters = followers;
            std::uint32_t child = tree[n].child & kChildMask;
            for (std::uint32_t xs = followers; xs != 0; xs &= xs - 1) {
                letters |= self(self, child++);
            }
            ahead[n] = letters;
        }
        return ahead[n];
    };
    for (std::uint32_t n = 0; n < tree.size(); ++n) {
        of(of, n);
    }
    return ahead;
}

std::vector<Node> buildLetterSets(const std::vector<std::string_view>& words) {
    std::vector<std::string> sets;
    sets.reserve(words.size());
    for (const std::string_view word : words) {
        std::string set(word);
        std::sort(set.begin(), set.end());
        sets.push_back(std::move(set));
    }
    std::sort(sets.begin(), sets.end());
    sets.erase(std::unique(sets.begin(), sets.end()), sets.end());
    return build(std::vector<std::string_view>(sets.begin(), sets.end()));
}

std::uint64_t fingerprint(const std::array<std::string_view, 10>& bands) {
    std::uint64_t h = 0x6A09E667F3BCC908ull;
    const auto mix = [&h](std::uint64_t x) {
        h ^= x;
        h *= 0x9E3779B97F4A7C15ull;
        h ^= h >> 29;
    };
    for (std::size_t length = 2; length < bands.size(); ++length) {
        const std::string_view letters = bands[length];
        mix(length);
        mix(letters.size());
        std::size_t at = 0;
        for (; at + 8 <= letters.size(); at += 8) {
            std::uint64_t x = 0;
            std::memcpy(&x, letters.data() + at, 8);
            mix(x);
        }
        std::uint64_t tail = 0;
        if (at < letters.size()) {
            std::memcpy(&tail, letters.data() + at, letters.size() - at);
        }
        mix(tail);
    }
    return h;
}

} // namespace lettrix::lexicontree
