#include "engine/words/WordSearch.h"

#include <algorithm>
#include <cstddef>

namespace lettrix {
namespace {

constexpr int kAlphabet = 26;
// Below this many words a range is checked word by word rather than split further.
constexpr std::size_t kScanRange = 24;

int letterIndex(char c) {
    return c >= 'A' && c <= 'Z' ? c - 'A' : -1;
}

// The words of one length run together, each `length` letters, in A-Z order.
struct Band {
    std::string_view letters;
    std::size_t length = 0;

    std::size_t count() const { return length == 0 ? 0 : letters.size() / length; }
    std::string_view word(std::size_t i) const { return letters.substr(i * length, length); }
    char letterAt(std::size_t i, std::size_t position) const { return letters[i * length + position]; }

    // In [lo, hi), where the words share their first `position` letters and so
    // are sorted by the letter at `position`: the first word whose letter there
    // is not below `letter`, or (after) above it.
    std::size_t lowerBound(std::size_t lo, std::size_t hi, std::size_t position, char letter) const {
        while (lo < hi) {
            const std::size_t mid = lo + (hi - lo) / 2;
            if (letterAt(mid, position) < letter) {
                lo = mid + 1;
            } else {
                hi = mid;
            }
        }
        return lo;
    }
    std::size_t upperBound(std::size_t lo, std::size_t hi, std::size_t position, char letter) const {
        while (lo < hi) {
            const std::size_t mid = lo + (hi - lo) / 2;
            if (letterAt(mid, position) <= letter) {
                lo = mid + 1;
            } else {
                hi = mid;
            }
        }
        return lo;
    }
};

Band bandOf(const WordList& list, int length) {
    return {list.bandLetters(length), static_cast<std::size_t>(length)};
}

// Walks the sorted band like a tree of prefixes: only the groups of words whose
// next letter is still among the letters left are entered, so a whole group
// that needs a missing letter is skipped at once.
class FormableWords {
public:
    FormableWords(const Band& band, std::string_view letters, std::vector<std::string_view>& out)
        : m_band(band), m_out(out) {
        for (const char c : letters) {
            const int k = letterIndex(c);
            if (k >= 0) {
                ++m_left[static_cast<std::size_t>(k)];
            }
        }
    }

    void collect(std::size_t lo, std::size_t hi, std::size_t depth) {
        if (depth == m_band.length) {
            for (std::size_t i = lo; i < hi; ++i) {
                m_out.push_back(m_band.word(i));
            }
            return;
        }
        if (hi - lo <= kScanRange) {
            for (std::size_t i = lo; i < hi; ++i) {
                if (restFormable(m_band.word(i), depth)) {
                    m_out.push_back(m_band.word(i));
                }
            }
            return;
        }
        std::size_t at = lo;
        for (int k = 0; k < kAlphabet && at < hi; ++k) {
            int& left = m_left[static_cast<std::size_t>(k)];
            if (left == 0) {
                continue;
            }
            const char letter = static_cast<char>('A' + k);
            const std::size_t first = m_band.lowerBound(at, hi, depth, letter);
            const std::size_t end = m_band.upperBound(first, hi, depth, letter);
            if (first < end) {
                --left;
                collect(first, end, depth + 1);
                ++left;
            }
            at = end;
        }
    }

private:
    // Whether the letters left can give the word's letters from `from` on.
    bool restFormable(std::string_view word, std::size_t from) {
        std::size_t k = from;
        bool formable = true;
        for (; k < word.size(); ++k) {
            int& left = m_left[static_cast<std::size_t>(word[k] - 'A')];
            if (left == 0) {
                formable = false;
                break;
            }
            --left;
        }
        while (k > from) {
            --k;
            ++m_left[static_cast<std::size_t>(word[k] - 'A')];
        }
        return formable;
    }

    const Band& m_band;
    std::vector<std::string_view>& m_out;
    std::array<int, kAlphabet> m_left{};
};

} // namespace

std::string WordSearch::searchText(std::string_view utf8) {
    std::string text;
    text.reserve(utf8.size());
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            text += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        } else if ((byte & 0xC0) != 0x80) {
            // The first byte of a character of several bytes; the others are left out.
            text += '#';
        }
    }
    return text;
}

