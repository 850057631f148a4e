#pragma once

#include "engine/game/Places.h"

#include <QTimer>
#include <QWidget>

namespace lettrix {

// A mark over one square or rack slot of the game window, above the tiles: the
// keyboard's cursor with the direction the word runs, or the place where the tile
// being dragged would land. The mouse goes through it to what lies beneath.
class SquareMark : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Cursor, DropTarget };
    SquareMark(Kind kind, QWidget* window);

    // Covers the tile-sized place of the window at this Left and Top (twips).
    void cover(const Place& place);
    const Place& covered() const { return m_place; }
    // Puts the mark back over its place after the window's scale changed.
    void followScale();

    void setAcross(bool across);
    bool across() const { return m_across; }
    // The cursor turns red for a moment: the key could not be played.
    void flashRefused();
    bool refused() const { return m_refused.isActive(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintCursor(QPainter& p) const;
    void paintDropTarget(QPainter& p) const;

    Kind m_kind;
    Place m_place;
    bool m_across = true;
    QTimer m_refused;
};

} // namespace lettrix
