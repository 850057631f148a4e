/*
 * Runs the end of a game in a fixed order: beginEnd, then end() to get the result, then an
 * optional notice, optional info, the yes/no question and more optional info. On Yes, a score line
 * is appended to the file for that kind of score. finishEnd runs last, outside any guarded block
 * and whatever the branches did. The three guarded steps all report under the same end-of-game
 * location code.
 */
#include "windows/game/RunEndOfGame.h"

#include "engine/records/ErrorReport.h"
#include "windows/base/GameModel.h"
#include "windows/base/GameView.h"
#include "windows/base/Guarded.h"
#include "windows/base/Program.h"

namespace lettrix {

void runEndOfGame(Program& program, GameView& window) {
    GameModel& model = program.model();
    const char* code = location::kEndOfGame;

    guarded(program, code, [&] { model.change([](Game& game) { game.beginEnd(); }); });

    std::optional<EndOfGame> end;
    guarded(program, code, [&] { end = model.change([](Game& game) { return game.end(); }); });
    // end stays empty when the guarded step assigned nothing; then no message is shown and only
    // finishEnd follows.
    if (end) {
        if (end->notice) {
            program.prompter().message(&window.widget(), *end->notice);
        }
        if (end->infoBeforeQuestion) {
            model.change([&end](Game& game) { game.showInfo(*end->infoBeforeQuestion); });
        }
        const MessageAnswer answer = program.prompter().message(&window.widget(), end->question);
        if (end->infoAfterQuestion) {
            model.change([&end](Game& game) { game.showInfo(*end->infoAfterQuestion); });
        }
        if (answer == MessageAnswer::Yes) {
            guarded(program, code, [&] {
                // The file name depends on the score kind; the line is stamped with the program
                // clock's current time and the table's game time.
                const QString file = program.appFile(QString::fromStdString(scoreFileName(end->scoreKind)));
                appendScoreLine(file.toStdString(), end->entry, program.clock().now(),
                                model.table().gameTime);
            });
        }
    }

    model.change([](Game& game) { game.finishEnd(); });
}

} // namespace lettrix
