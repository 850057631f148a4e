#include "engine/game/SavedGameState.h"

#include "engine/game/Game.h"
#include "engine/game/LaidBoard.h"
#include "engine/records/RuntimeError.h"
#include "engine/records/Text.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <tuple>

namespace lettrix {
namespace {

using testing::LaidBoard;

const FileStamp kStamp{"14/07/2024", "21:05:09"};

// A Classic game after two turns: MER fixed across the centre, ES laid below it
// by Piet from his rack but not validated yet, the rest in the bag; Piet to move.
class SavedGameStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameState& g = board.state.game;
        g.gameMode = GameMode::Classic;
        g.playerName1 = "Orla";
        g.playerName2 = "Piet";
        g.firstPlayerName = "Orla";
        g.currentPlayer = 2;
        g.drawNumber = 1;
        g.inBag.fill(1);
        g.inBag[0] = 0;
        board.fixed("MER", 112, 1);
        board.lay("Es", 128, 1); // E and a blank given S, not validated
        for (int k = 1; k <= kRackSize; ++k) {
            putOnRack(1 + k, 1, k); // A tiles on rack 1
        }
        for (int k = 1; k <= kRackSize - 2; ++k) {
            putOnRack(37 + k, 2, k); // H and I tiles on rack 2, two slots left by ES
        }
        for (int t = 1; t <= kTileCount; ++t) {
            if (board.table.tiles[t].place != place::home(t)) {
                g.inBag[static_cast<std::size_t>(t)] = 0;
            }
        }
        Table& table = board.table;
        table.caption = "Motrellographe - Mode Classique - Finale";
        table.scores = ScoreBoard{8, 0, 8, "8,00", "0,00", "4,00"};
        table.rackLetters1 = "AAAAAAA";
        table.rackLetters2 = "HIIIIII";
        board.state.window.turnPlayer = 2;
        board.state.window.gameDuration = "00:02:30";
        board.state.history.append(" 01  Orla        MER             8     8,00   00:05");
        g.historyCount = 1;
    }
    void putOnRack(int t, int player, int k) {
        board.table.tiles[t].place = place::slot(player, k);
        board.table.tiles[t].shown = true;
    }
    // Saves, writes, reads back and opens into a fresh game window.
    Message reopen(Table& table, StandaloneGame& state, const std::string& name = "Finale") {
        const SavedGame read = readSavedGame(savedGameBytes(savedGameOf(board.table, board.state)));
        return restoreSavedGame(read, name, text::upperAscii(name), kStamp, table, state);
    }

    LaidBoard board;
};

TEST_F(SavedGameStateTest, TheSaveTakesThePlacesTheVariablesTheScoresAndTheHistory) {
    board.state.options.manualDraw = 1;
    board.state.window.manualDrawGame = 0;
    const SavedGame saved = savedGameOf(board.table, board.state);
    EXPECT_EQ(saved.tiles[53], (SavedTilePlace{3870, 3330}));
    // ES, laid but not counted, is saved on Piet's rack; the game on screen keeps it laid.
    const int e = board.table.tiles.tileOnSquare(128);
    EXPECT_EQ(saved.tiles[static_cast<std::size_t>(e)],
              (SavedTilePlace{place::kRackTop, place::slot(2, 6).left}));
    EXPECT_EQ(saved.tiles[101], (SavedTilePlace{place::kRackTop, place::slot(2, 7).left}));
    EXPECT_EQ(board.table.tiles[101].place, place::onSquare(129));
    EXPECT_EQ(board.table.tiles[101].letter, 'S');
    EXPECT_EQ(saved.tiles[100], (SavedTilePlace{place::home(100).top, place::home(100).left}));
    EXPECT_EQ(saved.gameMode, 2);
    EXPECT_EQ(saved.currentPlayer, 2);
    EXPECT_EQ(saved.turnPlayer, 2);
    EXPECT_EQ(saved.manualDraw, 1); // the option, outside Duplicate
    EXPECT_EQ(saved.gameDuration, "00:02:30");
    EXPECT_EQ(saved.average, "4,00");
    EXPECT_EQ(saved.blankLetter1, '?'); // back on the rack, the blank has no letter
    EXPECT_EQ(saved.blankLetter2, '?');
    EXPECT_EQ(saved.history.size(), 1u);

    board.state.game.gameMode = GameMode::Duplicate;
    EXPECT_EQ(savedGameOf(board.table, board.state).manualDraw, 0); // the game's own value
}

