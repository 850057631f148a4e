#include "windows/records/ShowBestScores.h"

#include "windows/base/Program.h"
#include "windows/records/BestScoresWindow.h"

namespace lettrix {

void showBestScores(Program& program, QWidget* gameWindow) {
    QPointer<QWidget>& kept = program.kept().bestScores;
    if (kept) {
        kept->raise();
        kept->activateWindow();
        return;
    }
    auto* scores = new BestScoresWindow(program, gameWindow);
    kept = scores;
    // Not modal, but the game waits: its window is disabled until the scores close.
    scores->show();
}

} // namespace lettrix
