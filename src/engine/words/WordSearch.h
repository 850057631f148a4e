#pragma once

#include "engine/words/WordList.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace lettrix {

// The searches of the word tools over the loaded word list. Every search gives
// its words in word-list order (alphabetical within one length) and lists a word
// that the list holds twice twice, exactly as a walk over the entries in index
// order would; the work is done on the sorted bands, so a search only looks at
// the part of a band that can hold its words.
//
// The searched texts are given one byte per character, as searchText() makes
// them: the letters A-Z and anything else that can never be a letter of a word.
class WordSearch {
public:
    // Stands for any letter in a pattern: a typed "*" becomes this.
    static constexpr char kAnyLetter = '_';
    // The lengths the pattern search accepts.
    static constexpr int kMinPatternLength = 3;
    static constexpr int kMaxPatternLength = 9;
    // The words of each length 2..9, index = length (0 and 1 stay empty).
    using WordsByLength = std::array<std::vector<std::string_view>, WordList::kMaxLength + 1>;

    explicit WordSearch(const WordList& list) : m_list(list) {}

    // A typed text as the searches compare it, one byte per character: ASCII
    // letters in upper case, other ASCII characters as they are, and every other
    // character (an accented letter...) as '#', which no word holds.
    static std::string searchText(std::string_view utf8);

    // The "hard" letters the short-word listing offers.
    static constexpr std::string_view kHardLetters = "HJKQWXYZ";
    // The words held in the program (entries 1..shortWordCount(), 2 to 5 letters)
    // that have exactly `length` letters and contain `letter` anywhere. Works
    // also after a failed load, when those words stay but the bands are unset.
    std::vector<std::string_view> hardLetterWords(char letter, int length) const;

    // The words of `length` letters (2..9) that can be formed from `letters`:
    // each letter of the word takes one character of `letters`, so a letter used
    // twice must be there twice. Characters other than A-Z (a blank not yet given
    // a letter, '#') match nothing. Empty when that band is unset (failed load).
    std::vector<std::string_view> wordsFromLetters(std::string_view letters, int length) const;

    // "All possible words": for every length from 2 to the number of characters
    // (at most 9), the words that the letters can form.
    WordsByLength allPossibleWords(std::string_view letters) const;

    // The words with as many letters as the pattern (2..9) whose letter at every
    // position equals the pattern's, kAnyLetter matching any letter. Empty when
    // that band is unset.
    std::vector<std::string_view> wordsMatching(std::string_view pattern) const;

    // The pattern search: the pattern as typed (one byte per character, as
    // searchText() gives it) with each "*" made kAnyLetter.
    static std::string patternOf(std::string_view typed);
    // The largest number of "*" a pattern of this length may hold (3 to 9
    // characters); 0 for any other length.
    static int starLimit(int patternLength);

private:
    const WordList& m_list;
};

} // namespace lettrix
