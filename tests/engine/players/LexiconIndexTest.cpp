#include "engine/players/LexiconIndex.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace lettrix {
namespace {

const std::filesystem::path kRealFile = std::filesystem::path(LETTRIX_SOURCE_DATA_DIR) / "Odmdic.ret";

TEST(LexiconIndex, HoldsExactlyTheWordsOfASmallList) {
    const WordList words = WordList::fromWords({"MOT", "MOTS", "MOTTE", "SE", "ZOO", "AA", "MOT"});
    const LexiconIndex index(words);
    EXPECT_EQ(index.wordCount(), 6u);
    for (const char* w : {"MOT", "MOTS", "MOTTE", "SE", "ZOO", "AA"}) {
        EXPECT_TRUE(index.contains(w)) << w;
    }
    // Prefixes, extensions, other cases and lengths are not words.
    for (const char* w : {"", "M", "MO", "MOTT", "MOTTES", "S", "ZO", "mot", "AAA", "É"}) {
        EXPECT_FALSE(index.contains(w)) << w;
    }
    LexiconIndex::Node node = LexiconIndex::kRoot;
    ASSERT_TRUE(index.walk(node, "MOT"));
    EXPECT_TRUE(index.isWord(node));
    EXPECT_EQ(index.followers(node), (1u << ('S' - 'A')) | (1u << ('T' - 'A')));
}

TEST(LexiconIndex, AnEmptyListGivesAnIndexOfNoWord) {
    const LexiconIndex index{WordList{}};
    EXPECT_EQ(index.wordCount(), 0u);
    EXPECT_EQ(index.followers(LexiconIndex::kRoot), 0u);
    EXPECT_FALSE(index.contains("MOT"));
    const LexiconIndex none;
    EXPECT_FALSE(none.contains("MOT"));
}

// The index built from the shipped list answers every lookup as the list does:
// every entry, and made-up strings of every length around the list's own.
TEST(LexiconIndex, AnswersLikeTheShippedList) {
    WordList words;
    ASSERT_TRUE(words.load(kRealFile).ok());
    const LexiconIndex index(words);
    for (int i = 1; i <= words.wordCount(); ++i) {
        ASSERT_TRUE(index.contains(words.entry(i))) << words.entry(i);
    }
    std::mt19937 random(12);
    std::uniform_int_distribution<int> length(0, 11);
    std::uniform_int_distribution<int> letter(0, 25);
    std::uniform_int_distribution<int> pick(1, words.wordCount());
    for (int k = 0; k < 20000; ++k) {
        std::string s;
        if (k % 2 == 0) {
            // A real word changed at one letter, or cut, or made longer.
            s = std::string(words.entry(pick(random)));
            s[static_cast<std::size_t>(letter(random)) % s.size()] = static_cast<char>('A' + letter(random));
            if (k % 6 == 0) {
                s.pop_back();
            } else if (k % 6 == 2) {
                s += 'S';
            }
        } else {
            s.assign(static_cast<std::size_t>(length(random)), 'A');
            for (char& c : s) {
                c = static_cast<char>('A' + letter(random) % 6 * 4); // A, E, I, M, Q, U: many real prefixes
            }
        }
        ASSERT_EQ(index.contains(s), words.contains(s)) << s;
    }
    EXPECT_LT(index.memoryBytes(), 40u * 1024 * 1024);
}

// After a failed load the list still answers for its short words; so does the index.
TEST(LexiconIndex, FollowsAListWhoseFileIsMissing) {
    WordList words;
    ASSERT_FALSE(words.load(std::filesystem::path(LETTRIX_TEST_DATA_DIR) / "no-such-file.ret").ok());
    const LexiconIndex index(words);
    EXPECT_EQ(index.wordCount(), static_cast<std::size_t>(words.shortWordCount()));
    EXPECT_TRUE(index.contains(words.entry(1)));
    EXPECT_FALSE(index.contains("ABRICOTS"));
}

} // namespace
} // namespace lettrix
