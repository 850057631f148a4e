#include "GameTestAccess.h"
#include "engine/game/ClubDraw.h"
#include "engine/game/Game.h"
#include "engine/players/GeneratorCheck.h"
#include "engine/players/LexiconIndex.h"
#include "engine/players/MoveGenerator.h"
#include "engine/records/SavedGame.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace lettrix {
namespace {

// "Duplicate contre le top" played through the Game object alone: a scripted player
// who lays a word he finds, passes or runs out of time in turn, against the top of
// every draw.
class TopGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(words.load(std::filesystem::path(LETTRIX_SOURCE_DATA_DIR) / "Odmdic.ret").ok());
        index = LexiconIndex(words);
        options.timingOn = 1; // the limit of this kind: three minutes when the options set none
        setUpGame(game);
    }

    void setUpGame(Game& g) {
        g.setPlacementCheck(&check);
        g.setTopFinder(&check);
    }

    void startGame() {
        ASSERT_EQ(game.start(GameMode::Top, NameBoxes{"Ilvan", "", "", "", ""}), 0);
        game.build();
        EXPECT_FALSE(game.setUp().has_value());
        game.finishSetUp();
        EXPECT_FALSE(game.draw().endOfGame);
    }

    // Every placement of the rack, best first (the top is the first).
    std::vector<Placement> placements(const Game& g) const {
        return MoveGenerator(index).all(BoardLetters::fixedTiles(g.table()), playableRack(g.table(), 1),
                                        {options.sevenTileBonus});
    }

    // One draw of the scripted player; returns his points. Draws cycle through a word
    // below the top, a pass and a time-out.
    int playDraw(Game& g, int draw) {
        const std::vector<Placement> all = placements(g);
        const int style = draw % 3;
        if (style == 0 && all.size() > 1) {
            const Placement& mine = all[all.size() / 2];
            EXPECT_TRUE(g.layPlacement(mine.tiles)) << mine.word;
            const MoveCount& count = g.count();
            EXPECT_TRUE(count.accepted()) << mine.word;
            EXPECT_TRUE(g.countMessagesShown().has_value());
            EXPECT_TRUE(g.answerConfirmation(Confirmation::Validate).startDraw);
            return mine.points;
        }
        if (style == 1) {
            EXPECT_FALSE(g.pass());
            return 0;
        }
        // The limit runs out with a tile still on the board: it goes back to the rack.
        if (!all.empty()) {
            g.layTile(g.table().tiles.tileOnSlot(1, 1), all.front().tiles.front().square,
                      all.front().tiles.front().blank ? std::optional<char>('E') : std::nullopt);
        }
        bool alarm = false;
        for (int second = 0; second < 180 && !alarm; ++second) {
            alarm = g.everySecond().alarm;
        }
        EXPECT_TRUE(alarm) << "three minutes";
        EXPECT_TRUE(g.afterTimeLimitNotice().startDraw);
        return 0;
    }

    Options options;
    WordList words;
    LexiconIndex index;
    GeneratorCheck check{words};
    SeededRandom random{20240624};
    Game game{options, words, random};
};

