#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>

namespace lettrix {

// The pictures of the board, the tiles and the racks, drawn at run time and kept
// in a cache. The game asks for them by the names the options choose:
//  - lettered tiles: aspect digit, 10 + rank of the letter, letter ("111A" .. "336Z");
//    aspect 1 a black letter on a light orange tile, 2 an embossed letter, 3 a grey
//    letter on a metallic tile;
//  - blanks "100AJOC" (light orange, aspects 1 and 2) and "100BJOC" (metallic);
//  - rack slots "101CHEVALET" (stone), "102CHEVALET" (wood), "103CHEVALET" (cloth);
//  - premium squares of colour set n = 1..4: "COULR"n (Mot x 3), "COULV"n (Mot x 2),
//    "COULBF"n (Lettre x 3), "COULBC"n (Lettre x 2); the centre "ETOILE2".."ETOILE4";
//    the plain squares "FOND1".."FOND4".
// A tile picture shows the letter only, large and a little up and left of centre: the
// tile's value goes in the bottom-right corner and a premium mark may go in the
// top-left corner, both drawn over the picture by the tile itself.
class Pictures {
public:
    // The picture `name`, sidePx logical pixels square, drawn for the screen's device
    // pixel ratio. A name that is not one of the 106, or a side that is not positive,
    // gives a null pixmap.
    static QPixmap named(const QString& name, int sidePx = 35);

    // Border strip ImgB(index): 1..3 vertical with the row letters A to O (17 x 511 px),
    // 4..6 horizontal with the column numbers 1 to 15 (511 x 18 px). Style 1 (1 and 4)
    // yellow on black, style 2 (2 and 5) grey bevelled cells, style 3 (3 and 6) textured
    // grey cells. Along its length the strip spans the fifteen squares exactly: the cell
    // of row or column i (1..15) starts (i - 1) * 510 twips from the strip's start and is
    // 525 twips long, scaled to the length asked for. A bad index or an empty size gives
    // a null pixmap.
    static QPixmap borderStrip(int index, QSize sizePx);

    // The 106 names: tiles by aspect and letter, the two blanks, the three rack slots,
    // the premium squares by set, the three centres, the four plain squares.
    static QStringList allNames();

    // Picture of a lettered tile for tile aspect 1..3 and letter 'A'..'Z', or of a blank
    // for '?'. Anything else gives an empty name.
    static QString tileName(int aspect, char letter);
};

} // namespace lettrix
