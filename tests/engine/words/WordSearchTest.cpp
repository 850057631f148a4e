/*
 * Checks the word-search tools against plain reference scans: forming words from a rack of
 * letters, matching patterns with unknown letters, and listing short words that hold a given
 * letter. The reference functions in `described` walk a band in entry order, so each search result
 * must equal theirs in both content and order. A small hand-made list gives readable expected
 * values. The shipped list, loaded once per suite, is compared with the scans on fixed and random
 * racks and patterns. Lists that failed to load or that hold a word twice cover the edge cases.
 */
#include "engine/words/WordSearch.h"

#include "TemporaryFolder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace lettrix {
namespace {

const std::filesystem::path kRealFile = std::filesystem::path(LETTRIX_SOURCE_DATA_DIR) / "Odmdic.ret";

using Words = std::vector<std::string>;

// Copies each view into a string so results compare as plain strings with the expected lists.
Words strings(const std::vector<std::string_view>& views) {
    return Words(views.begin(), views.end());
}

// The scans the word tools are defined by, written plainly: every entry of a
// band (or of the short words) in index order, tested letter by letter.
namespace described {

// A word the letters can form: each letter of the word takes the first unused
// equal character of the letters, which is then marked used.
bool formable(std::string_view word, std::string work) {
    // work is a copy of the rack, so marking used letters with '*' leaves the caller's letters
    // alone; for rack TEST and word ETES, E takes index 1, T index 0, and the second E finds
    // nothing, so the word is refused.
    for (const char c : word) {
        const std::size_t at = work.find(c);
        if (at == std::string::npos) {
            return false;
        }
        work[at] = '*';
    }
    return true;
}

Words formableWords(const WordList& list, const std::string& letters, int length) {
    Words words;
    const WordLengthBand band = list.band(length);
    // The band.first != 0 test stops the loop for an unset band; without it, index 0 would be
    // visited once and its empty entry, formable from any rack, would be listed.
    for (int i = band.first; band.first != 0 && i <= band.last; ++i) {
        if (formable(list.entry(i), letters)) {
            words.emplace_back(list.entry(i));
        }
    }
    return words;
}

Words matchingWords(const WordList& list, const std::string& pattern) {
    Words words;
    const WordLengthBand band = list.band(static_cast<int>(pattern.size()));
    // Same guard as above: an unset band must give no words, not the empty entry 0.
    for (int i = band.first; band.first != 0 && i <= band.last; ++i) {
        const std::string_view word = list.entry(i);
        bool fits = true;
        for (std::size_t k = 0; k < pattern.size() && fits; ++k) {
            // '_' fits any letter; every other pattern character must equal the word's letter at
            // that place.
            fits = pattern[k] == '_' || pattern[k] == word[k];
        }
        if (fits) {
            words.emplace_back(word);
        }
    }
    return words;
}

Words hardLetterWords(const WordList& list, char letter, int length) {
    Words words;
    // Only entries 1 to shortWordCount are scanned, in index order, whatever the band state.
    for (int i = 1; i <= list.shortWordCount(); ++i) {
        const std::string_view word = list.entry(i);
        if (static_cast<int>(word.size()) == length && word.find(letter) != std::string_view::npos) {
            words.emplace_back(word);
        }
    }
    return words;
}

} // namespace described

// --- A small list -----------------------------------------------------------

const WordList& smallList() {
    // Built once on first use and shared by every test; it holds words of two to nine letters,
    // anagram pairs, doubled letters and words with J, K, Q, W, X, Y and Z for the hard-letter
    // tests.
    static const WordList list = WordList::fromWords({
        "ET",      "TE",     "ES",       "SE",       "TU",        "ETE",       "EST",     "SET",
        "TES",     "TET",    "ZOO",      "ZONA",     "ZAZA",      "NAZI",      "ANE",     "ANES",
        "SANE",    "SENAT",  "ETES",     "TESTE",    "ABATTRA",   "ABATTRE",   "EBATTRA", "EBATTRE",
        "ABOTTRE", "BATTRE", "RABATTRE", "ABATTRES", "ABSTINENT", "ATTENTION", "HACHE",   "HUJE",
        "JE",      "KAKI",   "WHIZ",     "YAK",      "QUOI",      "XYZ",
    });
    return list;
}

struct FormCase {
    const char* letters;
    int length;
    Words expected;
};

class WordsFromLettersTest : public ::testing::TestWithParam<FormCase> {};

TEST_P(WordsFromLettersTest, ListsTheWordsTheLettersCanForm) {
    const FormCase& c = GetParam();
    // Each case is checked twice: against the hand-written expectation and against the reference
    // scan on the same list.
    const Words found = strings(WordSearch(smallList()).wordsFromLetters(c.letters, c.length));
    EXPECT_EQ(found, c.expected);
    EXPECT_EQ(found, described::formableWords(smallList(), c.letters, c.length));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WordsFromLettersTest,
    ::testing::Values(
        // Two letters: the two-letter words made of them, in list order.
        FormCase{"ET", 2, {"ET", "TE"}}, FormCase{"TE", 2, {"ET", "TE"}},
        // Shorter words out of a longer set; the order of the letters does not matter.
        FormCase{"STE", 2, {"ES", "ET", "SE", "TE"}}, FormCase{"ETES", 3, {"EST", "ETE", "SET", "TES"}},
        // A letter the word uses twice must be there twice.
        FormCase{"ETS", 3, {"EST", "SET", "TES"}}, FormCase{"TTE", 3, {"TET"}}, FormCase{"TEST", 4, {}},
        FormCase{"ETTSE", 5, {"TESTE"}},
        // Same length: only real anagrams. ANOZ and AAZZ have equal sums of squared
        // character codes, yet ZAZA cannot be made from A, N, O, Z.
        FormCase{"ANOZ", 4, {"ZONA"}}, FormCase{"AZZA", 4, {"ZAZA"}},
        // Blanks not given a letter, stars and other characters match nothing.
        FormCase{"E?", 2, {}}, FormCase{"E?T", 2, {"ET", "TE"}}, FormCase{"E*#T", 2, {"ET", "TE"}},
        FormCase{"et", 2, {}},
        // Too few letters, or a length outside 2 to 9.
        FormCase{"E", 2, {}}, FormCase{"", 2, {}}, FormCase{"ETE", 1, {}}, FormCase{"ABATTRESS", 10, {}},
        // Nine letters.
        FormCase{"NOITATENT", 9, {"ATTENTION"}}, FormCase{"RTEABTRAS", 7, {"ABATTRE", "EBATTRA"}},
        FormCase{"RTEABTRAS", 8, {"ABATTRES", "RABATTRE"}}));

TEST(AllPossibleWordsTest, FillsEveryLengthUpToTheNumberOfLetters) {
    const WordSearch search(smallList());
    // The result is indexed by word length, from 0 up to at least 9; a four-letter rack fills
    // lengths 2 to 4 only.
    const WordSearch::WordsByLength found = search.allPossibleWords("SETE");
    EXPECT_EQ(strings(found[2]), (Words{"ES", "ET", "SE", "TE"}));
    EXPECT_EQ(strings(found[3]), (Words{"EST", "ETE", "SET", "TES"}));
    EXPECT_EQ(strings(found[4]), (Words{"ETES"}));
    for (std::size_t length : {0u, 1u, 5u, 6u, 7u, 8u, 9u}) {
        EXPECT_TRUE(found[length].empty()) << length;
    }
    // Two letters: only the two-letter list; fewer than two: nothing at all.
    const WordSearch::WordsByLength two = search.allPossibleWords("TE");
    EXPECT_EQ(strings(two[2]), (Words{"ET", "TE"}));
    EXPECT_TRUE(two[3].empty());
    // With a single letter every slot, whatever its length, stays empty.
    for (const auto& words : search.allPossibleWords("E")) {
        EXPECT_TRUE(words.empty());
    }
}

struct PatternCase {
    const char* pattern;
    Words expected;
};

class WordsMatchingTest : public ::testing::TestWithParam<PatternCase> {};

TEST_P(WordsMatchingTest, ListsTheWordsOfThePatternsLengthThatFitIt) {
    const PatternCase& c = GetParam();
    // The typed pattern goes through searchText and then patternOf, as user input does: "*b**tr*"
    // becomes "*B**TR*" and then "_B__TR_".
    const std::string pattern = WordSearch::patternOf(WordSearch::searchText(c.pattern));
    const Words found = strings(WordSearch(smallList()).wordsMatching(pattern));
    EXPECT_EQ(found, c.expected);
    EXPECT_EQ(found, described::matchingWords(smallList(), pattern));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WordsMatchingTest,
    ::testing::Values(PatternCase{"*B**TR*", {"ABATTRA", "ABATTRE", "ABOTTRE", "EBATTRA", "EBATTRE"}},
                      PatternCase{"*b**tr*", {"ABATTRA", "ABATTRE", "ABOTTRE", "EBATTRA", "EBATTRE"}},
                      PatternCase{"AB**TR*", {"ABATTRA", "ABATTRE", "ABOTTRE"}},
                      PatternCase{"***", {"ANE", "EST", "ETE", "SET", "TES", "TET", "XYZ", "YAK", "ZOO"}},
                      PatternCase{"Z**", {"ZOO"}}, PatternCase{"**O", {"ZOO"}}, PatternCase{"Z*_", {"ZOO"}},
                      // Known letters only: the word itself, when the list holds it.
                      PatternCase{"ZONA", {"ZONA"}}, PatternCase{"ZONE", {}},
                      // A digit, a blank or an accented letter fits no word.
                      PatternCase{"Z*1", {}}, PatternCase{"Z* ", {}}, PatternCase{"ÉTÉ", {}},
                      PatternCase{"*T*", {"ETE"}}, PatternCase{"**********", {}}));

TEST(HardLetterWordsTest, ListsTheShortWordsOfOneLengthHoldingTheLetter) {
    const WordSearch search(smallList());
    struct Case {
        char letter;
        int length;
        Words expected;
    };
    const Case cases[] = {
        {'Z', 3, {"XYZ", "ZOO"}},
        {'Z', 4, {"NAZI", "WHIZ", "ZAZA", "ZONA"}},
        {'J', 2, {"JE"}},
        {'H', 5, {"HACHE"}},
        {'Q', 2, {}},
        {'K', 4, {"KAKI"}},
        // Words of 6 letters and more are not short words.
        {'Z', 6, {}},
        {'Z', 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.letter) + std::to_string(c.length));
        // Also compared with the reference scan, so the results must come in entry order: XYZ
        // before ZOO.
        const Words found = strings(search.hardLetterWords(c.letter, c.length));
        EXPECT_EQ(found, c.expected);
        EXPECT_EQ(found, described::hardLetterWords(smallList(), c.letter, c.length));
    }
}

