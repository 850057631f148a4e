#include "engine/players/MoveGenerator.h"

#include "GeneratorHarness.h"
#include "engine/game/LaidBoard.h"

#include <gtest/gtest.h>
#include <set>

namespace lettrix {
namespace {

using testing::bruteForce;
using testing::CountingTable;
using testing::keyOf;
using testing::PlacementKey;
using testing::playRandomGame;
using testing::Position;

// The shipped list and its index, loaded once.
const WordList& shippedWords() {
    static const WordList* words = [] {
        auto* list = new WordList();
        if (!list->load(std::filesystem::path(LETTRIX_SOURCE_DATA_DIR) / "Odmdic.ret").ok()) {
            throw std::runtime_error("the shipped word list does not load");
        }
        return list;
    }();
    return *words;
}

const LexiconIndex& shippedIndex() {
    static const LexiconIndex* index = new LexiconIndex(shippedWords());
    return *index;
}

std::string describe(const Placement& p) {
    std::string s = std::to_string(p.points) + " " + p.shownWord() + " " + p.position() + " [";
    for (const PlacedTile& t : p.tiles) {
        s += " " + std::to_string(t.square) + (t.blank ? static_cast<char>(t.letter - 'A' + 'a') : t.letter);
    }
    return s + " ]";
}

std::string describe(const PlacementKey& key) {
    std::string s;
    for (const PlacedTile& t : key) {
        s += " " + std::to_string(t.square) + (t.blank ? static_cast<char>(t.letter - 'A' + 'a') : t.letter);
    }
    return s;
}

// Each placement is fed to the game's own count, which must accept it, find all
// its words in the list and give the same points. A placement worth 0 (a word
// made of blanks only) is the one case an older count may still refuse as
// "nothing counted"; it is then skipped. Also checks that no placement comes
// twice and that the list is sorted best first.
void expectCountAgrees(const BoardLetters& board, const std::vector<Placement>& placements,
                       const WordList& words, int bonus = 50) {
    CountingTable counting(board, words, bonus);
    std::set<PlacementKey> seen;
    for (std::size_t i = 0; i < placements.size(); ++i) {
        const Placement& p = placements[i];
        SCOPED_TRACE(describe(p));
        ASSERT_TRUE(seen.insert(keyOf(p.tiles)).second) << "placement listed twice";
        if (i > 0) {
            ASSERT_TRUE(betterPlacement(placements[i - 1], p)) << "not sorted";
        }
        const MoveCount c = counting.count(p.tiles);
        ASSERT_TRUE(c.accepted()) << static_cast<int>(c.refusal);
        ASSERT_TRUE(c.missingWords.empty()) << c.missingWords.front();
        ASSERT_TRUE(counting.state.game.longWord.empty());
        ASSERT_EQ(c.total(), p.points);
        if (p.tiles.size() == 1) {
            EXPECT_EQ(c.mainWord, p.word); // the count names the same word
        } else {
            EXPECT_EQ(p.across ? c.rowStrings[static_cast<std::size_t>(squareRow(p.firstSquare) - 1)]
                               : c.columnStrings[static_cast<std::size_t>(squareColumn(p.firstSquare) - 1)],
                      p.word);
        }
    }
}

// The generator finds exactly what the brute-force search finds, with the same points.
void expectSameAsBruteForce(const BoardLetters& board, const std::string& rack, const WordList& words,
                            const LexiconIndex& index) {
    const std::vector<Placement> generated = MoveGenerator(index).all(board, rack);
    CountingTable counting(board, words);
    const std::map<PlacementKey, int> expected = bruteForce(counting, board, rack);
    std::map<PlacementKey, int> got;
    for (const Placement& p : generated) {
        got[keyOf(p.tiles)] = p.points;
    }
    for (const auto& [key, points] : expected) {
        const auto it = got.find(key);
        EXPECT_TRUE(it != got.end()) << "missed:" << describe(key) << " worth " << points;
        if (it != got.end()) {
            EXPECT_EQ(it->second, points) << describe(key);
        }
    }
    for (const auto& [key, points] : got) {
        EXPECT_TRUE(expected.count(key) == 1) << "not a placement:" << describe(key);
    }
    if (!expected.empty() && !generated.empty()) {
        int bestExpected = 0;
        for (const auto& entry : expected) {
            bestExpected = std::max(bestExpected, entry.second);
        }
        EXPECT_EQ(generated.front().points, bestExpected);
    }
}

BoardLetters boardOf(std::initializer_list<std::pair<std::string, int>> across,
                     std::initializer_list<std::pair<std::string, int>> down = {}) {
    BoardLetters board;
    for (const auto& [word, first] : across) {
        for (std::size_t i = 0; i < word.size(); ++i) {
            board.put(first + static_cast<int>(i), word[i], letterValue(word[i]));
        }
    }
    for (const auto& [word, first] : down) {
        for (std::size_t i = 0; i < word.size(); ++i) {
            board.put(first + static_cast<int>(i) * kBoardSize, word[i], letterValue(word[i]));
        }
    }
    return board;
}

// ---------------------------------------------------------------------------
// Known positions

TEST(MoveGenerator, FirstMoveCoversTheCentreAndIsWrittenInFrenchNotation) {
    const WordList words = WordList::fromWords({"MOT", "TOM", "MOTS"});
    const LexiconIndex index(words);
    const std::vector<Placement> all = MoveGenerator(index).all(BoardLetters{}, "OTM");
    ASSERT_FALSE(all.empty());
    for (const Placement& p : all) {
        bool centre = false;
        for (const PlacedTile& t : p.tiles) {
            centre = centre || t.square == kCentreSquare;
        }
        EXPECT_TRUE(centre) << describe(p);
    }
    // MOT across from square 112 (row H, column 7): (2 + 1 + 1) doubled by the centre.
    const auto it = std::find_if(all.begin(), all.end(), [](const Placement& p) {
        return p.word == "MOT" && p.across && p.firstSquare == 112;
    });
    ASSERT_NE(it, all.end());
    EXPECT_EQ(it->points, 8);
    EXPECT_EQ(it->position(), "H7");
    EXPECT_EQ(it->shownWord(), "MOT");
    // Three squares of a row or a column through the centre: 3 across + 3 down for each word.
    EXPECT_EQ(all.size(), 12u);
    expectCountAgrees(BoardLetters{}, all, words);
}

TEST(MoveGenerator, KnownSecondMoveAndDownNotation) {
    const WordList words = WordList::fromWords({"MOT", "MOTS", "SE"});
    const LexiconIndex index(words);
    const BoardLetters board = boardOf({{"MOT", 112}});
    const std::vector<Placement> all = MoveGenerator(index).all(board, "ES");
    const auto it = std::find_if(all.begin(), all.end(), [](const Placement& p) { return p.word == "SE"; });
    ASSERT_NE(it, all.end());
    // S on 115 makes MOTS (5), S and E down column 10 make SE (2).
    EXPECT_EQ(it->points, 7);
    EXPECT_FALSE(it->across);
    EXPECT_EQ(it->position(), "10H");
    EXPECT_EQ(it->tiles, (std::vector<PlacedTile>{{115, 'S', false}, {130, 'E', false}}));
    expectCountAgrees(board, all, words);
    expectSameAsBruteForce(board, "ES", words, index);
}

TEST(MoveGenerator, EachLetterOfABlankIsAPlacementOfItsOwn) {
    const WordList words = WordList::fromWords({"AS", "AU", "KA", "TA", "SA"});
    const LexiconIndex index(words);
    const BoardLetters board = boardOf({{"A", 113}});
    const std::vector<Placement> all = MoveGenerator(index).all(board, "?");
    std::set<std::string> shown;
    for (const Placement& p : all) {
        ASSERT_EQ(p.tiles.size(), 1u);
        EXPECT_TRUE(p.tiles[0].blank);
        EXPECT_EQ(p.points, 1) << describe(p); // the A alone: a blank is worth 0
        shown.insert(p.shownWord() + " " + p.position());
    }
    // Right of and below the A (the word starts on the A), left of and above it.
    EXPECT_EQ(shown, (std::set<std::string>{"As H8", "Au H8", "As 8H", "Au 8H", "kA H7", "sA H7", "tA H7",
                                            "kA 8G", "sA 8G", "tA 8G"}));
    EXPECT_EQ(all.size(), 10u); // 5 words, each either across or down
    expectCountAgrees(board, all, words);
}

TEST(MoveGenerator, AWordOfBlanksOnlyIsWorthNothingButIsAPlacement) {
    const WordList words = WordList::fromWords({"AS"});
    const LexiconIndex index(words);
    BoardLetters board;
    board.put(113, 'A', 0); // a blank given the letter A
    const std::vector<Placement> all = MoveGenerator(index).all(board, "?");
    ASSERT_EQ(all.size(), 2u); // AS across and down
    for (const Placement& p : all) {
        EXPECT_EQ(p.points, 0);
        EXPECT_EQ(p.shownWord(), "As");
    }
    expectCountAgrees(board, all, words);
}

// A blank that stands for a letter the rack also holds a tile of goes where it
// costs least: on the square without a letter premium, and on the later square
// when both cost the same (the order of placements puts "SOs" before "sOS").
struct BlankSquareCase {
    const char* word;
    const char* rack;
    const char* shown;
    const char* position;
    int points;
};

class BlankSquare : public ::testing::TestWithParam<BlankSquareCase> {};

TEST_P(BlankSquare, TheBestPutsTheBlankWhereItCostsLeast) {
    const BlankSquareCase& c = GetParam();
    const WordList words = WordList::fromWords({c.word});
    const LexiconIndex index(words);
    const MoveGenerator generator(index);
    const auto best = generator.best(BoardLetters{}, c.rack);
    ASSERT_TRUE(best.has_value());
    EXPECT_EQ(best->shownWord(), c.shown);
    EXPECT_EQ(best->position(), c.position);
    EXPECT_EQ(best->points, c.points);
    const std::vector<Placement> all = generator.all(BoardLetters{}, c.rack);
    EXPECT_EQ(*best, all.front());
    EXPECT_EQ(generator.top(BoardLetters{}, c.rack, 3), std::vector<Placement>(all.begin(), all.begin() + 3));
}

INSTANTIATE_TEST_SUITE_P(Racks, BlankSquare,
                         ::testing::Values(
                             // From H8 the second Z lies on L8, a double letter: the real Z goes there
                             // (1 + 1 + 0 + 1 + 20, doubled by the centre).
                             BlankSquareCase{"SOZOZ", "SOOZ?", "SOzOZ", "H8", 46},
                             // No premium but the centre's: the blank takes the last S.
                             BlankSquareCase{"SOS", "SO?", "SOs", "H6", 4}));

TEST(MoveGenerator, SevenTilesEarnTheBonusOfTheOptions) {
    const WordList words = WordList::fromWords({"ABRICOT", "ABRICOTS"});
    const LexiconIndex index(words);
    const MoveGenerator generator(index);
    const auto first = generator.best(BoardLetters{}, "TOCIRBA", {50});
    const auto none = generator.best(BoardLetters{}, "TOCIRBA", {0});
    ASSERT_TRUE(first && none);
    EXPECT_EQ(first->points - none->points, 50);
    expectCountAgrees(BoardLetters{}, generator.all(BoardLetters{}, "TOCIRBA", {35}), words, 35);
    // Seven tiles and a fixed S make an eight-letter word with the bonus.
    const BoardLetters board = boardOf({{"S", 113}});
    const auto eight = generator.all(board, "TOCIRBA", {50});
    ASSERT_FALSE(eight.empty());
    EXPECT_EQ(eight.front().word, "ABRICOTS");
    expectCountAgrees(board, eight, words);
}

// The best placement counts on the bonus only where the whole rack with the
// fixed letters it would take in makes a word: through one or two fixed
// letters, with and without blanks, the seven-tile word is still found first.
TEST(MoveGenerator, TheBestFindsSevenTileWordsThroughFixedLetters) {
    const WordList words = WordList::fromWords({"ABRICOT", "ABRICOTS", "ABRICOTES", "ES", "TE", "RE"});
    const LexiconIndex index(words);
    const MoveGenerator generator(index);
    const BoardLetters oneLetter = boardOf({{"S", 113}});
    const BoardLetters twoLetters = boardOf({{"ES", 113}});
    for (const BoardLetters& board : {oneLetter, twoLetters}) {
        for (const char* rack : {"TOCIRBA", "TOC?RBA", "?OCIR?A", "TOCIRBE"}) {
            SCOPED_TRACE(rack);
            const std::vector<Placement> all = generator.all(board, rack, {50});
            const auto best = generator.best(board, rack, {50});
            ASSERT_EQ(best.has_value(), !all.empty());
            if (best) {
                EXPECT_EQ(*best, all.front());
            }
            EXPECT_EQ(generator.top(board, rack, 5, {50}),
                      std::vector<Placement>(all.begin(),
                                             all.begin() + std::min<std::ptrdiff_t>(5, std::ssize(all))));
        }
    }
    // Across through both letters, or down through the S: seven tiles either way.
    const auto seven = generator.best(twoLetters, "TOCIRBA", {50});
    ASSERT_TRUE(seven.has_value());
    EXPECT_EQ(seven->tiles.size(), 7u);
    const std::vector<Placement> all = generator.all(twoLetters, "TOCIRBA", {50});
    EXPECT_TRUE(
        std::any_of(all.begin(), all.end(), [](const Placement& p) { return p.word == "ABRICOTES"; }));
}

TEST(MoveGenerator, AFullBoardOrAnEmptyRackHasNoPlacement) {
    const MoveGenerator generator(shippedIndex());
    BoardLetters full;
    for (int n = 1; n <= kSquareCount; ++n) {
        full.put(n, 'E', 1);
    }
    EXPECT_TRUE(generator.all(full, "AEIRST?").empty());
    EXPECT_FALSE(generator.best(full, "AEIRST?").has_value());
    // A tile without a letter (a blank given none) blocks its square.
    BoardLetters odd;
    odd.put(113, '?', 0);
    EXPECT_TRUE(generator.all(odd, "ES").empty());
    odd.put(114, 'S', 1);
    for (const Placement& p : generator.all(odd, "AE")) {
        EXPECT_NE(p.firstSquare, 113) << describe(p);
    }
    EXPECT_TRUE(generator.all(BoardLetters{}, "").empty());
    EXPECT_TRUE(generator.all(BoardLetters{}, "Q").empty());
}

TEST(MoveGenerator, TopAndBestAreTheHeadOfTheWholeList) {
    const MoveGenerator generator(shippedIndex());
    const Position position = playRandomGame(generator, 5, 8, 7);
    const std::vector<Placement> all = generator.all(position.board, position.rack);
    ASSERT_GT(all.size(), 20u);
    const std::vector<Placement> top = generator.top(position.board, position.rack, 20);
    EXPECT_EQ(top, std::vector<Placement>(all.begin(), all.begin() + 20));
    for (const std::size_t n :
         {std::size_t{0}, std::size_t{1}, std::size_t{3}, all.size(), all.size() + 5, std::size_t{5000}}) {
        const std::vector<Placement> head = generator.top(position.board, position.rack, n);
        EXPECT_EQ(head, std::vector<Placement>(
                            all.begin(), all.begin() + static_cast<std::ptrdiff_t>(std::min(n, all.size()))))
            << n;
    }
    EXPECT_EQ(generator.best(position.board, position.rack), all.front());
    EXPECT_EQ(generator.count(position.board, position.rack), all.size());
    // Lower case reads as upper case.
    std::string lower = position.rack;
    for (char& c : lower) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    EXPECT_EQ(generator.top(position.board, lower, 20), top);
}

// The best and the twenty best skip the runs of squares and the anchors that
// cannot beat what they hold; on many seeded games they are still the head of
// the whole list.
TEST(MoveGenerator, BestAndTopAreTheHeadOfTheWholeListOnManyGames) {
    const MoveGenerator generator(shippedIndex());
    for (unsigned seed = 100; seed < 120; ++seed) {
        Position position = playRandomGame(generator, seed, static_cast<int>(seed % 20), 7);
        position.rack = position.rack.substr(0, 7 - seed % 3) + std::string(seed % 3, '?');
        SCOPED_TRACE("seed " + std::to_string(seed) + " rack " + position.rack);
        const GeneratorOptions options{seed % 2 == 0 ? 50 : 0};
        const std::vector<Placement> all = generator.all(position.board, position.rack, options);
        const std::size_t head = std::min<std::size_t>(20, all.size());
        EXPECT_EQ(generator.top(position.board, position.rack, 20, options),
                  std::vector<Placement>(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(head)));
        const auto best = generator.best(position.board, position.rack, options);
        ASSERT_EQ(best.has_value(), !all.empty());
        if (best) {
            EXPECT_EQ(*best, all.front());
        }
    }
}

// The best and the n best search only the runs of squares that could beat what
// they already hold, and skip the runs whose letters make no word at all, and
// the words that lack the rack's most valuable letter where only a word with it
// could be worth enough: on seeded games of every stage, with 0 to 3 blanks,
// short racks, with and without the seven-tile bonus, with a costly letter
// that few words hold, they are still the head of the whole list.
struct HeadCase {
    unsigned firstSeed;
    int moves;
    int blanks;
    std::size_t rackSize;
    int bonus;
    std::string_view costly = ""; // one of them takes the rack's first tile
};

class HeadOfTheWholeList : public ::testing::TestWithParam<HeadCase> {};

TEST_P(HeadOfTheWholeList, BestAndTopAgreeWithAll) {
    const HeadCase& c = GetParam();
    const MoveGenerator generator(shippedIndex());
    for (unsigned seed = c.firstSeed; seed < c.firstSeed + 6; ++seed) {
        Position position = playRandomGame(generator, seed, c.moves, c.rackSize);
        const std::size_t lettered =
            position.rack.size() - std::min(position.rack.size(), std::size_t(c.blanks));
        position.rack =
            position.rack.substr(0, lettered) + std::string(static_cast<std::size_t>(c.blanks), '?');
        if (!c.costly.empty()) {
            position.rack[0] = c.costly[seed % c.costly.size()];
        }
        SCOPED_TRACE("seed " + std::to_string(seed) + " rack " + position.rack);
        const GeneratorOptions options{c.bonus};
        const std::vector<Placement> all = generator.all(position.board, position.rack, options);
        for (const std::size_t n : {std::size_t{1}, std::size_t{7}, std::size_t{30}}) {
            const std::size_t head = std::min(n, all.size());
            ASSERT_EQ(generator.top(position.board, position.rack, n, options),
                      std::vector<Placement>(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(head)))
                << n;
        }
        const auto best = generator.best(position.board, position.rack, options);
        ASSERT_EQ(best.has_value(), !all.empty());
        if (best) {
            EXPECT_EQ(*best, all.front());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    SeededGames, HeadOfTheWholeList,
    ::testing::Values(HeadCase{200, 0, 0, 7, 50}, HeadCase{210, 0, 2, 7, 50}, HeadCase{220, 3, 0, 7, 50},
                      HeadCase{230, 6, 1, 7, 50}, HeadCase{240, 10, 0, 7, 50}, HeadCase{250, 10, 1, 7, 0},
                      HeadCase{260, 12, 2, 7, 50}, HeadCase{270, 14, 2, 7, 120}, HeadCase{280, 16, 3, 7, 50},
                      HeadCase{290, 20, 0, 4, 50}, HeadCase{300, 8, 1, 3, 50}, HeadCase{310, 25, 0, 7, 50},
                      HeadCase{320, 18, 1, 6, 0}, HeadCase{330, 12, 0, 7, -10},
                      HeadCase{340, 10, 0, 7, 50, "KWXYZJ"}, HeadCase{350, 12, 1, 7, 50, "WKYQZX"},
                      HeadCase{360, 14, 2, 7, 50, "JWKYXZ"}, HeadCase{370, 6, 1, 7, 0, "YWK"}));

// The game window's table: the fixed tiles make the board (a fixed blank keeps
// its letter and counts 0); the tiles of the move not yet counted go back to
// the rack with those on the slots.
TEST(MoveGenerator, ReadsTheBoardAndTheRackOfAGameTable) {
    testing::LaidBoard laid;
    laid.fixed("MOt", 112, 1);
    laid.put('S', 115);
    const int onSlot = laid.put('E', 1);
    laid.table.tiles[onSlot].place = place::slot(1, 3);
    laid.table.tiles[kSecondBlank].place = place::slot(1, 5);

    const BoardLetters board = BoardLetters::fixedTiles(laid.table);
    BoardLetters expected;
    expected.put(112, 'M', 2);
    expected.put(113, 'O', 1);
    expected.put(114, 'T', 0);
    EXPECT_EQ(board.letters, expected.letters);
    EXPECT_EQ(board.values, expected.values);
    std::string rack = playableRack(laid.table, 1);
    std::sort(rack.begin(), rack.end());
    EXPECT_EQ(rack, "?ES");
    EXPECT_EQ(playableRack(laid.table, 2), "S");

    const WordList words = WordList::fromWords({"MOT", "MOTS", "SE"});
    const LexiconIndex index(words);
    const auto best = MoveGenerator(index).best(board, playableRack(laid.table, 1));
    ASSERT_TRUE(best.has_value());
    // S after MOt and E below it: MOtS 2 + 1 + 0 + 1 (the blank t counts 0), SE 2.
    EXPECT_EQ(best->word, "SE");
    EXPECT_EQ(best->position(), "10H");
    EXPECT_EQ(best->points, 6);
}

// ---------------------------------------------------------------------------
// Seeded random positions against the count

struct CountCase {
    unsigned seed;
    int moves;
    const char* extra; // tiles put in the rack in place of its last ones ("" none)
};

class GeneratorAgainstCount : public ::testing::TestWithParam<CountCase> {};

TEST_P(GeneratorAgainstCount, EveryPlacementIsCountedTheSame) {
    const CountCase& c = GetParam();
    const MoveGenerator generator(shippedIndex());
    Position position = playRandomGame(generator, c.seed, c.moves, 7);
    const std::string extra = c.extra;
    position.rack =
        position.rack.substr(0, position.rack.size() - std::min(position.rack.size(), extra.size())) + extra;
    SCOPED_TRACE("rack " + position.rack);
    const std::vector<Placement> all = generator.all(position.board, position.rack);
    if (c.moves > 0) {
        EXPECT_FALSE(all.empty());
    }
    expectCountAgrees(position.board, all, shippedWords());
    // The search for the best alone leaves out what cannot beat it: it still
    // finds the head of the whole list, with or without the bonus.
    for (const int bonus : {50, 0}) {
        const auto best = generator.best(position.board, position.rack, {bonus});
        const auto head = generator.top(position.board, position.rack, 1, {bonus});
        const auto twenty = generator.top(position.board, position.rack, 20, {bonus});
        if (bonus == 50) {
            EXPECT_EQ(twenty, std::vector<Placement>(
                                  all.begin(), all.begin() + static_cast<std::ptrdiff_t>(
                                                                 std::min<std::size_t>(20, all.size()))));
        }
        ASSERT_EQ(best.has_value(), !head.empty());
        if (best) {
            EXPECT_EQ(*best, head.front());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(SeededGames, GeneratorAgainstCount,
                         ::testing::Values(CountCase{1, 0, ""}, CountCase{2, 0, "?"}, CountCase{3, 4, ""},
                                           CountCase{4, 8, ""}, CountCase{5, 12, "?"}, CountCase{6, 16, ""},
                                           CountCase{7, 10, "??"}, CountCase{8, 20, "?"},
                                           CountCase{9, 22, ""}, CountCase{10, 6, "??"}));

// ---------------------------------------------------------------------------
// Seeded random positions, two tiles at a time: a move is one word

// Two tiles of the rack on two empty squares of one line, side by side or with
// squares between them (empty or not): the count accepts, with all its words in
// the list, exactly the two-tile placements that the generator lists, with the
// same points. Two tiles with an empty square between them are two pieces.
class TwoTilesAgainstCount : public ::testing::TestWithParam<CountCase> {};

TEST_P(TwoTilesAgainstCount, TheCountAcceptsExactlyWhatTheGeneratorLists) {
    const CountCase& c = GetParam();
    const MoveGenerator generator(shippedIndex());
    const Position position = playRandomGame(generator, c.seed, c.moves, 7);
    std::string rack;
    for (char letter : position.rack) {
        if (letter != '?' && rack.find(letter) == std::string::npos) {
            rack += letter;
        }
    }
    SCOPED_TRACE("rack " + rack);
    constexpr int kReach = 4; // squares from the first tile to the second
    const auto within = [](int a, int b) {
        return squareRow(a) == squareRow(b) ? b - a <= kReach : (b - a) / kBoardSize <= kReach;
    };
    std::map<PlacementKey, int> listed;
    for (const Placement& p : generator.all(position.board, position.rack)) {
        const PlacementKey key = keyOf(p.tiles);
        if (key.size() == 2 && !key[0].blank && !key[1].blank && within(key[0].square, key[1].square)) {
            listed[key] = p.points;
        }
    }
    CountingTable counting(position.board, shippedWords());
    std::map<PlacementKey, int> accepted;
    const auto empty = [&](int n) { return position.board.letters[static_cast<std::size_t>(n)] == 0; };
    for (int a = 1; a <= kSquareCount; ++a) {
        if (!empty(a)) {
            continue;
        }
        std::vector<int> seconds;
        for (int k = 1; k <= kReach; ++k) {
            if (squareColumn(a) + k <= kBoardSize) {
                seconds.push_back(a + k);
            }
            if (squareRow(a) + k <= kBoardSize) {
                seconds.push_back(a + k * kBoardSize);
            }
        }
        for (int b : seconds) {
            if (!empty(b)) {
                continue;
            }
            for (std::size_t i = 0; i < position.rack.size(); ++i) {
                for (std::size_t j = 0; j < position.rack.size(); ++j) {
                    const char first = position.rack[i];
                    const char second = position.rack[j];
                    if (i == j || first == '?' || second == '?') {
                        continue;
                    }
                    const std::vector<PlacedTile> tiles{{a, first, false}, {b, second, false}};
                    const MoveCount count = counting.count(tiles);
                    if (counting.acceptedWithWords(count)) {
                        accepted[keyOf(tiles)] = count.total();
                    }
                }
            }
        }
    }
    EXPECT_EQ(accepted, listed);
}

INSTANTIATE_TEST_SUITE_P(SeededGames, TwoTilesAgainstCount,
                         ::testing::Values(CountCase{41, 0, ""}, CountCase{42, 3, ""}, CountCase{43, 8, ""},
                                           CountCase{44, 14, ""}, CountCase{45, 20, ""}));

// ---------------------------------------------------------------------------
// Seeded random positions against the brute-force search

struct BruteCase {
    unsigned seed;
    int moves;
    const char* rack; // "" for a rack of `size` tiles drawn from the bag
    std::size_t size;
};

class GeneratorAgainstBruteForce : public ::testing::TestWithParam<BruteCase> {};

TEST_P(GeneratorAgainstBruteForce, FindsEveryPlacementAndNoBetterScore) {
    const BruteCase& c = GetParam();
    const MoveGenerator generator(shippedIndex());
    Position position = playRandomGame(generator, c.seed, c.moves, c.size);
    if (*c.rack != '\0') {
        position.rack = c.rack;
    }
    SCOPED_TRACE("rack " + position.rack);
    expectSameAsBruteForce(position.board, position.rack, shippedWords(), shippedIndex());
}

INSTANTIATE_TEST_SUITE_P(SeededGames, GeneratorAgainstBruteForce,
                         ::testing::Values(BruteCase{21, 0, "", 4}, BruteCase{22, 0, "E?", 2},
                                           BruteCase{23, 3, "", 3}, BruteCase{24, 6, "", 4},
                                           BruteCase{25, 10, "", 3}, BruteCase{26, 5, "S?", 2},
                                           BruteCase{27, 14, "?", 1}, BruteCase{28, 18, "", 3},
                                           // Played until the bag is empty: a crowded board.
                                           BruteCase{29, 24, "", 3}, BruteCase{30, 28, "ES?", 3}));

} // namespace
} // namespace lettrix
