#pragma once

class QMenu;
class QPoint;
class QWidget;

namespace lettrix {

class Program;

// "Taille de l'affichage": the player shows the game and its windows larger or
// smaller with Ctrl + plus, Ctrl + minus and Ctrl + 0 in the game window, or with
// the game window's menu, which a right click outside the squares opens.
void addDisplaySizeControls(QWidget& gameWindow, QWidget& board, Program& program);

// The menu of sizes, the current one checked (the caller shows it and owns it).
QMenu* displaySizeMenu(Program& program, QWidget* parent);

// Whether a point of the board frame (pixels) lies on its margin: the strips and
// the border around the fifteen rows of squares.
bool onBoardMargin(QPoint boardPoint);

} // namespace lettrix
