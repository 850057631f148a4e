#pragma once

namespace lettrix {

class GameWindow;
class Program;

// "Fin de partie": announces the result of the finished game, offers to enter it
// in the best scores of its kind of game, and marks the game as over.
void runEndOfGame(Program& program, GameWindow& window);

} // namespace lettrix
