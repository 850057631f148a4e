#pragma once

#include "engine/game/Board.h"

#include <QColor>
#include <QPixmap>
#include <QSize>

namespace lettrix {

// Draws the squares of the board and the strips that name its rows and columns.
class BoardArt {
public:
    // A square of `kind` in colour set 1 (flat colours), 2 (dark grey), 3 (light grey)
    // or 4 (textured). The centre shows a white star on red; the premium squares carry
    // their label ("Mot" / "x 3", "Lettre" / "x 2").
    static QPixmap square(SquareKind kind, int set, int side, qreal dpr);
    // The plain colour of a square of `kind` in a colour set, for a board drawn too
    // small for the squares' labels.
    static QColor fill(SquareKind kind, int set);
    // Border strip 1..3 (vertical, rows A to O) or 4..6 (horizontal, columns 1 to 15).
    static QPixmap strip(int index, QSize size, qreal dpr);
};

} // namespace lettrix
