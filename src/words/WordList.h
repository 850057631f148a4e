#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace lettrix {

// The French word list against which every word on the board is checked.
// (First cut: membership only; the loader and the length bands come with the data.)
class WordList {
public:
    WordList() = default;
    // A list holding exactly these words (tests and tools).
    static WordList fromWords(const std::vector<std::string>& words);

    // Exact, case-sensitive membership: callers upper-case their input first.
    bool contains(std::string_view word) const;

private:
    std::unordered_set<std::string> m_words;
};

} // namespace lettrix