TEST_F(SavedGameStateTest, OpeningRebuildsTheBoardTheRacksAndTheBag) {
    StandaloneGame state;
    state.window.wordOnBoard = false;
    Table table;
    reopen(table, state);

    const int e = board.table.tiles.tileOnSquare(128);
    for (int t = 1; t <= kTileCount; ++t) {
        if (t != e && t != kFirstBlank) {
            EXPECT_EQ(table.tiles[t].place, board.table.tiles[t].place) << "tile " << t;
        }
        EXPECT_EQ(state.game.inBag[static_cast<std::size_t>(t)],
                  board.state.game.inBag[static_cast<std::size_t>(t)])
            << "tile " << t;
    }
    // Every tile on the board is fixed; the tiles not validated are back on Piet's rack.
    for (int n : {112, 113, 114}) {
        EXPECT_EQ(table.squareMarks[n], 9) << "square " << n;
        EXPECT_FALSE(table.tiles[table.tiles.tileOnSquare(n)].movable);
    }
    for (int n : {127, 128, 129}) {
        EXPECT_EQ(table.squareMarks[n], 0) << "square " << n;
        EXPECT_EQ(table.tiles.tileOnSquare(n), 0) << "square " << n;
    }
    EXPECT_EQ(table.squareValues[112], 2); // M
    EXPECT_EQ(table.tiles[e].place, place::slot(2, 6));
    EXPECT_TRUE(table.tiles[e].movable);
    EXPECT_EQ(table.tiles[kFirstBlank].place, place::slot(2, 7));
    EXPECT_EQ(table.tiles[kFirstBlank].letter, '?');
    EXPECT_TRUE(table.tiles[kFirstBlank].blankLabelEnabled);
    EXPECT_TRUE(table.tiles[kSecondBlank].blankLabelEnabled);
    EXPECT_TRUE(state.window.wordOnBoard);

    // Piet is to move: his rack is shown, Orla's tiles are hidden.
    EXPECT_EQ(state.game.currentPlayer, 2);
    EXPECT_FALSE(table.rack1Shown);
    EXPECT_TRUE(table.rack2Shown);
    EXPECT_FALSE(table.tiles[2].shown);
    EXPECT_TRUE(table.tiles[2].movable);
    EXPECT_TRUE(table.tiles[38].shown);
    EXPECT_FALSE(table.tiles[100].shown); // still in the bag
    EXPECT_EQ(table.info, "\r\nPiet joue.");
}

TEST_F(SavedGameStateTest, OpeningRestoresTheGameVariablesScoresCaptionAndHistory) {
    StandaloneGame state;
    state.options.manualDraw = 1;
    state.game.openSavedAtStart = true;
    state.game.unsavedChanges = true;
    state.window.clockMinutes = 4;
    Table table;
    table.controls.countEnabled = table.controls.tidyEnabled = table.controls.saveEnabled = true;
    reopen(table, state);

    const GameState& g = state.game;
    EXPECT_EQ(g.gameMode, GameMode::Classic);
    EXPECT_EQ(g.playerName1, "Orla");
    EXPECT_EQ(g.playerName2, "Piet");
    EXPECT_EQ(g.firstPlayerName, "Orla");
    EXPECT_EQ(g.drawNumber, 1);
    EXPECT_EQ(state.options.manualDraw, 0);
    EXPECT_EQ(state.window.manualDrawGame, 0);
    EXPECT_EQ(state.window.gameDuration, "00:02:30");
    EXPECT_EQ(table.gameTime, "00:02:30");
    EXPECT_EQ(state.window.clockMinutes, 0);
    EXPECT_TRUE(state.window.clockRunning);
    const ScoreBoard& scores = table.scores;
    EXPECT_EQ(std::tie(scores.total1, scores.total2, scores.total), std::make_tuple(8, 0, 8));
    EXPECT_EQ(std::tie(scores.average1, scores.average2, scores.average),
              std::make_tuple("8,00", "0,00", "4,00"));
    EXPECT_EQ(table.rackLetters2, "HIIIIII");
    EXPECT_EQ(table.caption, "Motrellographe - Mode Classique - Finale");
    ASSERT_EQ(state.history.count(), 1);
    EXPECT_EQ(state.history.lines()[0], "01  Orla        MER             8     8,00   00:05 ");
    EXPECT_EQ(g.historyCount, 1);
    EXPECT_TRUE(table.player2Shown);
    EXPECT_TRUE(table.combinedShown);
    EXPECT_EQ(table.secondRowGap, 585);
    // Nothing is laid for a move yet and the game is as saved.
    EXPECT_FALSE(table.controls.countEnabled);
    EXPECT_FALSE(table.controls.tidyEnabled);
    EXPECT_FALSE(table.controls.saveEnabled);
    EXPECT_TRUE(table.controls.passEnabled); // the player to move may pass at once
    EXPECT_TRUE(table.controls.exchangeEnabled);
    EXPECT_FALSE(g.unsavedChanges);
    EXPECT_FALSE(g.openSavedAtStart);
}

