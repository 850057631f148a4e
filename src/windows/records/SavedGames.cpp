#include "windows/records/SavedGames.h"

#include "engine/game/SavedGameState.h"
#include "engine/game/TurnRecord.h"
#include "engine/players/ComputerPlayer.h"
#include "engine/records/RuntimeError.h"
#include "engine/records/Settings.h"
#include "engine/records/Text.h"
#include "engine/records/TextFile.h"
#include "windows/base/GameModel.h"
#include "windows/base/GameView.h"
#include "windows/base/Program.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QScopeGuard>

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

// Writes the game's turns beside its file. The saved game stands without them:
// a failure only leaves the analysis of the game opened again short of its moves.
void writeTurnFile(Program& program, const QString& path) {
    try {
        writeFileWhole(fsPath(turnFileOf(path)), turnRecordsText(program.model().game().turnRecords()));
    } catch (const std::exception&) {
        QFile::remove(turnFileOf(path));
    }
}

// The turns of a game just opened, read back from beside its file; what is missing
// or damaged is named for the analysis, never reported as an error.
void readTurnFile(Program& program, const QString& path) {
    const QString file = turnFileOf(path);
    const std::string name = QFileInfo(file).fileName().toStdString();
    TurnRecordsRead read;
    std::string why;
    try {
        read = readTurnRecords(readFileWhole(fsPath(file)));
        if (!read.problems.empty()) {
            why = "fichier « " + name + " » abîmé : " + read.problems.front();
            if (!why.empty() && why.back() == '.') {
                why.pop_back();
            }
        }
    } catch (const std::exception&) {
        why = "la partie a été enregistrée sans le fichier « " + name + " » qui garde ses coups";
    }
    if (why.empty()) {
        why = "le fichier « " + name + " » ne garde pas ces coups";
    }
    program.model().change(
        [&read, &why](Game& game) { game.restoreTurnRecords(std::move(read.records), why); });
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
QString chooseSaveFile(Program& program, GameView& view, const std::string& suggestion) {
    QWidget* window = &view.widget();
    const QString folder = QString::fromStdString(program.model().state().saveFolder);
    const QString suggested = suggestion.empty()
                                  ? folder
                                  : QDir(folder).filePath(QString::fromStdString(suggestion) +
                                                          QString::fromLatin1(kSavedGameExtension));
    for (;;) {
        const QString chosen = program.prompter().saveFileName(window, qs(kSaveDialogTitle), suggested,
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
        if (program.prompter().message(window, replace) == MessageAnswer::Yes) {
            return file;
        }
    }
}

// The file keeps the computer's name only: its strength is kept in the program's
// settings, by the file's path.
void rememberComputerStrength(Program& program, GameView& view, const QString& file) {
    const GameState& state = program.model().state();
    if (state.computerPlayer == 0) {
        return;
    }
    rememberSavedGameStrength(program.state().settings, QFileInfo(file).absoluteFilePath().toStdString(),
                              strengthName(state.computerStrength));
    program.saveSettings(&view.widget());
}

// A game opened against the computer goes on at the strength it was saved with;
// a file saved elsewhere, or whose strength was forgotten, at the strength chosen now.
// Its draws are random, as in any game against it.
void restoreComputerStrength(Program& program, const QString& file) {
    GameModel& model = program.model();
    const int computer = model.state().computerPlayer;
    if (computer == 0) {
        return;
    }
    const Settings& settings = program.state().settings;
    std::string name = savedGameStrength(settings, QFileInfo(file).absoluteFilePath().toStdString());
    if (name.empty()) {
        name = settings.computerStrength;
    }
    const Strength strength = strengthFromName(name).value_or(Strength::Amateur);
    model.change([computer, strength](Game& game) {
        // The computer's letters are drawn for it, never chosen by the player.
        game.setComputerOpponent(computer, strength);
    });
}

} // namespace

QString turnFileOf(const QString& savedGame) {
    const QString extension = QString::fromLatin1(kSavedGameExtension);
    const QString base =
        savedGame.endsWith(extension, Qt::CaseInsensitive) ? savedGame.chopped(extension.size()) : savedGame;
    return base + QString::fromLatin1(kTurnFileExtension);
}

bool saveGame(Program& program, GameView& view) {
    GameModel& model = program.model();
    const std::string suggestion = model.change([](Game& game) { return game.suggestSaveName(); });

    const QString file = chooseSaveFile(program, view, suggestion);
    if (file.isEmpty()) {
        model.change([](Game& game) { game.cancelSave(); });
        view.focusSink();
        return false;
    }
    const SavedGame saved = model.change([folder = QFileInfo(file).absolutePath().toStdString()](Game& game) {
        return game.savedGameIn(folder);
    });
    try {
        writeSavedGame(fsPath(file), saved);
    } catch (const std::exception& failure) {
        // Nothing was written: the game stays unsaved, and the player is told why.
        reportFileFailure(program, location::kSaveGame, failure, file);
        view.focusSink();
        return false;
    }
    writeTurnFile(program, file);
    model.change([name = savedGameName(QFileInfo(file).fileName().toStdString())](Game& game) {
        game.markSaved(name);
    });
    rememberComputerStrength(program, view, file);
    view.focusSink();
    return true;
}

bool saveForRecovery(Program& program, GameView& view, const QString& file) {
    const SavedGame saved = program.model().change([](Game& game) { return game.savedGame(); });
    try {
        writeSavedGame(fsPath(file), saved);
    } catch (const std::exception&) {
        return false;
    }
    writeTurnFile(program, file);
    rememberComputerStrength(program, view, file);
    return true;
}

void openSavedGame(Program& program, GameView& view) {
    GameModel& model = program.model();
    const GameState& state = model.state();
    QWidget& window = view.widget();
    Prompter& prompter = program.prompter();
    const auto setOpenAtStart = [&model](bool value) {
        model.change([value](Game& game) { game.setOpenSavedAtStart(value); });
    };
    if (state.unsavedChanges == 1) {
        const MessageAnswer answer =
            prompter.message(&window, Message{kSaveChangesQuestion, kProgramTitle, MessageIcon::Question,
                                              MessageButtons::YesNoCancel});
        if (answer == MessageAnswer::Cancel) {
            view.focusSink();
            setOpenAtStart(false);
            return;
        }
        // A save that could not be written was reported; the game stays on screen.
        if (answer == MessageAnswer::Yes && !saveGame(program, view) && model.turn().saveCancelled == 0) {
            return;
        }
    }

    // The window was built only to open a game: without one, back to the choice of a game.
    const auto backToGameType = [&program, &model, &window, &setOpenAtStart] {
        setOpenAtStart(false);
        program.showGameTypeWindow();
        model.change([](Game& game) { game.setNewGameRequested(true); });
        window.close();
    };
    // A game named on the command line is opened without asking.
    QString path = program.takeFileToOpen();
    if (path.isEmpty()) {
        path = prompter.openFileName(&window, qs(kOpenDialogTitle), QString::fromStdString(state.saveFolder),
                                     QString::fromLatin1(kSavedGameFilter));
    }
    if (path.isEmpty()) {
        if (state.openSavedAtStart == 1) {
            backToGameType();
            return;
        }
        // The game in progress goes on as it was.
        view.focusSink();
        return;
    }
    // The game the end of a session interrupted is offered once: read, or found
    // damaged, its file goes. The save dialogs keep their folder.
    const bool recovering = QFileInfo(path) == QFileInfo(program.recoveryFile());
    const auto offeredOnce = qScopeGuard([recovering, &path] {
        if (recovering) {
            QFile::remove(path);
            QFile::remove(turnFileOf(path));
        }
    });
    if (!recovering) {
        model.change([folder = QFileInfo(path).absolutePath().toStdString()](Game& game) {
            game.setSaveFolder(folder);
        });
    }

    // The whole file is read and checked before anything of the game changes.
    SavedGame saved;
    try {
        saved = readSavedGameFile(fsPath(path));
        checkSavedGame(saved);
    } catch (const std::exception& failure) {
        if (state.openSavedAtStart == 1) {
            // No game to play in this window: the player chooses again, with the report on top.
            backToGameType();
            reportFileFailure(program, location::kOpenGame, failure, path);
            return;
        }
        window.setEnabled(true);
        reportFileFailure(program, location::kOpenGame, failure, path);
        view.focusSink();
        return;
    }

    program.closeHistory();
    const QString name = QString::fromStdString(savedGameName(QFileInfo(path).fileName().toStdString()));
    const Message presented = model.change([&](Game& game) {
        return game.restore(saved, name.toStdString(), name.toUpper().toStdString(), stampOf(path));
    });
    readTurnFile(program, path);
    restoreComputerStrength(program, path);
    window.setEnabled(true);
    prompter.message(&window, presented);
    view.focusSink();
    // A game saved with its rack laid nowhere and the bag empty ends as it would have in play.
    if (model.change([](Game& game) { return game.endIfBlockedWhenOpened(); })) {
        view.endOfGame();
    }
}

void deleteSavedGame(Program& program, GameView& view) {
    QWidget& window = view.widget();
    Prompter& prompter = program.prompter();
    const QString path = prompter.openFileName(&window, qs(kDeleteDialogTitle),
                                               QString::fromStdString(program.model().state().saveFolder),
                                               QString::fromLatin1(kSavedGameFilter));
    if (path.isEmpty()) {
        return;
    }
    const Message question = deleteQuestion(QFileInfo(path).fileName().toStdString());
    if (prompter.message(&window, question) == MessageAnswer::Yes) {
        try {
            deleteSavedGameFile(fsPath(path));
            // Its turns go with it; a game saved without them has nothing more to delete.
            QFile::remove(turnFileOf(path));
        } catch (const std::exception& failure) {
            reportFileFailure(program, location::kDeleteGame, failure, path);
        }
    }
    view.focusSink();
}

} // namespace lettrix
