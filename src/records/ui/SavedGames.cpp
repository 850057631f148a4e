#include "records/ui/SavedGames.h"

#include "game/SavedGameState.h"
#include "game/ui/FrmMotrel.h"
#include "game/ui/Program.h"
#include "records/RuntimeError.h"
#include "records/Text.h"
#include "records/TextFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>

namespace lettrix {
namespace {

QString qs(const char* utf8) {
    return QString::fromUtf8(utf8);
}

std::filesystem::path fsPath(const QString& path) {
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

FileStamp stampOf(const QString& path) {
    const QDateTime when = QFileInfo(path).lastModified();
    return {when.toString(QStringLiteral("dd/MM/yyyy")).toStdString(),
            when.toString(QStringLiteral("hh:mm:ss")).toStdString()};
}

// The file the game is written to: the game's files carry the extension .par, so
// that the open and delete dialogs, which show only those, find it again.
QString withExtension(const QString& path) {
    const QString extension = QString::fromLatin1(kSavedGameExtension);
    return path.endsWith(extension, Qt::CaseInsensitive) ? path : path + extension;
}

// Reports a failure with the handler's location code and the file it concerned.
void reportFileFailure(Program& program, const char* locationCode, const std::exception& failure,
                       const QString& path) {
    const std::string where = text::kCrLf + QDir::toNativeSeparators(path).toStdString();
    if (const auto* known = dynamic_cast<const RuntimeError*>(&failure)) {
        program.reportError(locationCode, known->number(), known->what() + where,
                            dynamic_cast<const WriteError*>(&failure) != nullptr);
    } else {
        program.reportError(locationCode, failure);
    }
}

// The save dialog, until the player chooses a file or cancels (an empty name).
// A name typed without the extension gets it; the dialog asked before replacing
// the name as typed, so replacing the file with the extension is asked here.
QString chooseSaveFile(Program& program, FrmMotrel& window, const std::string& suggestion) {
    const QString folder = QString::fromStdString(program.state().game.saveFolder);
    const QString suggested = suggestion.empty()
                                  ? folder
                                  : QDir(folder).filePath(QString::fromStdString(suggestion) +
                                                          QString::fromLatin1(kSavedGameExtension));
    for (;;) {
        const QString chosen = program.prompter().saveFileName(&window, qs(kSaveDialogTitle), suggested,
                                                               QString::fromLatin1(kSavedGameFilter));
        if (chosen.isEmpty()) {
            return {};
        }
        const QString file = withExtension(chosen);
        if (file == chosen || !QFileInfo::exists(file)) {
            return file;
        }
        const Message replace{QFileInfo(file).fileName().toStdString() + " existe déjà." + text::kCrLf +
                                  "Voulez-vous le remplacer ?",
                              kSaveDialogTitle, MessageIcon::Warning, MessageButtons::YesNo};
        if (program.prompter().message(&window, replace) == MessageAnswer::Yes) {
            return file;
        }
    }
}

} // namespace

bool saveGame(Program& program, FrmMotrel& window) {
    ProgramState& state = program.state();
    Table& table = window.table();
    const std::string suggestion = suggestSaveName(table, state.game, state.window);
    window.refresh();

    const QString file = chooseSaveFile(program, window, suggestion);
    if (file.isEmpty()) {
        cancelSave(state);
        window.focusSink();
        return false;
    }
    state.window.saveCancelled = 0;
    state.game.saveFolder = QFileInfo(file).absolutePath().toStdString();
    try {
        writeSavedGame(fsPath(file), savedGameOf(table, state));
    } catch (const std::exception& failure) {
        // Nothing was written: the game stays unsaved, and the player is told why.
        reportFileFailure(program, location::kSaveGame, failure, file);
        window.focusSink();
        return false;
    }
    markSaved(table, state, savedGameName(QFileInfo(file).fileName().toStdString()));
    window.refresh();
    window.focusSink();
    return true;
}

void openSavedGame(Program& program, FrmMotrel& window) {
    ProgramState& state = program.state();
    Prompter& prompter = program.prompter();
    if (state.game.unsavedChanges == 1) {
        const MessageAnswer answer =
            prompter.message(&window, Message{kSaveChangesQuestion, kProgramTitle, MessageIcon::Question,
                                              MessageButtons::YesNoCancel});
        if (answer == MessageAnswer::Cancel) {
            window.focusSink();
            state.game.openSavedAtStart = 0;
            return;
        }
        // A save that could not be written was reported; the game stays on screen.
        if (answer == MessageAnswer::Yes && !saveGame(program, window) && state.window.saveCancelled == 0) {
            return;
        }
    }

    // The window was built only to open a game: without one, back to the choice of a game.
    const auto backToGameType = [&program, &state, &window] {
        state.game.openSavedAtStart = 0;
        program.showGameTypeWindow();
        state.game.newGameRequested = 1;
        window.close();
    };
    const QString path =
        prompter.openFileName(&window, qs(kOpenDialogTitle), QString::fromStdString(state.game.saveFolder),
                              QString::fromLatin1(kSavedGameFilter));
    if (path.isEmpty()) {
        if (state.game.openSavedAtStart == 1) {
            backToGameType();
            return;
        }
        // The game in progress goes on as it was.
        window.focusSink();
        return;
    }
    state.game.saveFolder = QFileInfo(path).absolutePath().toStdString();

    // The whole file is read and checked before anything of the game changes.
    SavedGame saved;
    try {
        saved = readSavedGameFile(fsPath(path));
    } catch (const std::exception& failure) {
        if (state.game.openSavedAtStart == 1) {
            // No game to play in this window: the player chooses again, with the report on top.
            backToGameType();
            reportFileFailure(program, location::kOpenGame, failure, path);
            return;
        }
        window.setEnabled(true);
        reportFileFailure(program, location::kOpenGame, failure, path);
        window.focusSink();
        return;
    }

    program.closeHistory();
    const QString name = QString::fromStdString(savedGameName(QFileInfo(path).fileName().toStdString()));
    const Message presented = restoreSavedGame(saved, name.toStdString(), name.toUpper().toStdString(),
                                               stampOf(path), window.table(), state);
    window.setEnabled(true);
    window.refresh();
    if (auto* remaining = window.findChild<QPushButton*>(QStringLiteral("CmdReste"))) {
        remaining->setEnabled(true);
    }
    prompter.message(&window, presented);
    window.focusSink();
}

void deleteSavedGame(Program& program, FrmMotrel& window) {
    ProgramState& state = program.state();
    Prompter& prompter = program.prompter();
    const QString path =
        prompter.openFileName(&window, qs(kDeleteDialogTitle), QString::fromStdString(state.game.saveFolder),
                              QString::fromLatin1(kSavedGameFilter));
    if (path.isEmpty()) {
        return;
    }
    const Message question = deleteQuestion(QFileInfo(path).fileName().toStdString());
    if (prompter.message(&window, question) == MessageAnswer::Yes) {
        try {
            deleteSavedGameFile(fsPath(path));
        } catch (const std::exception& failure) {
            reportFileFailure(program, location::kDeleteGame, failure, path);
        }
    }
    window.focusSink();
}

} // namespace lettrix