TEST_F(SavedGameStateTest, TheMessagePresentsTheGameByKind) {
    StandaloneGame state;
    Table table;
    const Message classic = reopen(table, state, "Finale");
    EXPECT_EQ(classic.text,
              "      FINALE\r\n\r\nPartie de motrelle classique à deux joueurs.      \r\n"
              "Enregistrée le  14/07/2024  à  21:05:09.\r\nTirage des jetons: AUTOMATIQUE\r\n\r\n"
              "Partie commencée par Orla et Piet.\r\n\r\nPiet joue.");
    EXPECT_EQ(classic.title, "Motrellographe");
    EXPECT_EQ(classic.icon, MessageIcon::Information);
    EXPECT_EQ(classic.buttons, MessageButtons::Ok);

    board.state.game.gameMode = GameMode::Training;
    board.state.options.manualDraw = 1;
    const Message training = reopen(table, state, "Seul");
    EXPECT_EQ(training.text, "      SEUL\r\n\r\nPartie de motrelle classique à un joueur.      \r\n"
                             "Enregistrée le  14/07/2024  à  21:05:09.\r\nTirage des jetons: MANUEL\r\n\r\n"
                             "Partie commencée par Orla.");
    EXPECT_FALSE(table.player2Shown);
    EXPECT_FALSE(table.combinedShown);
    EXPECT_EQ(table.secondRowGap, 295);
    EXPECT_TRUE(table.rack1Shown);
    EXPECT_EQ(table.info, "");

    board.state.game.gameMode = GameMode::Duplicate;
    board.state.window.manualDrawGame = 0;
    const Message duplicate = reopen(table, state, "Duo");
    EXPECT_NE(duplicate.text.find("Partie de motrelle mode duplicate à deux joueurs.      \r\n"),
              std::string::npos);
    EXPECT_NE(duplicate.text.find("Partie commencée par Orla et Piet."), std::string::npos);
    EXPECT_EQ(duplicate.text.find("joue."), std::string::npos);
    // Both racks' tiles stay as they are; player 1's rack is the one shown.
    EXPECT_TRUE(table.rack1Shown);
    EXPECT_FALSE(table.rack2Shown);
    EXPECT_TRUE(table.tiles[2].shown);
    EXPECT_FALSE(table.controls.exchangeEnabled);
}

TEST_F(SavedGameStateTest, AFinishedGameTellsWhenItEndedAndNoTileMoves) {
    board.state.game.gameOver = true;
    StandaloneGame state;
    Table table;
    reopen(table, state);
    EXPECT_TRUE(state.game.gameOver);
    EXPECT_EQ(table.info, "\r\nPartie finie le\r\n14/07/2024  à  21:05:09");
    EXPECT_FALSE(table.controls.passEnabled);
    for (int t = 1; t <= kTileCount; ++t) {
        EXPECT_FALSE(table.tiles[t].movable) << "tile " << t;
    }
}

TEST_F(SavedGameStateTest, AnEmptyBoardLetsTheFirstMoveBePlayedAnywhereNearTheCentre) {
    SavedGame saved = savedGameOf(board.table, board.state);
    for (int t = 1; t <= kTileCount; ++t) {
        const Place home = place::home(t);
        saved.tiles[static_cast<std::size_t>(t)] = SavedTilePlace{home.top, home.left};
    }
    StandaloneGame state;
    state.window.wordOnBoard = true; // left by the game played before in this window
    Table table;
    restoreSavedGame(saved, "Vide", "VIDE", kStamp, table, state);
    EXPECT_FALSE(state.window.wordOnBoard);
    EXPECT_EQ(table.squareMarks[113], 0);
}

