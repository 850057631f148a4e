#include "windows/game/WordListLoading.h"

#include "windows/base/Program.h"

namespace lettrix {

void loadWordListAtStartUp(Program& program, QWidget* parent) {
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