TEST(SearchTextTest, UpperCasesAsciiAndMakesEveryOtherCharacterOneNonLetter) {
    const std::pair<const char*, const char*> cases[] = {
        {"abc", "ABC"},       {"MoT", "MOT"}, {"é", "#"}, {"ÉtÉ", "#T#"},
        {"a?*_ 1", "A?*_ 1"}, {"ß€x", "##X"}, {"", ""},
    };
    // Each multi-byte character becomes one '#', so a pattern keeps its length in characters
    // ("ÉtÉ" gives three places); '?', '*', '_', blanks and digits pass through unchanged.
    for (const auto& [typed, text] : cases) {
        EXPECT_EQ(WordSearch::searchText(typed), text) << typed;
    }
    EXPECT_EQ(WordSearch::patternOf("*B_*"), "_B__");
}

TEST(StarLimitTest, FollowsThePatternLength) {
    const int limits[] = {0, 0, 0, 2, 3, 3, 4, 5, 6, 7, 0};
    // A pattern shorter than three or longer than nine places allows no star.
    for (int length = 0; length <= 10; ++length) {
        EXPECT_EQ(WordSearch::starLimit(length), limits[length]) << length;
    }
}

// --- The shipped list ---------------------------------------------------------

class ShippedListSearch : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_list = new WordList();
        ASSERT_TRUE(s_list->load(kRealFile).ok());
    }
    static void TearDownTestSuite() { delete s_list; }
    static WordList* s_list;
};
WordList* ShippedListSearch::s_list = nullptr;

