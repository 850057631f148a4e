#pragma once

#include "engine/game/Game.h"

#include <QObject>
#include <type_traits>
#include <utility>

namespace lettrix {

// The game as the windows see it. Every change goes through change(), which runs
// one operation of the game and then tells the observers which parts of what they
// show have changed; each window repaints its own part. Reading is free.
class GameModel : public QObject {
    Q_OBJECT
public:
    explicit GameModel(Game& game);

    const Game& game() const { return m_game; }
    const Table& table() const { return m_game.table(); }
    const GameState& state() const { return m_game.state(); }
    const GameWindowState& turn() const { return m_game.turn(); }
    const History& history() const { return m_game.history(); }

    // Runs op(game), one operation of the game, then publishes what it changed, also
    // when it throws.
    template <class Operation> decltype(auto) change(Operation&& op) {
        try {
            if constexpr (std::is_void_v<std::invoke_result_t<Operation, Game&>>) {
                std::forward<Operation>(op)(m_game);
                publish();
            } else {
                decltype(auto) result = std::forward<Operation>(op)(m_game);
                publish();
                return result;
            }
        } catch (...) {
            publish();
            throw;
        }
    }

    // What the options change in the look of the game window.
    enum class Look {
        Tiles,       // the tiles' aspect, bold values, the rack's pattern
        BoardColour, // the window's and the board's background
        Squares,     // the colours of the squares
    };
    // The player changed an option of the game window's look.
    void lookChanged(Look what);

Q_SIGNALS:
    // One signal for each part of the table (see Table.h), and the score table's also
    // for the names and the draw number.
    void tilesChanged();    // a tile moved, was drawn, got its letter or its mark
    void racksChanged();    // which rack shows
    void scoresChanged();   // points, averages, names, draw number, Info
    void clockChanged();    // the move clock, the time left, the game's duration
    void controlsChanged(); // which game commands the rules allow
    void captionChanged();  // the game window's title, whether it shows
    void historyChanged();  // a line was added, or the history was emptied
    // The turn moved on: another player to move, another phase of the turn, the
    // game over, or the computer given a player.
    void turnChanged();
    void appearanceChanged(GameModel::Look what);
    // A validated move was credited to a player with these points (after the
    // confirmation, and in Duplicate once the player is named; the computer's too); a
    // cancelled move sends nothing.
    void moveCredited(int points);

private:
    // What was last published, to tell what an operation changed.
    struct Shown {
        Table table;
        GameState state;
        int historyCount = 0;
        TurnPhase phase = TurnPhase::Laying;
        std::uint32_t turnNumber = 0;
        std::uint32_t creditNumber = 0;
    };
    void publish();

    Game& m_game;
    Shown m_shown;
};

} // namespace lettrix
