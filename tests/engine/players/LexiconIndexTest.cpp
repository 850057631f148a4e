#include "engine/players/LexiconIndex.h"

#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <unistd.h>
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

// Prefixes followed by exactly the same endings share one node; one ending
// more or less keeps them apart.
TEST(LexiconIndex, PrefixesWithTheSameEndingsShareANode) {
    const LexiconIndex index(
        WordList::fromWords({"DEVIN", "DEVINS", "MATIN", "MATINS", "VOISIN", "VOISINS", "VOISINE"}));
    const auto nodeOf = [&](std::string_view prefix) {
        LexiconIndex::Node node = LexiconIndex::kRoot;
        EXPECT_TRUE(index.walk(node, prefix)) << prefix;
        return node;
    };
    EXPECT_EQ(nodeOf("DEVI"), nodeOf("MATI"));
    EXPECT_EQ(nodeOf("DEVIN"), nodeOf("MATIN"));
    EXPECT_NE(nodeOf("VOISIN"), nodeOf("DEVIN")); // VOISINE
    EXPECT_EQ(index.lengthsAhead(nodeOf("VOISIN")), 0b11u);
    for (const char* w : {"DEVIN", "MATINS", "VOISINE"}) {
        EXPECT_TRUE(index.contains(w)) << w;
    }
    for (const char* w : {"DEVINE", "MATINE", "DEVI", "MATI"}) {
        EXPECT_FALSE(index.contains(w)) << w;
    }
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

// From each node, the lengths of the words that go on from it and the letters
// of their endings; the letter-set tree holds each word's letters in A-Z order.
TEST(LexiconIndex, KnowsWhatLiesAheadAndTheLetterSets) {
    const WordList words = WordList::fromWords({"MOT", "MOTS", "MOTTE", "TOME", "ZOO", "ZOOLOGIES"});
    const LexiconIndex index(words);
    struct Case {
        const char* prefix;
        std::uint32_t lengths;
        const char* ahead;
    };
    const auto letters = [](std::string_view word) {
        std::uint32_t mask = 0;
        for (char c : word) {
            mask |= 1u << (c - 'A');
        }
        return mask;
    };
    for (const Case& c :
         {Case{"", 0b1000111000u, "EGILMOSTZ"}, Case{"M", 0b11100u, "EOST"}, Case{"MOT", 0b111u, "EST"},
          Case{"MOTT", 0b10u, "E"}, Case{"MOTTE", 0b1u, ""}, Case{"T", 0b1000u, "EMO"},
          Case{"ZO", 0b10000010u, "EGILOS"}, Case{"ZOOLOG", 0b1000u, "EIS"}}) {
        LexiconIndex::Node node = LexiconIndex::kRoot;
        ASSERT_TRUE(index.walk(node, c.prefix)) << c.prefix;
        EXPECT_EQ(index.lengthsAhead(node), c.lengths) << c.prefix;
        EXPECT_EQ(index.lettersAhead(node), letters(c.ahead)) << c.prefix;
    }
    const LexiconIndex::Tree& sets = index.letterSets();
    struct SetCase {
        const char* letters;
        bool path;
        bool whole;
    };
    // MOT, MOST, EMOTT, EMOT, OOZ, EGILOOOSZ
    for (const SetCase& c :
         {SetCase{"MOT", true, true}, SetCase{"MOST", true, true}, SetCase{"EMOT", true, true},
          SetCase{"EMOTT", true, true}, SetCase{"EMO", true, false}, SetCase{"OOZ", true, true},
          SetCase{"EGILOOOSZ", true, true}, SetCase{"TOM", false, false}, SetCase{"MOTS", false, false},
          SetCase{"OZ", false, false}}) {
        LexiconIndex::Node node = LexiconIndex::kRoot;
        bool path = true;
        for (const char* p = c.letters; *p != 0 && path; ++p) {
            path = (sets.followers(node) >> (*p - 'A')) & 1u;
            if (path) {
                node = sets.next(node, *p - 'A');
            }
        }
        EXPECT_EQ(path, c.path) << c.letters;
        EXPECT_EQ(path && sets.isWord(node), c.whole) << c.letters;
    }
}

// The tables of two- and three-letter words around an empty square say the
// same as the tree, for every letter in every place, in the shipped index and
// in one built from a small list.
TEST(LexiconIndex, ShortWordTablesAgreeWithTheTree) {
    struct Case {
        LexiconIndex index;
        int threeLetterWords; // at least
    };
    const Case cases[] = {{LexiconIndex(WordList::fromWords({"AS", "SA", "ZOO", "ZUT", "OUT", "BAS"})), 4},
                          {LexiconIndex::shipped(), 500}};
    for (const Case& c : cases) {
        const LexiconIndex::ShortWords& w = c.index.shortWords();
        const auto is = [&](std::string word) { return c.index.contains(word) ? 1u : 0u; };
        int threeLetterWords = 0;
        for (char x = 'A'; x <= 'Z'; ++x) {
            const auto ux = static_cast<std::size_t>(x - 'A');
            for (char t = 'A'; t <= 'Z'; ++t) {
                const int bit = t - 'A';
                ASSERT_EQ((w.after[ux] >> bit) & 1u, is({t, x})) << t << x;
                ASSERT_EQ((w.before[ux] >> bit) & 1u, is({x, t})) << x << t;
                for (char y = 'A'; y <= 'Z'; ++y) {
                    const auto uy = static_cast<std::size_t>(y - 'A');
                    threeLetterWords += static_cast<int>(is({t, x, y}));
                    ASSERT_EQ((w.afterTwo[ux][uy] >> bit) & 1u, is({t, x, y})) << t << x << y;
                    ASSERT_EQ((w.between[ux][uy] >> bit) & 1u, is({x, t, y})) << x << t << y;
                    ASSERT_EQ((w.beforeTwo[ux][uy] >> bit) & 1u, is({x, y, t})) << x << y << t;
                }
            }
        }
        EXPECT_GE(threeLetterWords, c.threeLetterWords);
    }
}

// The index written into the program at build time is the one the loaded
// shipped list would give, node for node; a list that differs in one word, or
// a failed load, gets an index built from the list itself.
TEST(LexiconIndex, TheShippedIndexIsUsedOnlyForTheShippedList) {
    WordList words;
    ASSERT_TRUE(words.load(kRealFile).ok());
    const LexiconIndex ready = LexiconIndex::ofList(words);
    ASSERT_TRUE(ready.isShipped());
    const LexiconIndex built(words);
    EXPECT_FALSE(built.isShipped());
    EXPECT_EQ(ready.wordCount(), built.wordCount());
    const auto same = [](const LexiconIndex::Tree& a, const LexiconIndex::Tree& b) {
        return a.nodeCount() == b.nodeCount() &&
               std::memcmp(a.nodes().data(), b.nodes().data(), a.nodes().size_bytes()) == 0;
    };
    EXPECT_TRUE(same(ready.words(), built.words()));
    EXPECT_TRUE(same(ready.letterSets(), built.letterSets()));
    for (LexiconIndex::Node node = 0; node < built.nodeCount(); ++node) {
        ASSERT_EQ(ready.lettersAhead(node), built.lettersAhead(node)) << node;
    }

    // The last word of 9 letters made the last word there can be.
    std::ifstream in(kRealFile, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t last = text.rfind("\r\n", text.size() - 3) + 2;
    ASSERT_NE(text.substr(last, 9), "ZZZZZZZZZ");
    text.replace(last, 9, "ZZZZZZZZZ");
    const std::filesystem::path other = std::filesystem::path(::testing::TempDir()) /
                                        ("lexicon-other-" + std::to_string(::getpid()) + ".ret");
    std::ofstream(other, std::ios::binary) << text;
    WordList changed;
    ASSERT_TRUE(changed.load(other).ok());
    std::filesystem::remove(other);
    const LexiconIndex own = LexiconIndex::ofList(changed);
    EXPECT_FALSE(own.isShipped());
    EXPECT_TRUE(own.contains("ZZZZZZZZZ"));
    EXPECT_FALSE(ready.contains("ZZZZZZZZZ"));
    EXPECT_NE(LexiconIndex::fingerprintOf(changed), LexiconIndex::shippedFingerprint());

    WordList failed;
    ASSERT_FALSE(failed.load(std::filesystem::path(LETTRIX_TEST_DATA_DIR) / "no-such-file.ret").ok());
    const LexiconIndex shortOnly = LexiconIndex::ofList(failed);
    EXPECT_FALSE(shortOnly.isShipped());
    EXPECT_EQ(shortOnly.wordCount(), static_cast<std::size_t>(failed.shortWordCount()));
}

// Every part of a program that asks for the index of its list gets the same
// nodes: one index per program, for the shipped list and for another one alike.
TEST(LexiconIndex, TheIndexOfOneListIsMadeOnce) {
    WordList shippedList;
    ASSERT_TRUE(shippedList.load(kRealFile).ok());
    // A word of every length, as the check number wants of a list.
    const WordList other =
        WordList::fromWords({"ES", "EMS", "MERS", "AIMER", "AIMERA", "AIMERAS", "AIMERAIS", "AIMERIONS"});
    const LexiconIndex first = LexiconIndex::ofList(shippedList);
    const LexiconIndex again = LexiconIndex::ofList(shippedList);
    EXPECT_TRUE(again.isShipped());
    EXPECT_EQ(first.words().nodes().data(), again.words().nodes().data());

    const LexiconIndex own = LexiconIndex::ofList(other);
    const LexiconIndex ownAgain = LexiconIndex::ofList(other);
    EXPECT_FALSE(own.isShipped());
    EXPECT_EQ(own.words().nodes().data(), ownAgain.words().nodes().data());
    EXPECT_TRUE(own.contains("EMS"));
    EXPECT_FALSE(own.contains("MARE"));
    // The shipped list asked for again after another one still gets its own.
    EXPECT_TRUE(LexiconIndex::ofList(shippedList).isShipped());
}

} // namespace
} // namespace lettrix