TEST_F(ShippedListSearch, AllPossibleWordsGiveTheScansWordsForManyRacks) {
    const WordSearch search(*s_list);
    std::mt19937 random(7);
    // Letters drawn with the French tile frequencies, so that racks look like real ones.
    const std::string bag = "AAAAAAAAABBCCDDDEEEEEEEEEEEEEEEFFGGHHIIIIIIIIJKLLLLLMMMNNNNNNOOOOOOPPQRRRRRRSSSS"
                            "SSTTTTTTUUUUUUVVWXYZ";
    // Fixed racks first: a whole 8-letter word, one letter repeated, rare letters, a single
    // letter, two letters, and racks with a '?' or '#' that match nothing.
    std::vector<std::string> racks = {"ABATTRES", "ESARTIN", "EEEEEEE",  "ZYXWVKQ",
                                      "E",        "QI",      "AEINRST?", "AEIOULN#S"};
    for (int k = 0; k < 60; ++k) {
        std::string rack;
        // 2 plus a value from 0 to 7 gives racks of 2 to 9 letters, drawn with replacement from
        // the bag.
        const int size = 2 + static_cast<int>(random() % 8);
        for (int j = 0; j < size; ++j) {
            rack += bag[random() % bag.size()];
        }
        racks.push_back(rack);
    }
    std::size_t total = 0;
    for (const std::string& rack : racks) {
        SCOPED_TRACE(rack);
        const WordSearch::WordsByLength found = search.allPossibleWords(rack);
        for (int length = 2; length <= 9; ++length) {
            // No word can be longer than the rack, so the expectation is empty there without
            // scanning.
            const Words expected = length <= static_cast<int>(rack.size())
                                       ? described::formableWords(*s_list, rack, length)
                                       : Words{};
            ASSERT_EQ(strings(found[static_cast<std::size_t>(length)]), expected) << length;
            total += expected.size();
        }
    }
    EXPECT_GT(total, 1000u); // the racks do find words
}

