#include "windows/game/WordListLoading.h"

#include "engine/players/LeaveValues.h"
#include "windows/base/Program.h"

namespace lettrix {

void loadWordListAtStartUp(Program& program, QWidget* parent) {
    // The computer's leave values come from the same folders as the word list;
    // without their file (or with one that does not read) it keeps its own.
    const QString leaves = program.dataFile(QString::fromLatin1(LeaveValues::kFileName));
    if (!leaves.isEmpty()) {
        if (std::optional<LeaveValues> values = LeaveValues::load(leaves.toStdString())) {
            program.setLeaveValues(std::move(*values));
        }
    }
    const QString name = QString::fromLatin1(WordList::kFileName);
    QString file = program.dataFile(name);
    if (file.isEmpty()) {
        file = program.appFile(name); // not there either: the load reports the missing file
    }
    const WordListLoadResult result = program.state().words.load(file.toStdString());
    if (result.ok()) {
        // The letter tree is built beside the list, while the player chooses a game.
        program.startIndex();
        return;
    }
    if (result.message) {
        program.prompter().message(parent, *result.message);
    }
    program.reportError(*result.error);
}

} // namespace lettrix