TEST_F(TopGameTest, AWholeSeededGameCreditsThePlayerAndTheTopOfEveryDraw) {
    startGame();
    int mine = 0;
    int top = 0;
    bool savedOnce = false;
    for (int draw = 1; game.phase() != TurnPhase::Over; ++draw) {
        ASSERT_LT(draw, 60) << "a game ends";
        SCOPED_TRACE(draw);
        ASSERT_EQ(game.state().drawNumber, draw);
        const std::string rack = rackLettersOf(game.table());
        EXPECT_TRUE(clubRackValid(rack, draw) || bagIsEmpty(game.state())) << rack;
        const std::vector<Placement> all = placements(game);
        ASSERT_FALSE(all.empty()) << rack;
        const Placement best = all.front();

        mine += playDraw(game, draw);
        top += best.points;
        ASSERT_EQ(game.phase(), TurnPhase::Drawing);
        // The top lies fixed on the board whatever the player did.
        for (const PlacedTile& placed : best.tiles) {
            EXPECT_EQ(BoardLetters::fixedTiles(game.table()).letters[placed.square], placed.letter)
                << best.word << " " << best.position();
        }
        ASSERT_TRUE(game.lastTopDraw().has_value());
        EXPECT_EQ(game.lastTopDraw()->top->word, best.word);
        const ScoreBoard& s = game.table().scores;
        EXPECT_EQ(s.total1, mine);
        EXPECT_EQ(s.total2, top);
        EXPECT_EQ(s.negative, mine - top);
        EXPECT_EQ(s.share, topShareText(mine, top));
        EXPECT_EQ(game.history().count(), draw) << "one line a draw";
        const std::string& line = game.history().lines().back();
        EXPECT_NE(line.find(best.shownWord()), std::string::npos) << line;
        // The rack as it was drawn, in the order of its slots once tidied.
        std::string drawn = line.substr(5, rack.size());
        std::string expected = rack;
        std::sort(drawn.begin(), drawn.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(drawn, expected) << line;
        EXPECT_EQ(game.table().info.rfind("Top : " + best.shownWord() + " en " + best.position() + ", " +
                                              std::to_string(best.points) + " points",
                                          0),
                  0U)
            << game.table().info;
        game.draw();

        if (draw == 6 && game.phase() == TurnPhase::Laying) {
            // Saved and opened again, the game goes on where it was.
            savedOnce = true;
            const SavedGame saved = readSavedGame(savedGameBytes(game.savedGame()));
            EXPECT_EQ(saved.gameMode, 4);
            Options otherOptions = options;
            SeededRandom otherRandom{1};
            Game opened{otherOptions, words, otherRandom};
            setUpGame(opened);
            opened.startToOpenSaved(NameBoxes{"Ilvan", "", "", "", ""});
            opened.build();
            opened.restore(saved, "Partie1", "PARTIE1", FileStamp{"01/01/26", "10:00"});
            EXPECT_EQ(opened.state().gameMode, GameMode::Top);
            EXPECT_EQ(opened.table().scores.total1, mine);
            EXPECT_EQ(opened.table().scores.total2, top);
            EXPECT_EQ(opened.table().scores.share, game.table().scores.share);
            EXPECT_EQ(opened.state().drawNumber, game.state().drawNumber);
            EXPECT_EQ(rackLettersOf(opened.table()), rackLettersOf(game.table()));
            EXPECT_EQ(BoardLetters::fixedTiles(opened.table()).letters,
                      BoardLetters::fixedTiles(game.table()).letters);
            EXPECT_EQ(opened.history().count(), game.history().count());
            EXPECT_EQ(opened.turn().gameDuration, game.turn().gameDuration);
            EXPECT_TRUE(opened.table().controls.passEnabled);
            // Both play the same next draw the same way.
            const int points = placements(opened).front().points;
            EXPECT_FALSE(opened.pass());
            EXPECT_EQ(opened.table().scores.total2, top + points);
        }
    }
    EXPECT_TRUE(savedOnce);
    const EndCause cause = game.turn().endCause;
    EXPECT_TRUE(cause == EndCause::TopRackEmptied || cause == EndCause::TopBlocked ||
                cause == EndCause::TopNoValidRack)
        << static_cast<int>(cause);
    EXPECT_GT(top, mine);
    EXPECT_GT(mine, 0);
    game.beginEnd();
    const EndOfGame end = game.end();
    EXPECT_EQ(end.scoreKind, ScoreKind::Top);
    ASSERT_TRUE(end.notice.has_value());
    EXPECT_NE(end.notice->text.find(topShareText(mine, top)), std::string::npos) << end.notice->text;
    EXPECT_NE(end.notice->text.find(std::to_string(top) + " points"), std::string::npos);
    EXPECT_EQ(end.entry.points + " %", [&] {
        std::string share = topShareText(mine, top);
        share[share.find(',')] = '.';
        return share;
    }());
}

// The end conditions: the letters left cannot make a rack the club draw accepts.
TEST_F(TopGameTest, TheGameEndsWhenTheBagCannotGiveAValidRack) {
    startGame();
    // A game late in its course: the rack played out, the bag left with consonants.
    GameState& state = GameTestAccess::state(game);
    Table& table = GameTestAccess::table(game);
    for (int k = 1; k <= kRackSize; ++k) {
        if (const int t = table.tiles.tileOnSlot(1, k); t != 0) {
            table.tiles[t].place = place::onSquare(k);
            table.tiles[t].blankLabelEnabled = false;
            table.tiles[t].movable = false;
            table.squareMarks.set(k, 9);
        }
    }
    for (int t = 1; t <= kTileCount; ++t) {
        const bool vowel = isClubVowel(tileFace(t)) || isBlank(t);
        if (vowel && state.inBag[static_cast<std::size_t>(t)] == 1) {
            state.inBag[static_cast<std::size_t>(t)] = 0;
            table.tiles[t].place = place::onSquare(100 + t);
            table.tiles[t].blankLabelEnabled = false;
            table.tiles[t].movable = false;
            table.squareMarks.set(100 + t, 9);
        }
    }
    EXPECT_FALSE(game.pass());
    const DrawOutcome outcome = game.draw();
    EXPECT_TRUE(outcome.endOfGame) << rackLettersOf(game.table()) << " " << game.history().lines().back();
    EXPECT_EQ(game.turn().endCause, EndCause::TopNoValidRack);
}

} // namespace
} // namespace lettrix
