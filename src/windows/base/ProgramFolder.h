#pragma once

#include <QString>
#include <QStringList>

namespace lettrix {

// The folder where the program keeps the files it writes (option.ret, the best
// scores, histori.txt): the folder given on the command line, else the one in
// LETTRIX_DIR, else the user's data folder for lettrix (~/.local/share/lettrix).
struct ProgramFolder {
    QString path;         // absolute; empty when no folder could be had
    bool created = false; // this start made it: a new player, who has no option file yet
    QString problem;      // why no folder could be had, in French, for the terminal and a message box
};

// Picks and creates the program's folder. The first non-empty of the three wins.
ProgramFolder chooseProgramFolder(const QString& commandLineFolder, const QString& environmentFolder,
                                  const QString& userDataFolder);

// The user's data folder for lettrix (QStandardPaths' application data location);
// empty when the user has no home folder to put it in.
QString userDataFolder();

// Where saved games are opened and saved the first time: the documents folder,
// else the home folder.
QString savedGamesFolder();

// The folders that may hold the read-only data (Odmdic.ret, coucou.wav,
// AideMM.html), in the order they are searched after the program's folder:
// share/lettrix beside the executable's bin/ (any install prefix, a copied
// install tree), the executable's own folder (a build tree), then the data folder
// fixed when the build was configured.
QStringList readOnlyDataFolders(const QString& executableFolder, const QString& configuredDataFolder);

// The first of these folders that holds the file, as a path; empty when none does.
QString findDataFile(const QStringList& folders, const QString& name);

} // namespace lettrix
