/*
 * Builds the end of a game. The functions that end a blocked Classic game, a resignation or a
 * blocked Training or Duplicate game change the table and store an end cause in the window state.
 * endOfGame later reads that cause back, with the scores and names, to compose the notice, the
 * Info texts, the record question and the best-score entry. Classic blocking is read from the bag
 * and the last two history lines alone, and solo blocking from a placement check of rack 1. The
 * window calls beginEndOfGame before the announcement and finishEndOfGame after the answer.
 */
#include "engine/game/EndOfGame.h"

#include "engine/game/HistoryLine.h"
#include "engine/game/Placing.h"
#include "engine/game/Strength.h"
#include "engine/game/Turns.h"
#include "engine/records/RuntimeError.h"
#include "engine/records/Text.h"

namespace lettrix {
namespace {

// The closing question of Classic, Duplicate and drawn results; Training builds its own two-line
// wording instead.
constexpr const char* kRecordQuestion =
    "Voulez-vous inscrire ce résultat dans le tableau récapitulant les meilleurs scores ?      ";

// Puts CR LF between lines and none after the last, so an empty string makes a blank line: {"",
// "a"} gives CR LF followed by "a".
std::string joinLines(std::initializer_list<std::string> lines) {
    std::string out;
    bool first = true;
    for (const std::string& line : lines) {
        if (!first) {
            out += text::kCrLf;
        }
        out += line;
        first = false;
    }
    return out;
}

Message recordQuestion(std::string text) {
    return Message{std::move(text), kEndOfGameTitle, MessageIcon::Warning, MessageButtons::YesNo};
}

// Any player other than 1 is read as player 2; the total goes in as text, the average as the score
// board keeps it.
ScoreEntry playerEntry(const Table& table, const GameState& game, int player, std::string kind) {
    const ScoreBoard& s = table.scores;
    return player == 1 ? ScoreEntry{game.playerName1, std::to_string(s.total1), s.average1, std::move(kind)}
                       : ScoreEntry{game.playerName2, std::to_string(s.total2), s.average2, std::move(kind)};
}

// A drawn game is recorded once for both players: the first four letters of each
// name, with player 1's points and average.
ScoreEntry sharedEntry(const Table& table, const GameState& game, std::string kind) {
    ScoreEntry entry = playerEntry(table, game, 1, std::move(kind));
    entry.name = text::leftChars(game.playerName1, 4) + " " + text::leftChars(game.playerName2, 4);
    return entry;
}

std::string drawLine(const Table& table) {
    return "Avec un score de " + std::to_string(table.scores.total1) + " à " +
           std::to_string(table.scores.total2) + ", il y a égalité entre les joueurs.";
}

// Both players have the same points: the tie is announced and recorded as one
// shared entry, the same way in Classic and in Duplicate.
void announceDraw(EndOfGame& end, const Table& table, const GameState& game, std::string kind) {
    end.question = recordQuestion(joinLines({drawLine(table) + "      ", "", kRecordQuestion}));
    end.infoAfterQuestion = drawLine(table);
    end.entry = sharedEntry(table, game, std::move(kind));
}

// Why a blocked game ended, shown before the result.
Message blockedNotice(std::initializer_list<std::string> lines) {
    return Message{joinLines(lines), "", MessageIcon::Information, MessageButtons::Ok};
}

Message soloBlockedNotice() {
    return blockedNotice({"", "Fin de la partie.", "",
                          "Le sac est vide et les lettres de votre chevalet ne peuvent plus former aucun mot "
                          "sur la grille."});
}

// Lists the occupied slots in order, a blank as '?', then the rack's value; 0 and 1 take the
// singular, so an empty rack reads "aucune lettre, 0 point en moins".
std::string lostLine(const Table& table, const GameState& game, int player) {
    std::string letters;
    for (int k = 1; k <= kRackSize; ++k) {
        if (const int t = table.tiles.tileOnSlot(player, k); t != 0) {
            letters += isBlank(t) ? '?' : table.tiles[t].letter;
        }
    }
    const int value = rackValue(table, player);
    return playerName(game, player) + " : " + (letters.empty() ? "aucune lettre" : letters) + ", " +
           std::to_string(value) + (value == 1 || value == 0 ? " point" : " points") + " en moins.";
}

// Both Training causes share this text, and only the blocked one adds the notice; the entry is
// always player 1's, with manual draw read from the options.
EndOfGame trainingEnd(const Table& table, GameContext state) {
    EndOfGame end;
    if (state.window.endCause == kTrainingBlockedEnd) {
        end.notice = soloBlockedNotice();
    }
    end.scoreKind = ScoreKind::Training;
    end.infoBeforeQuestion = "Fin de la partie.";
    end.question = recordQuestion(joinLines(
        {"", "La partie se termine sur un score de " + std::to_string(table.scores.total1) + " points.", "",
         "Voulez-vous inscrire ce résultat dans le tableau      ",
         "          récapitulant les meilleurs scores ?"}));
    end.entry =
        playerEntry(table, state.game, 1, scoreKindText(ScoreKind::Training, state.options.manualDraw == 1));
    return end;
}

// `emptied`: the player who emptied his rack, 0 when nobody could lay a word any
// more. `resigned`: the player who resigned, 0 when nobody did.
EndOfGame classicEnd(const Table& table, GameContext state, int emptied, int resigned = 0) {
    const GameState& g = state.game;
    const std::string& gainer = emptied == 1 ? g.playerName1 : g.playerName2;
    const std::string& loser = emptied == 1 ? g.playerName2 : g.playerName1;
    EndOfGame end;
    end.scoreKind = ScoreKind::Classic;
    // The notice goes by priority: a resignation first, then a blocked game listing each rack's
    // loss, then an emptied rack, whose points come from leftoverPoints as the window state holds
    // them.
    if (resigned != 0) {
        end.notice =
            blockedNotice({"", "Fin de la partie.", "", playerName(g, resigned) + " abandonne la partie."});
    } else if (emptied == 0) {
        end.notice = blockedNotice({"", "Fin de la partie.", "",
                                    "Plus aucun des deux joueurs ne peut placer de mot : chacun retranche de "
                                    "son score la valeur des lettres restant sur son chevalet.",
                                    "", lostLine(table, g, 1), lostLine(table, g, 2)});
    } else {
        end.notice =
            Message{joinLines({"", "Fin de la partie.", "",
                               gainer + " ajoute à son score " + std::to_string(state.window.leftoverPoints) +
                                   " points, total de la valeur des lettres restant dans le chevalet de " +
                                   loser + ". " + loser + " retranche ce même total de son score."}),
                    "", MessageIcon::Information, MessageButtons::Ok};
    }
    std::string kind = scoreKindText(ScoreKind::Classic, state.options.manualDraw == 1);
    if (g.computerPlayer != 0) {
        // The name column holds ten characters: the computer's strength goes with the
        // kind of game, in the last column, whose width is free.
        if (kind.ends_with('.')) {
            kind.pop_back();
        }
        kind += " - " + computerNameWithStrength(g.computerStrength) + ".";
    }
    // d is player 1's lead; a tie counts as a draw only without a resignation, since with one the
    // scores no longer decide.
    const int d = table.scores.total1 - table.scores.total2;
    if (d == 0 && resigned == 0) {
        announceDraw(end, table, g, std::move(kind));
        return end;
    }
    // Whoever resigns loses, whatever the scores.
    const int winner = resigned != 0 ? otherPlayer(resigned) : d >= 1 ? 1 : 2;
    // Example: 250 to 250 with player 1 resigned gives winner 2; 250 to 240 without a resignation
    // gives winner 1, d being 10.
    const std::string result = "Avec un score de " + std::to_string(table.scores.total1) + " à " +
                               std::to_string(table.scores.total2) + ", " +
                               (winner == 1 ? g.playerName1 : g.playerName2) +
                               " est le gagnant(te) de la partie.";
    end.infoBeforeQuestion = result;
    end.question = recordQuestion(joinLines({result, "", kRecordQuestion}));
    end.entry = playerEntry(table, g, winner, std::move(kind));
    return end;
}

EndOfGame duplicateEnd(const Table& table, GameContext state) {
    const GameState& g = state.game;
    EndOfGame end;
    end.scoreKind = ScoreKind::Duplicate;
    if (state.window.endCause == kDuplicateBlockedEnd) {
        end.notice = soloBlockedNotice();
    }
    // Manual draw is read here from manualDrawGame in the window state, not from the options as in
    // Classic and Training.
    std::string kind = scoreKindText(ScoreKind::Duplicate, state.window.manualDrawGame == 1);
    const int p1 = table.scores.total1;
    const int p2 = table.scores.total2;
    if (p1 == p2) {
        announceDraw(end, table, g, std::move(kind));
        return end;
    }
    const int winner = p1 > p2 ? 1 : 2;
    const std::string& name = winner == 1 ? g.playerName1 : g.playerName2;
    const int won = winner == 1 ? p1 : p2;
    const int other = winner == 1 ? p2 : p1;
    end.question = recordQuestion(
        joinLines({"",
                   name + " est le gagnant(te) de cette partie qui se termine sur un score de " +
                       std::to_string(won) + " à " + std::to_string(other) + ".",
                   "", kRecordQuestion}));
    // When player 2 wins, Info keeps the draw step's "Fin de la partie".
    if (winner == 1) {
        end.infoAfterQuestion = "Fin de la partie.";
    }
    end.entry = playerEntry(table, g, winner, std::move(kind));
    return end;
}

} // namespace

// Sums the value field of each occupied slot from 1 to kRackSize; an empty rack is worth 0.
int rackValue(const Table& table, int player) {
    int value = 0;
    for (int k = 1; k <= kRackSize; ++k) {
        if (const int t = table.tiles.tileOnSlot(player, k); t != 0) {
            value += table.tiles[t].value;
        }
    }
    return value;
}

// Trailing spaces are trimmed first so that a padded history line still matches one of the two
// endings.
bool laidNoWord(const std::string& historyLine) {
    std::string line = historyLine;
    while (!line.empty() && line.back() == ' ') {
        line.pop_back();
    }
    return line.ends_with(" : passe son tour.") || line.ends_with(" a dépassé son temps de réflexion.");
}

namespace {

bool bagEmpty(const GameState& game) {
    for (int t = 1; t <= kTileCount; ++t) {
        if (game.inBag[static_cast<std::size_t>(t)] == 1) {
            return false;
        }
    }
    return true;
}

} // namespace

// All conditions must hold: Classic, not over, empty bag, at least two history lines, and both of
// the last two laid no word; a single line, or a move between two passes, gives false.
bool classicBlocked(const GameState& game, const History& history) {
    const std::vector<std::string>& lines = history.lines();
    return game.gameMode == GameMode::Classic && !game.gameOver && bagEmpty(game) && lines.size() >= 2 &&
           laidNoWord(lines[lines.size() - 1]) && laidNoWord(lines[lines.size() - 2]);
}

void endBlockedClassic(Table& table, GameContext state) {
    GameWindowState& w = state.window;
    ScoreBoard& s = table.scores;
    // Cleared because a blocked game has no player who emptied his rack and gains the other's
    // letters.
    w.leftoverLetters.clear();
    w.leftoverPoints = 0;
    for (int player = 1; player <= 2; ++player) {
        for (int k = 1; k <= kRackSize; ++k) {
            if (const int t = table.tiles.tileOnSlot(player, k); t != 0) {
                Tile& tile = table.tiles[t];
                tile.movable = false;
                tile.valueEnabled = false;
            }
        }
    }
    // Example: totals 300 and 280 with racks worth 5 and 12 become 295 and 268, total 563; the
    // average is then set from the total over 2LL times drawNumber.
    s.total1 -= rackValue(table, 1);
    s.total2 -= rackValue(table, 2);
    s.total = s.total1 + s.total2;
    setAverage(s.average, s.total, 2LL * state.game.drawNumber);
    table.info = "Fin de la partie";
    table.controls.passEnabled = false;
    table.controls.exchangeEnabled = false;
    state.game.unsavedChanges = false;
    w.endCause = kClassicBlockedEnd;
}

bool endClassicIfBlocked(Table& table, GameContext state) {
    if (!classicBlocked(state.game, state.history)) {
        return false;
    }
    endBlockedClassic(table, state);
    return true;
}

// The player to move is named, any currentPlayer other than 2 read as player 1; No is the default
// button.
Message resignQuestion(const GameState& game) {
    Message question;
    question.text = joinLines({playerName(game, game.currentPlayer == 2 ? 2 : 1) +
                                   ", voulez-vous vraiment abandonner la partie ?      ",
                               "", "Votre adversaire en sera déclaré le gagnant."});
    question.title = "Abandonner";
    question.icon = MessageIcon::Question;
    question.buttons = MessageButtons::YesNo;
    question.defaultButton = MessageAnswer::No;
    return question;
}

void resignClassic(Table& table, GameContext state) {
    GameState& g = state.game;
    const int player = g.currentPlayer == 2 ? 2 : 1;
    // tidyRack runs before the history line and before the tiles are fixed, so the resigning
    // player's laid tiles are back on his rack first.
    tidyRack(table, g);
    appendHistoryLine(state, HistoryLine::resignation(g.drawNumber, playerName(g, player)));
    for (int p = 1; p <= 2; ++p) {
        for (int k = 1; k <= kRackSize; ++k) {
            if (const int t = table.tiles.tileOnSlot(p, k); t != 0) {
                table.tiles[t].movable = false;
            }
        }
    }
    table.info = "Fin de la partie";
    table.controls.passEnabled = false;
    table.controls.exchangeEnabled = false;
    g.unsavedChanges = false;
    // The scores are left alone: classicEnd names the other player winner whatever they are.
    state.window.endCause = player == 1 ? EndCause::Player1Resigned : EndCause::Player2Resigned;
}

// The && chain stops on a null check before canLay is reached; only rack 1's playable letters are
// tested against the board's fixed tiles.
bool soloBlocked(const Table& table, const GameState& game, const PlacementCheck* check) {
    return check != nullptr &&
           (game.gameMode == GameMode::Training || game.gameMode == GameMode::Duplicate) && !game.gameOver &&
           bagEmpty(game) && !check->canLay(BoardLetters::fixedTiles(table), playableRack(table, 1));
}

void endBlockedSolo(Table& table, GameContext state) {
    table.info = "Fin de la partie";
    table.controls.passEnabled = false;
    table.controls.exchangeEnabled = false;
    state.game.unsavedChanges = false;
    state.window.endCause =
        state.game.gameMode == GameMode::Training ? kTrainingBlockedEnd : kDuplicateBlockedEnd;
}

namespace {

// Each cause maps to one builder, Classic taking the emptied player and the resigned player as 0,
// 1 or 2; EndCause::None, or any value not listed, leaves the switch and throws kInvalidCall.
EndOfGame endOfGameOfItsCause(const Table& table, GameContext state) {
    switch (state.window.endCause) {
    case kTrainingEnd:
    case kTrainingBlockedEnd:
        return trainingEnd(table, state);
    case kClassicEnd1:
        return classicEnd(table, state, 1);
    case kClassicEnd2:
        return classicEnd(table, state, 2);
    case kClassicBlockedEnd:
        return classicEnd(table, state, 0);
    case EndCause::Player1Resigned:
        return classicEnd(table, state, 0, 1);
    case EndCause::Player2Resigned:
        return classicEnd(table, state, 0, 2);
    case kDuplicateEnd:
    case kDuplicateBlockedEnd:
        return duplicateEnd(table, state);
    case EndCause::None:
        break;
    }
    throw RuntimeError(errnum::kInvalidCall);
}

} // namespace

EndOfGame endOfGame(const Table& table, GameContext state) {
    EndOfGame end = endOfGameOfItsCause(table, state);
    if (state.game.movesTakenBack) {
        // A game where moves were taken back is recorded as such, so that the best
        // scores stay honest.
        std::string& kind = end.entry.kind;
        // The mark goes before a final period: a kind "X." becomes "X (avec retours).", while one
        // without a period gets the mark at its end.
        const bool stop = kind.ends_with('.');
        if (stop) {
            kind.pop_back();
        }
        kind += kTakenBackMark;
        if (stop) {
            kind += '.';
        }
    }
    return end;
}

// Sets unsavedChanges back to true after the blocked and resign paths cleared it, so the finished
// game can be saved during the announcement.
void beginEndOfGame(GameState& game) {
    game.unsavedChanges = true;
}

// Once gameOver is set, classicBlocked and soloBlocked both return false.
void finishEndOfGame(GameState& game) {
    game.gameOver = true;
}

} // namespace lettrix