TEST_F(ShippedListSearch, PatternsGiveTheScansWords) {
    const WordSearch search(*s_list);
    const Words found = strings(search.wordsMatching("_B__TR_"));
    for (const char* word : {"ABATTRA", "ABATTRE", "EBATTRA", "EBATTRE"}) {
        EXPECT_NE(std::find(found.begin(), found.end(), word), found.end()) << word;
    }
    std::mt19937 random(11);
    for (int k = 0; k < 200; ++k) {
        // A pattern cut from a real word, some of its letters made stars.
        const int length = 3 + static_cast<int>(random() % 7);
        const WordLengthBand band = s_list->band(length);
        std::string pattern(
            s_list->entry(band.first + static_cast<int>(random() % (band.last - band.first + 1))));
        for (char& c : pattern) {
            // Each letter is hidden with even chance, so patterns range from the whole word to all
            // blanks.
            if (random() % 2 == 0) {
                c = '_';
            }
        }
        SCOPED_TRACE(pattern);
        const Words matching = strings(search.wordsMatching(pattern));
        ASSERT_EQ(matching, described::matchingWords(*s_list, pattern));
        EXPECT_FALSE(matching.empty());
    }
    // Nine blanks fit every 9-letter word, so the count equals the band size.
    EXPECT_EQ(search.wordsMatching("_________").size(),
              static_cast<std::size_t>(s_list->band(9).last - s_list->band(9).first + 1));
}