std::vector<std::string_view> WordSearch::hardLetterWords(char letter, int length) const {
    std::vector<std::string_view> words;
    if (length < WordList::kMinLength || length > WordList::kShortMaxLength) {
        return words;
    }
    const Band band = bandOf(m_list, length);
    if (band.count() > 0) {
        for (std::size_t i = 0; i < band.count(); ++i) {
            const std::string_view word = band.word(i);
            if (word.find(letter) != std::string_view::npos) {
                words.push_back(word);
            }
        }
        return words;
    }
    // The bands are unset after a failed load, yet the short words stay as
    // entries 1..shortWordCount(), by length: find the run of this length.
    const auto lengthOf = [this](int index) { return static_cast<int>(m_list.entry(index).size()); };
    int lo = 1;
    int hi = m_list.shortWordCount() + 1;
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (lengthOf(mid) < length) {
            lo = mid + 1;
        } else {
            hi = mid;
        }
    }
    for (int index = lo; index <= m_list.shortWordCount(); ++index) {
        const std::string_view word = m_list.entry(index);
        if (static_cast<int>(word.size()) != length) {
            break;
        }
        if (word.find(letter) != std::string_view::npos) {
            words.push_back(word);
        }
    }
    return words;
}

std::vector<std::string_view> WordSearch::wordsFromLetters(std::string_view letters, int length) const {
    std::vector<std::string_view> words;
    if (length < WordList::kMinLength || length > WordList::kMaxLength ||
        letters.size() < static_cast<std::size_t>(length)) {
        return words;
    }
    const Band band = bandOf(m_list, length);
    FormableWords search(band, letters, words);
    search.collect(0, band.count(), 0);
    return words;
}

WordSearch::WordsByLength WordSearch::allPossibleWords(std::string_view letters) const {
    WordsByLength found;
    const int n = static_cast<int>(letters.size());
    // Shorter words up to 8 letters, then the words as long as the letters.
    for (int length = WordList::kMinLength; length <= WordList::kMaxLength - 1 && length < n; ++length) {
        found[static_cast<std::size_t>(length)] = wordsFromLetters(letters, length);
    }
    if (n >= WordList::kMinLength && n <= WordList::kMaxLength) {
        found[static_cast<std::size_t>(n)] = wordsFromLetters(letters, n);
    }
    return found;
}

std::vector<std::string_view> WordSearch::wordsMatching(std::string_view pattern) const {
    std::vector<std::string_view> words;
    const int length = static_cast<int>(pattern.size());
    if (length < WordList::kMinLength || length > WordList::kMaxLength) {
        return words;
    }
    const Band band = bandOf(m_list, length);
    // The known letters at the start narrow the band to one run of words.
    std::size_t lo = 0;
    std::size_t hi = band.count();
    std::size_t depth = 0;
    for (; depth < pattern.size() && pattern[depth] != kAnyLetter && lo < hi; ++depth) {
        lo = band.lowerBound(lo, hi, depth, pattern[depth]);
        hi = band.upperBound(lo, hi, depth, pattern[depth]);
    }
    // Then only the positions of the other known letters are compared.
    std::array<std::size_t, WordList::kMaxLength> known{};
    std::size_t knownCount = 0;
    for (std::size_t k = depth; k < pattern.size(); ++k) {
        if (pattern[k] != kAnyLetter) {
            known[knownCount++] = k;
        }
    }
    if (knownCount == 0) {
        words.reserve(hi - lo);
    }
    for (std::size_t i = lo; i < hi; ++i) {
        const std::string_view word = band.word(i);
        std::size_t k = 0;
        while (k < knownCount && word[known[k]] == pattern[known[k]]) {
            ++k;
        }
        if (k == knownCount) {
            words.push_back(word);
        }
    }
    return words;
}

std::string WordSearch::patternOf(std::string_view typed) {
    std::string pattern(typed);
    std::replace(pattern.begin(), pattern.end(), '*', kAnyLetter);
    return pattern;
}

int WordSearch::starLimit(int patternLength) {
    // 3 to 9 characters; a 5-letter pattern keeps the limit of 4 letters.
    constexpr int kLimits[] = {2, 3, 3, 4, 5, 6, 7};
    if (patternLength < kMinPatternLength || patternLength > kMaxPatternLength) {
        return 0;
    }
    return kLimits[patternLength - kMinPatternLength];
}

} // namespace lettrix
