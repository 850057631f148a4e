#include "engine/game/EndOfGame.h"

#include "engine/game/Strength.h"
#include "engine/records/RuntimeError.h"
#include "engine/records/Text.h"

namespace lettrix {
namespace {

constexpr const char* kRecordQuestion =
    "Voulez-vous inscrire ce résultat dans le tableau récapitulant les meilleurs scores ?      ";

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

EndOfGame trainingEnd(const Table& table, GameContext state) {
    EndOfGame end;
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

EndOfGame classicEnd(const Table& table, GameContext state, int emptied) {
    const GameState& g = state.game;
    const std::string& gainer = emptied == 1 ? g.playerName1 : g.playerName2;
    const std::string& loser = emptied == 1 ? g.playerName2 : g.playerName1;
    EndOfGame end;
    end.scoreKind = ScoreKind::Classic;
    end.notice =
        Message{joinLines({"", "Fin de la partie.", "",
                           gainer + " ajoute à son score " + std::to_string(state.window.leftoverPoints) +
                               " points, total de la valeur des lettres restant dans le chevalet de " +
                               loser + ". " + loser + " retranche ce même total de son score."}),
                "", MessageIcon::Information, MessageButtons::Ok};
    std::string kind = scoreKindText(ScoreKind::Classic, state.options.manualDraw == 1);
    if (g.computerPlayer != 0) {
        // The name column holds ten characters: the computer's strength goes with the
        // kind of game, in the last column, whose width is free.
        if (kind.ends_with('.')) {
            kind.pop_back();
        }
        kind += " - " + computerNameWithStrength(g.computerStrength) + ".";
    }
    const int d = table.scores.total1 - table.scores.total2;
    if (d == 0) {
        announceDraw(end, table, g, std::move(kind));
        return end;
    }
    const int winner = d >= 1 ? 1 : 2;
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

EndOfGame endOfGame(const Table& table, GameContext state) {
    switch (state.window.endCause) {
    case EndCause::TrainingRackEmptied:
        return trainingEnd(table, state);
    case EndCause::Player1EmptiedRack:
        return classicEnd(table, state, 1);
    case EndCause::Player2EmptiedRack:
        return classicEnd(table, state, 2);
    case EndCause::DuplicateRackEmptied:
        return duplicateEnd(table, state);
    case EndCause::None:
        break;
    }
    throw RuntimeError(errnum::kInvalidCall);
}

void beginEndOfGame(GameState& game) {
    game.unsavedChanges = true;
}

void finishEndOfGame(GameState& game) {
    game.gameOver = true;
}

} // namespace lettrix
