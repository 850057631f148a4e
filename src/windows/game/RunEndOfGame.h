#pragma once

namespace lettrix {

class GameView;
class Program;

// "Fin de partie": announces the result of the finished game, offers to enter it
// in the best scores of its kind of game, and marks the game as over.
void runEndOfGame(Program& program, GameView& window);

} // namespace lettrix
