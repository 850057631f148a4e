/*
 * Applies the rules of a turn to the table and game state: confirming a counted move, fixing its
 * tiles, crediting the points according to the kind of game, and passing. A move goes through
 * openConfirmation, then confirmMove with the dialog's answer, then validateMove. In Duplicate,
 * validateMove only asks whom to credit, and creditDuplicateMove then does the crediting. Training
 * and Duplicate raise the draw number on every credited move; Classic and a pass raise it only
 * when the turn goes to the player named first.
 */
#include "engine/game/Turns.h"

#include "engine/game/EndOfGame.h"
#include "engine/game/HistoryLine.h"
#include "engine/game/Placing.h"
#include "engine/records/Text.h"

namespace lettrix {
namespace {

void nextDraw(GameState& game) {
    game.drawNumber = static_cast<std::int16_t>(game.drawNumber + 1);
}

// Any player number other than 1 is taken as player 2.
int& totalOf(ScoreBoard& scores, int player) {
    return player == 1 ? scores.total1 : scores.total2;
}
std::string& averageOf(ScoreBoard& scores, int player) {
    return player == 1 ? scores.average1 : scores.average2;
}

// Uses the average already updated and the time copied at validation, so the line does not depend
// on the clock having been reset.
void appendMoveLine(GameContext state, const Table& table, int player, const MoveCount& count) {
    const GameState& g = state.game;
    appendHistoryLine(state,
                      HistoryLine::move(g.drawNumber, playerName(g, player), count.mainWord, count.total(),
                                        player == 1 ? table.scores.average1 : table.scores.average2,
                                        table.validatedMoveTime));
}

void creditTraining(Table& table, GameContext state, const MoveCount& count) {
    GameState& g = state.game;
    table.scores.total1 += count.total();
    // Divided by the draw number before nextDraw raises it.
    setAverage(table.scores.average1, table.scores.total1, g.drawNumber);
    appendMoveLine(state, table, 1, count);
    nextDraw(g);
    table.info.clear();
    state.window.wordOnBoard = true;
}

// Classic: the player to move is credited and the turn goes to the other one;
// the combined average counts two moves a draw.
void creditClassic(Table& table, GameContext state, const MoveCount& count) {
    GameState& g = state.game;
    GameWindowState& w = state.window;
    w.wordOnBoard = true;
    table.controls.passEnabled = true;
    // The window's turn player is flipped on its own; the game's current player is read as 1 or 2
    // and set to the other.
    w.turnPlayer = static_cast<std::uint8_t>(otherPlayer(w.turnPlayer));
    const int player = g.currentPlayer == 1 ? 1 : 2;
    const int next = otherPlayer(player);
    g.currentPlayer = static_cast<std::uint8_t>(next);
    table.info = playsNextInfo(g, next);
    ScoreBoard& s = table.scores;
    totalOf(s, player) += count.total();
    s.total = s.total1 + s.total2;
    // The combined average counts two moves a draw: a total of 90 at draw 3 is divided by 6.
    setAverage(s.average, s.total, 2LL * g.drawNumber);
    setAverage(averageOf(s, player), totalOf(s, player), g.drawNumber);
    appendMoveLine(state, table, player, count);
    // Both moves of a Classic draw share one number: it goes up only when the player who moves
    // next bears the first player's name.
    advanceDrawNumber(g, next);
}

bool anyTileInBagArea(const Table& table) {
    for (int t = 1; t <= kTileCount; ++t) {
        if (place::inBagArea(table.tiles[t].place)) {
            return true;
        }
    }
    return false;
}

// Duplicate with the manual draw: the tiles left on the rack go back to the bag
// (on the Limite2 line) so that the next draw chooses seven tiles afresh; once
// every tile has left the bag area the rest of the game is drawn at random.
void returnManualDrawRack(Table& table, GameContext state) {
    // Once no tile lies in the bag area, manual drawing is switched off for the rest of the game.
    if (!anyTileInBagArea(table)) {
        state.options.manualDraw = 0;
        return;
    }
    for (int t = 1; t <= kTileCount; ++t) {
        Tile& tile = table.tiles[t];
        // Only tiles on player 1's rack, found by their Left, are put back on the Limite2 line and
        // marked as in the bag.
        if (place::slotByLeft(1, tile.place) != 0) {
            tile.place.left = place::kLimite2;
            state.game.inBag[static_cast<std::size_t>(t)] = 1;
        }
    }
}

// startDraw tells the caller to draw the next letters; the count and tidy buttons stay off until
// then.
MoveValidation finishValidation(Table& table) {
    table.controls.tidyEnabled = false;
    table.controls.countEnabled = false;
    MoveValidation result;
    result.startDraw = true;
    return result;
}

} // namespace

void showOnlyRackOf(Table& table, int player) {
    table.rack1Shown = player == 1;
    table.rack2Shown = player == 2;
    for (int t = 1; t <= kTileCount; ++t) {
        Tile& tile = table.tiles[t];
        // Only tiles on a rack change; tiles elsewhere keep their shown flag.
        if (place::slotByLeft(1, tile.place) != 0) {
            tile.shown = player == 1;
        } else if (place::slotByLeft(2, tile.place) != 0) {
            tile.shown = player == 2;
        }
    }
}

// A zero divisor leaves the previous text (at first "0,00") in place.
void setAverage(std::string& average, long long points, long long divisor) {
    if (divisor != 0) {
        average = text::formatAverage(points, divisor);
    }
}

const std::string& playerName(const GameState& game, int player) {
    return player == 2 ? game.playerName2 : game.playerName1;
}

void advanceDrawNumber(GameState& game, int player) {
    // Compared by name, not by player number.
    if (playerName(game, player) == game.firstPlayerName) {
        nextDraw(game);
    }
}

std::string playsNextInfo(const GameState& game, int player) {
    return std::string(text::kCrLf) + playerName(game, player) + " joue.";
}

void appendHistoryLine(GameContext state, std::string line) {
    state.history.append(std::move(line));
    state.game.historyCount = static_cast<std::int16_t>(state.history.count());
}

void resetMoveClock(Table& table, GameWindowState& window) {
    window.clockHours = 0;
    window.clockMinutes = 0;
    window.clockSeconds = 0;
    table.moveClock = "00:00:00";
}

// The long-word note is cleared once copied, so it shows in this dialog only.
ConfirmationDialog openConfirmation(GameState& game, const MoveCount& count) {
    ConfirmationDialog dialog;
    dialog.points = std::to_string(count.total());
    if (!game.longWord.empty()) {
        dialog.longWordNote = "Le mot '' " + game.longWord + " '' que vous avez validé contient plus" +
                              text::kCrLf +
                              "de neuf lettres. Sa validité n'a donc pas été vérifié par le programme.";
        game.longWord.clear();
    }
    return dialog;
}

// Only 1 stays 1; every other result becomes 2, which means cancel in confirmMove and player 2 in
// creditDuplicateMove.
std::uint8_t dialogAnswerOf(int dialogResult) {
    return dialogResult == 1 ? 1 : 2;
}

MoveValidation confirmMove(Table& table, GameContext state, const MoveCount& count, int dialogResult) {
    state.game.dialogAnswer = dialogAnswerOf(dialogResult);
    if (state.game.dialogAnswer == 2) {
        cancelMove(table, state);
        return {};
    }
    return validateMove(table, state, count);
}

// The tiles stay where they lie and stay movable; only the marks go back and the clock runs again.
void cancelMove(Table& table, GameContext state) {
    restoreMarks(table.squareMarks);
    table.controls.saveEnabled = false;
    table.controls.countEnabled = false;
    state.window.clockRunning = true;
}

// Every tile in the board area is fixed, including those fixed by earlier moves, and each square
// under one gets mark 9.
void fixMoveTiles(Table& table) {
    for (int t = 1; t <= kTileCount; ++t) {
        Tile& tile = table.tiles[t];
        if (!place::inBoardArea(tile.place)) {
            continue;
        }
        if (isBlank(t)) {
            tile.blankLabelEnabled = false;
        }
        tile.movable = false;
        const int n = place::squareOf(tile.place);
        if (n != 0) {
            table.squareMarks.set(n, 9);
        }
    }
}

MoveValidation validateMove(Table& table, GameContext state, const MoveCount& count) {
    GameState& g = state.game;
    g.unsavedChanges = true;
    table.controls.saveEnabled = true;
    // Copied before the clock is reset, so the history line still shows the time the move took.
    table.validatedMoveTime = table.moveTime;
    resetMoveClock(table, state.window);
    fixMoveTiles(table);
    switch (g.gameMode) {
    // Nothing is credited yet: dialogAnswer stays 0 until creditDuplicateMove, the buttons carry
    // the names cut to 10 characters, and the count and tidy buttons stay as they were.
    case GameMode::Duplicate: {
        state.window.wordOnBoard = true;
        g.dialogAnswer = 0;
        MoveValidation ask;
        ask.askDuplicateCredit = true;
        ask.player1Button = text::leftChars(g.playerName1, 10);
        ask.player2Button = text::leftChars(g.playerName2, 10);
        return ask;
    }
    case GameMode::Classic:
        creditClassic(table, state, count);
        break;
    case GameMode::Training:
    case GameMode::Top: // Game plays the draw of this kind itself (playTopDraw)
    case GameMode::None:
        creditTraining(table, state, count);
        break;
    }
    return finishValidation(table);
}

MoveValidation creditDuplicateMove(Table& table, GameContext state, const MoveCount& count,
                                   int dialogResult) {
    GameState& g = state.game;
    GameWindowState& w = state.window;
    // Result 1 credits player 1; any other result credits player 2.
    g.dialogAnswer = dialogAnswerOf(dialogResult);
    const int player = g.dialogAnswer;
    ScoreBoard& s = table.scores;
    totalOf(s, player) += count.total();
    s.total = s.total1 + s.total2;
    // The combined average divides by the draw number, each player's average by that player's own
    // count of credited moves: a second credited move bringing player 2 to 50 shows 25.
    setAverage(s.average, s.total, g.drawNumber);
    std::uint8_t& moves = player == 1 ? w.movesPlayer1 : w.movesPlayer2;
    moves = static_cast<std::uint8_t>(moves + 1);
    setAverage(averageOf(s, player), totalOf(s, player), moves);
    appendMoveLine(state, table, player, count);
    table.info = playerName(g, player) + " a marqué " + HistoryLine::pointsField(count.total()) + " points.";
    // Each credited Duplicate move raises the draw number.
    nextDraw(g);
    if (state.options.manualDraw == 1) {
        returnManualDrawRack(table, state);
    }
    return finishValidation(table);
}

Message passQuestion() {
    Message question;
    question.text = std::string("Attention, si vous passez votre tour, vous donnez la      ") + text::kCrLf +
                    "main a votre adversaire et ne marquez aucun points.";
    question.title = kProgramTitle;
    question.icon = MessageIcon::Information;
    question.buttons = MessageButtons::OkCancel;
    question.defaultButton = MessageAnswer::Cancel;
    return question;
}

// Resets the clock, tidies the rack, writes the pass line under the current player's name, hands
// the turn over, and returns whether the game ends because it is blocked.
bool passTurn(Table& table, GameContext state) {
    GameState& g = state.game;
    resetMoveClock(table, state.window);
    tidyRack(table, g);
    appendHistoryLine(state, HistoryLine::pass(g.drawNumber, playerName(g, g.currentPlayer)));
    giveTurnAfterPass(table, state);
    return endClassicIfBlocked(table, state);
}

void giveTurnAfterPass(Table& table, GameContext state) {
    GameState& g = state.game;
    // Called before currentPlayer changes, so otherPlayer gives the player about to move.
    advanceDrawNumber(g, otherPlayer(g.currentPlayer));
    // The rack on show decides who plays next.
    int next = 0;
    // The next player is taken from the rack on show, not from currentPlayer; when neither rack is
    // shown only the draw number may change.
    if (table.rack1Shown) {
        next = 2;
    } else if (table.rack2Shown) {
        next = 1;
    }
    if (next != 0) {
        table.info = playsNextInfo(g, next);
        g.currentPlayer = static_cast<std::uint8_t>(next);
        state.window.turnPlayer = static_cast<std::uint8_t>(next);
        showOnlyRackOf(table, next);
    }
}

} // namespace lettrix