TEST_F(ShippedListSearch, HardLetterWordsGiveTheScansWords) {
    const WordSearch search(*s_list);
    // Every hard letter at each short length from 2 to 5, compared in order with the reference
    // scan.
    for (const char letter : WordSearch::kHardLetters) {
        for (int length = 2; length <= 5; ++length) {
            ASSERT_EQ(strings(search.hardLetterWords(letter, length)),
                      described::hardLetterWords(*s_list, letter, length))
                << letter << length;
        }
    }
}

// --- Lists that are not whole -----------------------------------------------

class TemporaryFolder : public ::testing::Test {
protected:
    void SetUp() override { m_dir = tests::makeTemporaryFolder("lettrix-wordsearch"); }
    void TearDown() override { std::filesystem::remove_all(m_dir); }
    std::filesystem::path m_dir;
};

using FailedLoadSearch = TemporaryFolder;

TEST_F(FailedLoadSearch, UnsetBandsGiveNoWordButTheShortWordsStayListed) {
    WordList list;
    // The fresh folder holds no file, so the load fails as a missing file and marks the dictionary
    // unavailable.
    ASSERT_FALSE(list.load(m_dir / "Odmdic.ret").ok());
    ASSERT_TRUE(list.dictionaryUnavailable());
    const WordSearch search(list);
    for (int length = 2; length <= 9; ++length) {
        // Unset bands leave both band-based searches empty, even for racks and patterns that would
        // otherwise find words.
        EXPECT_TRUE(search.wordsFromLetters("ABCDEFGHI", length).empty()) << length;
        EXPECT_TRUE(search.wordsMatching(std::string(static_cast<std::size_t>(length), '_')).empty())
            << length;
    }
    // The short words are held in the program and stay.
    EXPECT_EQ(strings(search.hardLetterWords('Z', 3)), described::hardLetterWords(list, 'Z', 3));
    EXPECT_FALSE(search.hardLetterWords('Z', 3).empty());
}

using RepeatedWordSearch = TemporaryFolder;

TEST_F(RepeatedWordSearch, AWordTheListHoldsTwiceIsListedTwice) {
    // The shipped file with its second line made a copy of the first.
    std::ifstream in(kRealFile, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The shipped file has CR LF ends; firstEnd and secondEnd point just past the first and second
    // of them.
    const std::size_t firstEnd = bytes.find("\r\n") + 2;
    const std::size_t secondEnd = bytes.find("\r\n", firstEnd) + 2;
    const std::string first = bytes.substr(0, firstEnd - 2);
    // The second line is replaced by the first word, so the file keeps its line count and the two
    // equal words sit side by side.
    bytes.replace(firstEnd, secondEnd - firstEnd, first + "\r\n");
    std::ofstream(m_dir / "Odmdic.ret", std::ios::binary) << bytes;

    WordList list;
    // Equal neighbours load fine: only a word smaller than the one before it is an order fault.
    ASSERT_TRUE(list.load(m_dir / "Odmdic.ret").ok());
    // The file's first line is the first 6-letter word, so the copy is the band's second entry.
    ASSERT_EQ(list.entry(list.band(6).first), list.entry(list.band(6).first + 1));
    const WordSearch search(list);
    const Words formed = strings(search.wordsFromLetters(first, 6));
    // The search keeps the repeat and lists the word once per entry, as the scan does.
    EXPECT_EQ(std::count(formed.begin(), formed.end(), first), 2);
    EXPECT_EQ(formed, described::formableWords(list, first, 6));
    const Words matching = strings(search.wordsMatching(first));
    // Matching the word itself gives exactly its two copies, as no other 6-letter entry equals it.
    EXPECT_EQ(matching, (Words{first, first}));
}

} // namespace
} // namespace lettrix
