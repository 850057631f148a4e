#pragma once

namespace lettrix {

class GameView;
class Program;

// "Options du programme": the options window, opened from the game window.
void showOptionsWindow(Program& program, GameView& game);

} // namespace lettrix
