#pragma once

class QRect;
class QWidget;

namespace lettrix {

// What the other windows may ask of the game window: to be their parent and the
// window they disable, move beside or close, and to put the keyboard focus back on
// its out-of-sight focus sink (so that no button keeps a focus frame). Everything
// else they learn from the game model.
class GameView {
public:
    virtual QWidget& widget() = 0;
    virtual void focusSink() = 0;
    // A window that stopped the game (the options, the manual draw) has closed: the
    // move clock starts again from zero a moment later.
    virtual void restartMoveClockSoon() = 0;
    // The game has ended: its end (the notice, the result, the best-score question) runs.
    virtual void endOfGame() = 0;
    // The part of the window that holds only tools (the word tools, files, help,
    // options), in the window's own pixels: a window that finds no room beside the
    // game window may cover it, never the board, the racks, the counts or Info.
    virtual QRect toolsArea() const = 0;

protected:
    ~GameView() = default;
};

} // namespace lettrix
