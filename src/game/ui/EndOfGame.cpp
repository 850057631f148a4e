/*
 * Runs the end of a game in the game window. It disables the remaining-letters button, computes
 * the result, shows its notice and question, and on Yes appends a score line to the score file.
 * Each rules step runs through guarded under the end-of-game code, so a failure is reported and
 * the window still finishes.
 */
#include "game/ui/EndOfGame.h"

#include "game/EndOfGame.h"
#include "game/ui/FrmMotrel.h"
#include "game/ui/Guarded.h"
#include "game/ui/Program.h"
#include "records/ErrorReport.h"

#include <QPushButton>

namespace lettrix {

void runEndOfGame(Program& program, FrmMotrel& window) {
    ProgramState& state = program.state();
    Table& table = window.table();
    const char* code = location::kEndOfGame;

    guarded(program, code, [&] {
        if (auto* remaining = window.findChild<QPushButton*>(QStringLiteral("CmdReste"))) {
            remaining->setEnabled(false);
        }
        beginEndOfGame(state.game);
    });

    std::optional<EndOfGame> end;
    guarded(program, code, [&] { end = endOfGame(table, state); });
    // end stays empty if endOfGame threw; then no message is shown, but finishEndOfGame still
    // runs.
    if (end) {
        if (end->notice) {
            program.prompter().message(&window, *end->notice);
        }
        if (end->infoBeforeQuestion) {
            table.info = *end->infoBeforeQuestion;
            window.refreshScores();
        }
        const MessageAnswer answer = program.prompter().message(&window, end->question);
        // Info changes only after the question closes, so the earlier text shows while the player
        // answers.
        if (end->infoAfterQuestion) {
            table.info = *end->infoAfterQuestion;
        }
        if (answer == MessageAnswer::Yes) {
            guarded(program, code, [&] {
                const QString file = program.appFile(QString::fromStdString(scoreFileName(end->scoreKind)));
                appendScoreLine(file.toStdString(), end->entry, program.clock().now(), table.gameTime);
            });
        }
    }

    finishEndOfGame(state.game);
    window.refresh();
}

} // namespace lettrix
