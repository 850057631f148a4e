#pragma once

#include "engine/game/KeyboardPlacement.h"
#include "engine/game/Places.h"
#include "engine/game/Tiles.h"
#include "windows/game/GameSurface.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <array>
#include <optional>

class QKeyEvent;
class QPushButton;

namespace lettrix {

class GameSurface;
class GameModel;
class SquareMark;
class TileWidget;

// Playing from the keyboard in the game window, and the mark under a dragged tile.
//
// A click on an empty square (or an arrow key) puts the cursor there; Space or a
// second click on it turns the word between across and down. A letter lays the
// matching tile of the rack on the cursor's square (a blank when the rack has no
// such tile), Backspace takes the last one back, Enter counts the move and Escape
// tidies the rack, exactly as the buttons do. Every tile moves through the same
// drops as a mouse drag, so the board, the count and the history cannot tell the
// two apart.
class KeyboardPlay : public QObject {
    Q_OBJECT
public:
    KeyboardPlay(GameSurface& window, GameModel& model);

    KeyCursor cursor() const { return m_cursor; }
    bool cursorShown() const;
    // The player may lay tiles now, as with the mouse: a rack shows, the game is not
    // over and its tiles are in sight.
    bool playerCanPlace() const;

    // A click on square n.
    void squareClicked(int square);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool keyPressed(const QKeyEvent& key);
    void typed(char32_t character);
    void takeBack();
    void stepCursor(Arrow arrow);
    void turnCursor();
    void tidy();
    void refused();
    void showCursor();
    void hideCursor();
    // After every change of the game: the cursor goes when the player can no longer place.
    void followGame();
    // A validated move, a pass or an exchange: the next move starts afresh.
    void moveEnded();

    void dragMoved(int tile, QPoint windowPoint);
    void dragEnded();
    // The place a tile let go at this point would land on, or none when the drop
    // would be refused (a covered square or slot, outside the board and the rack).
    std::optional<Place> dropTargetAt(int tile, QPoint windowPoint) const;

    // The rack that takes and gives the tiles (the one shown), or 0.
    int rackPlayer() const;
    QPushButton* command(Command c) const;

    GameSurface& m_window;
    GameModel& m_model;
    QPointer<QWidget> m_focusSink;
    QPointer<SquareMark> m_cursorMark;
    QPointer<SquareMark> m_dropMark;
    std::array<QPointer<TileWidget>, kTileCount + 1> m_tiles{};
    KeyCursor m_cursor;
    // Where the word being typed began, for Escape to bring the cursor back.
    std::optional<KeyCursor> m_wordStart;
    KeyboardMove m_move;
    // A tile follows the mouse: the keys wait until it is let go.
    bool m_dragging = false;
};

} // namespace lettrix