TEST_F(SavedGameStateTest, TilesPutBackOnTheBagLineStayInTheBag) {
    // A Duplicate game with the manual draw puts the rack back at Left 12400.
    board.table.tiles[2].place = Place{place::kLimite2, 1815};
    board.state.game.inBag[2] = 1;
    StandaloneGame state;
    Table table;
    reopen(table, state);
    EXPECT_EQ(state.game.inBag[2], 1);
    EXPECT_EQ(state.game.inBag[3], 0); // on rack 1
}

struct ExchangeCase {
    GameMode mode;
    int onBoard;
    int manualDraw;
    bool enabled;
};

class SavedGameExchangeTest : public ::testing::TestWithParam<ExchangeCase> {};

TEST_P(SavedGameExchangeTest, TheExchangeButtonFollowsTheKindOfGameAndTheTilesOnTheBoard) {
    const ExchangeCase& c = GetParam();
    SavedGame saved;
    saved.gameMode = static_cast<int>(c.mode);
    saved.manualDraw = c.manualDraw;
    for (int t = 1; t <= kTileCount; ++t) {
        const Place at = t <= c.onBoard ? place::onSquare(t) : place::home(t);
        saved.tiles[static_cast<std::size_t>(t)] = SavedTilePlace{at.top, at.left};
    }
    StandaloneGame state;
    Table table;
    restoreSavedGame(saved, "X", "X", kStamp, table, state);
    EXPECT_EQ(table.controls.exchangeEnabled, c.enabled);
    // Only Classic has a pass, open from the start.
    EXPECT_EQ(table.controls.passEnabled, c.mode == GameMode::Classic);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SavedGameExchangeTest,
                         ::testing::Values(ExchangeCase{GameMode::Training, 95, 0, true},
                                           ExchangeCase{GameMode::Training, 96, 0, false},
                                           ExchangeCase{GameMode::Training, 10, 1, false},
                                           ExchangeCase{GameMode::Classic, 88, 0, true},
                                           ExchangeCase{GameMode::Classic, 89, 0, false},
                                           ExchangeCase{GameMode::Classic, 10, 1, false},
                                           ExchangeCase{GameMode::Duplicate, 0, 0, false}));

TEST(SavedGameNamesTest, UnnamedGamesAreNumberedForTheWholeRun) {
    GameState game;
    GameWindowState window;
    Table table;
    game.gameMode = GameMode::Classic;
    table.caption = "Motrellographe - Mode Classique";
    EXPECT_EQ(suggestSaveName(table, game, window), "Partie1");
    EXPECT_EQ(table.caption, "Motrellographe - Mode Classique - Partie1");
    // The same game keeps its name.
    EXPECT_EQ(suggestSaveName(table, game, window), "Partie1");

    // The next unnamed game of the run, in a window built anew.
    window.resetForNewWindow();
    game.gameMode = GameMode::Training;
    table.caption = "Motrellographe - Mode Entraînement";
    EXPECT_EQ(suggestSaveName(table, game, window), "Partie2");
    EXPECT_EQ(table.caption, "Motrellographe - Mode Entraînement - Partie2");
}

TEST(SavedGameNamesTest, ASavedGameSuggestsItsOwnName) {
    GameState game;
    GameWindowState window;
    Table table;
    StandaloneGame state;
    state.game.gameMode = GameMode::Duplicate;
    state.game.unsavedChanges = true;
    table.controls.saveEnabled = true;
    markSaved(table, state, "Finale");
    EXPECT_EQ(table.caption, "Motrellographe - Mode Duplicate - Finale");
    EXPECT_FALSE(table.controls.saveEnabled);
    EXPECT_FALSE(state.game.unsavedChanges);
    EXPECT_EQ(suggestSaveName(table, state.game, window), "Finale");

    game.gameMode = GameMode::Training;
    table.caption = "Motrellographe - Mode Entraînement - Mon été";
    EXPECT_EQ(suggestSaveName(table, game, window), "Mon été");
    EXPECT_EQ(window.unnamedGameCount, 0);
}

TEST(SavedGameNamesTest, ACancelledSaveCountsAsSaved) {
    StandaloneGame state;
    state.game.unsavedChanges = true;
    cancelSave(state);
    EXPECT_TRUE(state.window.saveCancelled);
    EXPECT_FALSE(state.game.unsavedChanges);
}

