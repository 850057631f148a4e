#pragma once

#include "engine/game/Tiles.h"

#include <QPoint>
#include <QWidget>

namespace lettrix {

// One tile of the game window (`Jet`(i)): its picture, its value, the "0" of a
// premium square and, for a blank, the letter given to it. The player drags it
// with the mouse; the window decides where it lands.
class TileWidget : public QWidget {
    Q_OBJECT
public:
    TileWidget(int number, QWidget* parent);

    int number() const { return m_number; }
    // Redraws from the tile's state and the appearance options.
    void showTile(const Tile& tile, int aspect, bool boldValue);
    // What a screen reader says of a tile: "H8 : E, 1 point", "chevalet, 3e lettre :
    // S, 1 point", "joker valant A".
    static QString spokenName(const Tile& tile, bool blank);

    // "Contraste élevé": the value is drawn darker, on a light plate of its own.
    void setHighContrast(bool on);
    // The colour of the value for a tile aspect (1..3), greyed or not.
    static QColor valueColour(int aspect, bool enabled, bool highContrast);
    // The plate drawn behind the value in "Contraste élevé".
    static QColor valuePlate();
    // Where the plate lies on a tile of this side, for a one- or two-figure value.
    QRect valuePlateRect() const;

Q_SIGNALS:
    void dragStarted(int number);
    // The dragged tile moved; the mouse is at this point of the window, in pixels.
    void dragMoved(int number, QPoint windowPoint);
    // The mouse let the tile go (just before dropped()).
    void dragEnded(int number);
    // The tile was let go with the mouse at this point of the window, in pixels.
    void dropped(int number, QPoint windowPoint);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QFont valueFont() const;
    QRect valueBox() const;

    int m_number;
    Tile m_tile;
    int m_aspect = 1;
    bool m_boldValue = false;
    bool m_highContrast = false;
    bool m_dragging = false;
    QPoint m_grab;
};

} // namespace lettrix
