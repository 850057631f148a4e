/*
 * Carries a game between the screen and a SavedGame record. savedGameOf copies the table, tidies
 * the uncounted move back onto the rack in that copy, and writes the places, scores and names.
 * checkSavedGame throws a RuntimeError for an impossible layout of tiles. restoreSavedGame
 * rebuilds the tiles, bag, grids, scores, history, layout and buttons, and returns the message
 * that presents the game. The window caption is a mode prefix plus the game's name, which
 * savedGameCaption builds and suggestSaveName reads back.
 */
#include "engine/game/SavedGameState.h"

#include "engine/game/Placing.h"
#include "engine/game/TopTurn.h"
#include "engine/game/Turns.h"
#include "engine/records/RuntimeError.h"
#include "engine/records/Text.h"

#include <array>

namespace lettrix {
namespace {

// Captions start with one of these prefixes; Classique and Duplicate have the same number of
// characters, which suggestSaveName relies on.
const std::string kTrainingPrefix = "Motrellographe - Mode Entraînement - ";
const std::string kClassicPrefix = "Motrellographe - Mode Classique - ";
const std::string kDuplicatePrefix = "Motrellographe - Mode Duplicate - ";
const std::string kTopPrefix = "Motrellographe - Mode Duplicate contre le top - ";

// A tile this far left has left the bag. The format's boundary lies at 12500, but
// the only place between the bag and 12500 is the Limite2 line itself, where a
// Duplicate game with the manual draw puts back, still in the bag, the tiles of
// the rack; they stay in the bag.
constexpr int kOutOfBag = place::kLimite2;

// Training and None share the training prefix.
const std::string& prefixOf(GameMode mode) {
    switch (mode) {
    case GameMode::Classic:
        return kClassicPrefix;
    case GameMode::Duplicate:
        return kDuplicatePrefix;
    case GameMode::Top:
        return kTopPrefix;
    case GameMode::Training:
    case GameMode::None:
        break;
    }
    return kTrainingPrefix;
}

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Everything after the first n characters.
std::string afterChars(const std::string& s, std::size_t n) {
    return s.substr(text::leftChars(s, n).size());
}

// Starts from an empty tile set and an empty mark grid with every tile in the bag; inBag[0] is
// cleared because tiles are numbered from 1.
void restoreTiles(const SavedGame& saved, Table& table, GameState& game) {
    table.tiles = TileSet{};
    table.squareMarks.clear();
    game.inBag.fill(1);
    game.inBag[0] = 0;
    for (int t = 1; t <= kTileCount; ++t) {
        const SavedTilePlace& at = saved.tiles[static_cast<std::size_t>(t)];
        Tile& tile = table.tiles[t];
        tile.place = Place{at.left, at.top};
        // Any tile left of kOutOfBag is out of the bag, whether it lies on the board or on a rack.
        if (at.left < kOutOfBag) {
            game.inBag[static_cast<std::size_t>(t)] = 0;
        }
        // Tiles still in the bag lie beyond the window's edge anyway.
        tile.shown = game.inBag[static_cast<std::size_t>(t)] == 0;
        const bool onBoard = place::inBoardArea(tile.place);
        // Tiles on the board, and every tile of a finished game, cannot be dragged.
        tile.movable = !(onBoard || saved.gameOver == 1);
        if (isBlank(t)) {
            // A blank off the board keeps its label enabled; tidyRack uses this to tell a blank of
            // the current move from one that was on the board when the game was opened.
            tile.blankLabelEnabled = !onBoard;
        }
    }
    table.tiles[kFirstBlank].letter = saved.blankLetter1;
    table.tiles[kSecondBlank].letter = saved.blankLetter2;
}

// Every tile on the board is fixed on its square: Lp 9, Lv its value. Returns the
// number of tiles on the board.
int rebuildBoard(Table& table) {
    // Counts the board tiles and fixes each of them; a board tile off the grid (squareOf gives 0)
    // is counted and fixed but marks no square.
    int onBoard = 0;
    for (int t = 1; t <= kTileCount; ++t) {
        Tile& tile = table.tiles[t];
        if (!place::inBoardArea(tile.place)) {
            continue;
        }
        ++onBoard;
        tile.movable = false;
        const int n = place::squareOf(tile.place);
        if (n != 0) {
            // Mark 9 is what tidyRack treats as validated, so these tiles are never sent back to a
            // rack.
            table.squareMarks.set(n, 9);
        }
    }
    table.squareValues = table.tiles.values();
    return onBoard;
}

bool exchangeAllowed(GameMode mode, int onBoard, int manualDraw) {
    // Exchange is allowed only in Training and Classic, never with the manual draw, and only below
    // a board count: Classic with 88 tiles on the board allows it, and 89 does not.
    switch (mode) {
    case GameMode::Training:
        return onBoard < 96 && manualDraw != 1;
    case GameMode::Classic:
        return onBoard < 89 && manualDraw != 1;
    case GameMode::Duplicate:
    case GameMode::Top:
    case GameMode::None:
        break;
    }
    return false;
}

// The score table and the racks as a new game of that kind lays them out.
void layOut(Table& table, GameContext state) {
    GameState& g = state.game;
    const std::string nl = text::kCrLf;
    // Rack 1 is shown and rack 2 hidden in every mode; Classic may switch to rack 2 below.
    table.rack1Shown = true;
    table.rack2Shown = false;
    // Training shows a single player with the narrower 295 gap, while the other modes show both
    // players and the combined column.
    if (g.gameMode == GameMode::Training) {
        table.secondRowGap = 295;
        table.player2Shown = false;
        table.combinedShown = false;
        return;
    }
    table.secondRowGap = 585;
    table.player2Shown = true;
    table.combinedShown = true;
    const int turn = state.window.turnPlayer;
    // Only Classic with a turnPlayer of 1 or 2 goes further; otherwise rack 1 stays the one shown.
    if (g.gameMode != GameMode::Classic || (turn != 1 && turn != 2)) {
        return;
    }
    // currentPlayer is taken from turnPlayer here, after restoreSavedGame has copied
    // saved.currentPlayer, so the window's turn wins.
    g.currentPlayer = static_cast<std::uint8_t>(turn);
    // A finished game keeps its "Partie finie" Info text.
    if (!g.gameOver) {
        table.info = nl + (turn == 1 ? g.playerName1 : g.playerName2) + " joue.";
    }
    showOnlyRackOf(table, turn);
}

Message openedGameMessage(GameContext state, const std::string& nameInCapitals, const FileStamp& stamp,
                          const std::string& drawText) {
    const GameState& g = state.game;
    const std::string nl = text::kCrLf;
    const char* kind = g.gameMode == GameMode::Classic ? "Partie de motrelle classique à deux joueurs.      "
                       : g.gameMode == GameMode::Duplicate
                           ? "Partie de motrelle mode duplicate à deux joueurs.      "
                       : g.gameMode == GameMode::Top ? "Partie de motrelle en duplicate contre le top.      "
                                                     : "Partie de motrelle classique à un joueur.      ";
    std::string text = "      " + nameInCapitals + nl + nl + kind + nl + "Enregistrée le  " + stamp.date +
                       "  à  " + stamp.time + "." + drawText + nl + nl + "Partie commencée par " +
                       g.playerName1;
    // Only the two-player modes, Classic and Duplicate, name a second player.
    if (g.gameMode != GameMode::Training && g.gameMode != GameMode::Top) {
        text += " et " + g.playerName2;
    }
    text += ".";
    // This reads currentPlayer as layOut set it, since restoreSavedGame lays out the table before
    // building this message.
    if (g.gameMode == GameMode::Classic) {
        text += nl + nl + (g.currentPlayer == 2 ? g.playerName2 : g.playerName1) + " joue.";
    }
    return Message{text, kProgramTitle, MessageIcon::Information, MessageButtons::Ok};
}

[[noreturn]] void refuseSavedTiles(const std::string& what) {
    // Every refusal uses the type-mismatch error number with the reason appended.
    throw RuntimeError(errnum::kTypeMismatch, describeError(errnum::kTypeMismatch) +
                                                  " Partie enregistrée impossible : " + what + ".");
}

} // namespace

void checkSavedGame(const SavedGame& saved) {
    // Counts per square and per slot of racks 1 and 2; index 0 of each array is unused.
    std::array<int, kSquareCount + 1> onSquare{};
    std::array<std::array<int, kRackSize + 1>, 3> onSlot{};
    int inBag = 0;
    for (int t = 1; t <= kTileCount; ++t) {
        const SavedTilePlace& at = saved.tiles[static_cast<std::size_t>(t)];
        const Place p{at.left, at.top};
        // Bag tiles are only counted, and their place is not checked.
        if (p.left >= kOutOfBag) {
            ++inBag; // the bag holds its tiles anywhere beyond its line
            continue;
        }
        const std::string tile = "le jeton " + std::to_string(t);
        if (place::inBoardArea(p)) {
            // A board tile must lie exactly on a square: left 275 is 5 twips off the grid and is
            // refused.
            const int n = place::squareOf(p);
            if (n == 0) {
                refuseSavedTiles(tile + " n'est pas sur une case");
            }
            // The post-increment reads the old count, so the second tile on a square finds 1 and
            // is refused.
            if (onSquare[static_cast<std::size_t>(n)]++ != 0) {
                refuseSavedTiles("deux jetons sur la case " + std::to_string(n));
            }
            continue;
        }
        bool placed = false;
        // Rack 1 is tried before rack 2, each by both Left and Top; the two racks' Lefts differ by
        // 30, which is not a multiple of 510, so a place matches at most one rack.
        for (int rack = 1; rack <= 2 && !placed; ++rack) {
            const int k = place::slotExactly(rack, p);
            if (k != 0) {
                if (onSlot[static_cast<std::size_t>(rack)][static_cast<std::size_t>(k)]++ != 0) {
                    refuseSavedTiles("deux jetons sur la place " + std::to_string(k) + " du chevalet " +
                                     std::to_string(rack));
                }
                placed = true;
            }
        }
        if (!placed) {
            refuseSavedTiles(tile + " n'est ni sur une case, ni sur un chevalet, ni dans le sac");
        }
    }
    // After every draw the rack of the player to move is full, or the bag empty.
    if (saved.gameOver == 0 && saved.manualDraw != 1 && inBag > 0) {
        const int rack =
            saved.gameMode == static_cast<int>(GameMode::Classic) && saved.currentPlayer == 2 ? 2 : 1;
        int held = 0;
        for (int k = 1; k <= kRackSize; ++k) {
            held += onSlot[static_cast<std::size_t>(rack)][static_cast<std::size_t>(k)];
        }
        if (held < kRackSize) {
            refuseSavedTiles("des jetons posés sur la grille n'ont pas été comptés");
        }
    }
}

SavedGame savedGameOf(const Table& shown, GameContext state) {
    const GameState& g = state.game;
    const GameWindowState& w = state.window;
    // The tiles laid this turn go back to the rack in the file, as "Ranger les jetons"
    // puts them; the game on screen keeps them where they are.
    Table table = shown;
    // A finished game has no move in progress, so the copy is not tidied.
    if (!g.gameOver) {
        tidyRack(table, g);
    }
    SavedGame saved;
    saved.gameOver = g.gameOver;
    for (int t = 1; t <= kTileCount; ++t) {
        const Place& at = table.tiles[t].place;
        saved.tiles[static_cast<std::size_t>(t)] = SavedTilePlace{at.top, at.left};
    }
    saved.drawNumber = g.drawNumber;
    saved.firstPlayerName = g.firstPlayerName;
    saved.currentPlayer = g.currentPlayer;
    saved.gameMode = static_cast<int>(g.gameMode);
    // A Duplicate game with the manual draw switches the option off once the bag
    // has been gone through; the game's own value tells how it was drawn.
    saved.manualDraw = g.gameMode == GameMode::Duplicate ? w.manualDrawGame : state.options.manualDraw;
    saved.playerName1 = g.playerName1;
    saved.playerName2 = g.playerName2;
    saved.movesPlayer1 = w.movesPlayer1;
    saved.movesPlayer2 = w.movesPlayer2;
    saved.gameDuration = w.gameDuration;
    saved.turnPlayer = w.turnPlayer;
    saved.total1 = table.scores.total1;
    saved.total2 = table.scores.total2;
    saved.total = table.scores.total;
    saved.rackLetters1 = table.rackLetters1;
    saved.rackLetters2 = table.rackLetters2;
    saved.average1 = table.scores.average1;
    saved.average2 = table.scores.average2;
    saved.average = table.scores.average;
    saved.blankLetter1 = table.tiles[kFirstBlank].letter;
    saved.blankLetter2 = table.tiles[kSecondBlank].letter;
    saved.history = state.history.lines();
    return saved;
}

std::string savedGameCaption(GameMode mode, const std::string& gameName) {
    return prefixOf(mode) + gameName;
}

std::string suggestSaveName(Table& table, const GameState& game, GameWindowState& window) {
    const std::string& caption = table.caption;
    // The caption still ends with the mode name alone, so the game gets the next PartieN: with the
    // counter at 2, the name is Partie3.
    if (endsWith(caption, "raînement") || endsWith(caption, "Classique") || endsWith(caption, "Duplicate") ||
        endsWith(caption, "contre le top")) {
        ++window.unnamedGameCount;
        const std::string name = "Partie" + std::to_string(window.unnamedGameCount);
        table.caption = savedGameCaption(game.gameMode, name);
        return name;
    }
    // The Classic and Duplicate prefixes have the same length.
    const std::string& prefix = game.gameMode == GameMode::Training ? kTrainingPrefix
                                : game.gameMode == GameMode::Top    ? kTopPrefix
                                                                    : kClassicPrefix;
    // The prefix's length comes from text::charCount and the caption is cut with afterChars:
    // "Motrellographe - Mode Classique - Finale" gives "Finale".
    return afterChars(caption, text::charCount(prefix));
}

void cancelSave(GameContext state) {
    state.window.saveCancelled = true;
    state.game.unsavedChanges = false;
}

void markSaved(Table& table, GameContext state, const std::string& gameName) {
    table.controls.saveEnabled = false;
    table.caption = savedGameCaption(state.game.gameMode, gameName);
    state.game.unsavedChanges = false;
}

Message restoreSavedGame(const SavedGame& saved, const std::string& gameName,
                         const std::string& nameInCapitals, const FileStamp& stamp, Table& table,
                         GameContext state) {
    GameState& g = state.game;
    GameWindowState& w = state.window;
    const std::string nl = text::kCrLf;

    // The clock, the move timers and any drag in progress start afresh.
    w.clockRunning = true;
    g.historyCount = 0;
    w.clockHours = w.clockMinutes = w.clockSeconds = 0;
    table.moveClock = "00:00:00";
    table.moveTime = "00:00";
    w.dragTile = 0;
    table.info.clear();

    // A finished game shows when it ended, taken from the file's stamp.
    g.gameOver = saved.gameOver == 1;
    if (g.gameOver) {
        table.info = nl + "Partie finie le" + nl + stamp.date + "  à  " + stamp.time;
    }
    // The tiles are restored before rebuildBoard, which reads their places.
    restoreTiles(saved, table, g);

    g.drawNumber = static_cast<std::int16_t>(saved.drawNumber);
    g.firstPlayerName = saved.firstPlayerName;
    g.currentPlayer = static_cast<std::uint8_t>(saved.currentPlayer);
    g.gameMode = static_cast<GameMode>(saved.gameMode);
    // The file's draw mode replaces the program's manual-draw option, and further down it becomes
    // the game's own value.
    state.options.manualDraw = static_cast<std::int16_t>(saved.manualDraw);
    g.playerName1 = saved.playerName1;
    g.playerName2 = saved.playerName2;
    w.movesPlayer1 = static_cast<std::uint8_t>(saved.movesPlayer1);
    w.movesPlayer2 = static_cast<std::uint8_t>(saved.movesPlayer2);
    w.gameDuration = saved.gameDuration;
    table.gameTime = saved.gameDuration;
    w.turnPlayer = static_cast<std::uint8_t>(saved.turnPlayer);
    // The score board is reset first, so any field the file does not carry takes its default.
    table.scores = ScoreBoard{};
    table.scores.total1 = saved.total1;
    table.scores.total2 = saved.total2;
    table.scores.total = saved.total;
    table.scores.average1 = saved.average1;
    table.scores.average2 = saved.average2;
    table.scores.average = saved.average;
    table.rackLetters1 = saved.rackLetters1;
    table.rackLetters2 = saved.rackLetters2;
    table.caption = savedGameCaption(g.gameMode, gameName);

    state.history.restore(saved.history);
    // historyCount is the number of restored lines.
    g.historyCount = static_cast<std::int16_t>(saved.history.size());

    const int onBoard = rebuildBoard(table);
    // The next move is checked for contact only when letters lie on the board.
    w.wordOnBoard = onBoard > 0 ? 1 : 0;

    // Uses the board count that rebuildBoard just returned.
    table.controls.exchangeEnabled = exchangeAllowed(g.gameMode, onBoard, state.options.manualDraw);
    // The player to move in a Classic game may always pass, a blocked end included.
    table.controls.passEnabled =
        (g.gameMode == GameMode::Classic || g.gameMode == GameMode::Top) && !g.gameOver;
    if (g.gameMode == GameMode::Top) {
        refreshTopShare(table.scores);
    }
    w.manualDrawGame = state.options.manualDraw;
    const std::string drawText =
        nl + (state.options.manualDraw == 1 ? "Tirage des jetons: MANUEL" : "Tirage des jetons: AUTOMATIQUE");
    // layOut needs gameMode and turnPlayer already restored; in an unfinished Classic game it sets
    // Info to the player who plays.
    layOut(table, state);

    // No move is in progress after opening, so count, tidy and save start disabled.
    table.controls.countEnabled = false;
    table.controls.tidyEnabled = false;
    table.controls.saveEnabled = false;
    table.controls.remainingEnabled = true;
    g.unsavedChanges = false;
    g.openSavedAtStart = false;
    return openedGameMessage(state, nameInCapitals, stamp, drawText);
}

Message deleteQuestion(const std::string& fileName) {
    return Message{"Supprimer l'enregistrement ''" + fileName + "''", kProgramTitle, MessageIcon::Critical,
                   MessageButtons::YesNo};
}

} // namespace lettrix