TEST(SavedGameNamesTest, DeletingAsksWithTheFileName) {
    const Message question = deleteQuestion("Finale.par");
    EXPECT_EQ(question.text, "Supprimer l'enregistrement ''Finale.par''");
    EXPECT_EQ(question.icon, MessageIcon::Critical);
    EXPECT_EQ(question.buttons, MessageButtons::YesNo);
    EXPECT_EQ(question.title, "Motrellographe");
}

// Tiles laid this turn and not counted, then the game saved: in every kind of game
// and for each player of a Classic game, the file holds them on the rack, the
// game on screen keeps them laid, and the file opens to a game whose every board
// tile was fixed by a validated move.
struct LaidCase {
    const char* name;
    GameMode mode;
    int player; // the player to move when the tiles are laid
};

class SavedGameLaidTilesTest : public ::testing::TestWithParam<LaidCase> {
protected:
    Options options;
    WordList words = WordList::fromWords({"AA", "EU", "LE", "MER"});
    SeededRandom random{20261214};
    Game game{options, words, random};

    // The letters on a rack of a table, sorted.
    static std::string rackLetters(const Table& table, int rack) {
        std::string letters;
        for (int k = 1; k <= kRackSize; ++k) {
            if (const int t = table.tiles.tileOnSlot(rack, k); t != 0) {
                letters += isBlank(t) ? '?' : table.tiles[t].letter;
            }
        }
        std::sort(letters.begin(), letters.end());
        return letters;
    }
};

