#pragma once

#include <QChar>
#include <QPixmap>

namespace lettrix {

// Draws the tiles and the rack slots.
class TileArt {
public:
    // A tile of aspect 1 (light orange, black letter), 2 (light orange, embossed letter)
    // or 3 (brushed metal, grey letter); a null `letter` draws the blank tile.
    static QPixmap tile(int aspect, QChar letter, int side, qreal dpr);
    // An empty rack slot: pattern 1 stone, 2 wood, 3 light cloth.
    static QPixmap rackSlot(int pattern, int side, qreal dpr);
};

} // namespace lettrix
