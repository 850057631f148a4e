#pragma once

#include "engine/game/Board.h"

#include <QColor>
#include <QWidget>
#include <array>

namespace lettrix {

class TileSet;

// The board frame (`Fra1`): the 225 square pictures and the row and column
// strips, in the colour set the options choose.
class BoardWidget : public QWidget {
    Q_OBJECT
public:
    explicit BoardWidget(QWidget* parent);

    // Square pictures and strips for a square colour set (1..4).
    void loadSquares(int squareColour);
    void setBackground(const QColor& colour);

    int squareColour() const { return m_squareColour; }
    // The picture name shown on square n, e.g. "COULR1", "ETOILE3", "FOND2".
    QString squarePicture(int n) const;
    // Which strip style shows (1..3).
    int stripStyle() const { return m_stripStyle; }
    // The square whose picture lies under a point of the board (pixels), or 0.
    int squareAt(QPoint boardPoint) const;

    // Keeps what lies on each square for a screen reader; the tiles themselves
    // are widgets of their own, drawn over the board.
    void showLetters(const TileSet& tiles);
    // What a screen reader says of square n: "H8, mot compte double, vide",
    // "H8, E", "C3, joker valant S".
    QString squareName(int n) const;
    // The square's kind, spoken after its name: "lettre compte triple", "case simple".
    static QString squareKindName(int n);
    // Where square n lies on the board, in pixels.
    QRect squareRect(int n) const;

Q_SIGNALS:
    // The left button was pressed on square n (1..225).
    void squareClicked(int n);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    int m_squareColour = 1;
    int m_stripStyle = 1;
    QColor m_background;
    // The letter lying on each square as it is spoken, empty when the square is free.
    std::array<QString, kSquareCount + 1> m_letters;
};

} // namespace lettrix