TEST_P(SavedGameLaidTilesTest, TilesLaidThisTurnAreSavedOnTheRack) {
    const LaidCase& c = GetParam();
    options.wordCheck = 2; // any move counts
    ASSERT_EQ(game.start(c.mode, NameBoxes{"Ilvan", "Orla", "Piet", "Marceu", "Soline"}), 0);
    game.build();
    game.setUp();
    game.finishSetUp();
    game.draw();
    // A first move counted, so that the board holds fixed tiles too.
    const auto layFromRack = [this](int count, int row) {
        const int rack = rackOfPlayerToMove(game.state());
        int laid = 0;
        for (int k = 1; k <= kRackSize && laid < count; ++k) {
            const int t = game.table().tiles.tileOnSlot(rack, k);
            ASSERT_NE(t, 0);
            const int square = squareAt(row, 6 + laid);
            if (game.dropOnSquare(t, square) == Drop::NeedsBlankLetter) {
                game.giveBlankLetter(t, 'E');
            }
            game.finishDrop(t, square);
            ++laid;
        }
    };
    layFromRack(3, 8);
    ASSERT_TRUE(game.count().accepted());
    ASSERT_TRUE(game.countMessagesShown().has_value());
    MoveValidation validation = game.answerConfirmation(Confirmation::Validate);
    if (validation.askDuplicateCredit) {
        validation = game.answerCredit(CreditTo::Player1);
    }
    if (validation.startDraw) {
        game.draw();
    }
    if (c.mode == GameMode::Classic && game.state().currentPlayer != c.player) {
        game.pass();
    }
    const int rack = rackOfPlayerToMove(game.state());
    ASSERT_EQ(rack, c.mode == GameMode::Classic ? c.player : 1);
    const std::string before = rackLetters(game.table(), rack);
    ASSERT_EQ(before.size(), static_cast<std::size_t>(kRackSize));

    layFromRack(4, 9); // under the first word, not counted
    const Table shown = game.table();
    const SavedGame saved = game.savedGame();
    // The game on screen keeps its tiles laid.
    EXPECT_EQ(game.table().tiles, shown.tiles);
    EXPECT_EQ(game.table().squareValues, shown.squareValues);

    StandaloneGame opened;
    Table table;
    const SavedGame read = readSavedGame(savedGameBytes(saved));
    EXPECT_NO_THROW(checkSavedGame(read));
    restoreSavedGame(read, "Posés", "POSÉS", kStamp, table, opened);
    EXPECT_EQ(rackLetters(table, rack), before);
    for (int t = 1; t <= kTileCount; ++t) {
        const int square =
            place::inBoardArea(table.tiles[t].place) ? place::squareOf(table.tiles[t].place) : 0;
        if (square != 0) {
            // On the board only what the counted move fixed, where it lay.
            EXPECT_FALSE(shown.tiles[t].movable) << "tile " << t;
            EXPECT_EQ(shown.tiles[t].place, table.tiles[t].place) << "tile " << t;
            EXPECT_EQ(squareRow(square), 8) << "tile " << t;
        }
    }
    EXPECT_EQ(table.scores.total1, shown.scores.total1);
    EXPECT_EQ(table.scores.total2, shown.scores.total2);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SavedGameLaidTilesTest,
                         ::testing::Values(LaidCase{"Training", GameMode::Training, 1},
                                           LaidCase{"Duplicate", GameMode::Duplicate, 1},
                                           LaidCase{"ClassicFirstPlayer", GameMode::Classic, 1},
                                           LaidCase{"ClassicSecondPlayer", GameMode::Classic, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// Files no game can have written: opening refuses them as damaged, saying what is
// wrong, before anything of the game on screen changes.
struct ImpossibleCase {
    const char* name;
    void (*damage)(SavedGame& saved);
    const char* told;
};

SavedTilePlace at(const Place& p) {
    return {p.top, p.left};
}

const ImpossibleCase kImpossible[] = {
    {"betweenSquares", [](SavedGame& g) { g.tiles[53].left += 200; }, "n'est pas sur une case"},
    {"aboveTheBoard",
     [](SavedGame& g) {
         g.tiles[53] = {-2000, 300};
     },
     "n'est pas sur une case"},
    {"stackedOnASquare",
     [](SavedGame& g) {
         for (int t = 1; t <= SavedGame::kTiles; ++t) {
             g.tiles[static_cast<std::size_t>(t)] = at(place::onSquare(113));
         }
     },
     "deux jetons sur la case 113"},
    {"twoOnASquare", [](SavedGame& g) { g.tiles[3] = g.tiles[53]; }, "deux jetons sur la case"},
    {"tenOnASlot",
     [](SavedGame& g) {
         for (int t = 90; t < 100; ++t) {
             g.tiles[static_cast<std::size_t>(t)] = at(place::slot(2, 3));
         }
     },
     "deux jetons sur la place 3 du chevalet 2"},
    {"besideARack", [](SavedGame& g) { g.tiles[2].top += 100; }, "ni sur une case, ni sur un chevalet"},
    {"betweenSlots", [](SavedGame& g) { g.tiles[2].left += 255; }, "ni sur une case, ni sur un chevalet"},
    {"betweenBoardAndRack", [](SavedGame& g) { g.tiles[2].left = 7950; }, "ni sur une case"},
    // Written by a version that kept the laid tiles on the board: Piet's rack short, the bag not empty.
    {"laidNotCounted", [](SavedGame& g) { g.tiles[38] = at(place::onSquare(140)); }, "n'ont pas été comptés"},
};

class SavedGameImpossibleTest : public SavedGameStateTest,
                                public ::testing::WithParamInterface<ImpossibleCase> {};

TEST_P(SavedGameImpossibleTest, IsRefusedAsDamaged) {
    SavedGame saved = readSavedGame(savedGameBytes(savedGameOf(board.table, board.state)));
    EXPECT_NO_THROW(checkSavedGame(saved));
    GetParam().damage(saved);
    try {
        checkSavedGame(readSavedGame(savedGameBytes(saved)));
        FAIL() << "the file was accepted";
    } catch (const RuntimeError& failure) {
        EXPECT_EQ(failure.number(), errnum::kTypeMismatch);
        EXPECT_NE(std::string(failure.what()).find(GetParam().told), std::string::npos) << failure.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Files, SavedGameImpossibleTest, ::testing::ValuesIn(kImpossible),
                         [](const auto& info) { return std::string(info.param.name); });

// What the game can write opens: tiles put back on the bag line, a rack short once
// the bag is empty, or with the manual draw, a finished game.
TEST_F(SavedGameStateTest, PossibleFilesAreAccepted) {
    SavedGame saved = savedGameOf(board.table, board.state);
    saved.tiles[2] = at(Place{place::kLimite2, 1815});
    saved.tiles[3] = at(place::kExchangeReturn);
    saved.tiles[4] = at(place::kExchangeReturn);
    EXPECT_NO_THROW(checkSavedGame(saved));
    SavedGame shortRack = saved;
    shortRack.tiles[38] = at(place::home(38));
    shortRack.manualDraw = 1;
    EXPECT_NO_THROW(checkSavedGame(shortRack));
    shortRack.manualDraw = 0;
    shortRack.gameOver = 1;
    EXPECT_NO_THROW(checkSavedGame(shortRack));
}

} // namespace
} // namespace lettrix
