/*
 * Decides where the program writes its files and where it looks for read-only data.
 * chooseProgramFolder() takes the first non-empty candidate, makes the folder when needed and
 * reports failure as French text rather than an exception. readOnlyDataFolders() builds the list
 * that findDataFile() walks in order.
 */
#include "windows/base/ProgramFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace lettrix {

ProgramFolder chooseProgramFolder(const QString& commandLineFolder, const QString& environmentFolder,
                                  const QString& userDataFolder) {
    ProgramFolder folder;
    QString wanted = commandLineFolder;
    if (wanted.isEmpty()) {
        wanted = environmentFolder;
    }
    if (wanted.isEmpty()) {
        wanted = userDataFolder;
    }
    if (wanted.isEmpty()) {
        folder.problem =
            QStringLiteral("Aucun dossier personnel n'est connu pour y ranger les fichiers du jeu. "
                           "Indiquez un dossier avec --dossier DOSSIER ou la variable LETTRIX_DIR.");
        return folder;
    }
    // A file with that name is refused, and a missing folder is made with all its parents. created
    // marks only a folder this call made.
    const QFileInfo info(wanted);
    if (info.exists() && !info.isDir()) {
        folder.problem =
            QStringLiteral("« %1 » n'est pas un dossier : le jeu ne peut pas y ranger ses fichiers.")
                .arg(QDir::toNativeSeparators(wanted));
        return folder;
    }
    if (!info.exists()) {
        if (!QDir().mkpath(wanted)) {
            folder.problem =
                QStringLiteral("Impossible de créer le dossier « %1 » où le jeu range ses fichiers.")
                    .arg(QDir::toNativeSeparators(wanted));
            return folder;
        }
        folder.created = true;
    }
    // A relative folder is made absolute against the current directory.
    folder.path = QFileInfo(wanted).absoluteFilePath();
    return folder;
}

QString userDataFolder() {
    // Without a home folder Qt would answer a folder at the root of the disk.
    const QString home = QDir::homePath();
    // With no usable home, only a set XDG_DATA_HOME may place the folder. Otherwise the empty
    // answer lets chooseProgramFolder() report the problem.
    if (home.isEmpty() || QDir(home).isRoot()) {
        return qEnvironmentVariableIsEmpty("XDG_DATA_HOME")
                   ? QString()
                   : QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    }
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString savedGamesFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir()) {
        return documents;
    }
    return QDir::homePath();
}

QStringList readOnlyDataFolders(const QString& executableFolder, const QString& configuredDataFolder) {
    QStringList folders;
    if (!executableFolder.isEmpty()) {
        // /usr/bin gives /usr/share/lettrix then /usr/bin; a configured /usr/share/lettrix/ cleans
        // to the first entry and is not added twice.
        folders << QDir::cleanPath(executableFolder + QStringLiteral("/../share/lettrix"))
                << executableFolder;
    }
    if (!configuredDataFolder.isEmpty() && !folders.contains(QDir::cleanPath(configuredDataFolder))) {
        folders << QDir::cleanPath(configuredDataFolder);
    }
    return folders;
}

QString findDataFile(const QStringList& folders, const QString& name) {
    for (const QString& folder : folders) {
        const QString path = QDir(folder).filePath(name);
        // isFile skips a folder bearing the name, and the earliest folder wins.
        if (QFileInfo(path).isFile()) {
            return path;
        }
    }
    return {};
}

} // namespace lettrix
