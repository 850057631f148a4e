#pragma once

namespace lettrix {

class FrmMotrel;
class Program;

// "Options du programme": the options window, opened from the game window.
void showOptionsWindow(Program& program, FrmMotrel& window);

} // namespace lettrix
