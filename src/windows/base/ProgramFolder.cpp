#include "windows/base/ProgramFolder.h"

#include "engine/records/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace lettrix {

ProgramFolder chooseProgramFolder(const QString& commandLineFolder, const QString& environmentFolder,
                                  const QString& userDataFolder, bool create) {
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
    const QFileInfo info(wanted);
    if (info.exists() && !info.isDir()) {
        folder.problem =
            QStringLiteral("« %1 » n'est pas un dossier : le jeu ne peut pas y ranger ses fichiers.")
                .arg(QDir::toNativeSeparators(wanted));
        return folder;
    }
    if (!info.exists()) {
        const QString cannotMake =
            QStringLiteral("Impossible de créer le dossier « %1 » où le jeu range ses fichiers.")
                .arg(QDir::toNativeSeparators(wanted));
        if (!create) {
            // Only named: it could be made when its nearest existing parent is a folder we may write in.
            QFileInfo parent(info.absolutePath());
            while (!parent.exists() && !QDir(parent.absoluteFilePath()).isRoot()) {
                parent.setFile(parent.absolutePath());
            }
            if (!parent.isDir() || !parent.isWritable()) {
                folder.problem = cannotMake;
                return folder;
            }
        } else if (!QDir().mkpath(wanted)) {
            folder.problem = cannotMake;
            return folder;
        } else {
            folder.created = true;
        }
    }
    folder.path = QFileInfo(wanted).absoluteFilePath();
    return folder;
}

QString userDataFolder() {
    // Without a home folder Qt would answer a folder at the root of the disk.
    const QString home = QDir::homePath();
    if (home.isEmpty() || QDir(home).isRoot()) {
        return qEnvironmentVariableIsEmpty("XDG_DATA_HOME")
                   ? QString()
                   : QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    }
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString userConfigFolder() {
    const QString home = QDir::homePath();
    if ((home.isEmpty() || QDir(home).isRoot()) && qEnvironmentVariableIsEmpty("XDG_CONFIG_HOME")) {
        return {};
    }
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

SettingsPlace placeSettingsFile(const QString& programFolder, bool folderChosen, const QString& configFolder,
                                bool create) {
    const QString name = QString::fromLatin1(kSettingsFileName);
    const QString old = QDir(programFolder).filePath(name);
    SettingsPlace place{old, {}, {}};
    if (folderChosen || configFolder.isEmpty()) {
        return place;
    }
    const QString wanted = QDir(configFolder).filePath(name);
    if (!create) {
        place.path = wanted;
        if (!QFileInfo::exists(wanted) && QFileInfo(old).isFile()) {
            place.oldFile = old;
        }
        return place;
    }
    if (!QFileInfo(configFolder).isDir() && !QDir().mkpath(configFolder)) {
        return place;
    }
    if (!QFileInfo::exists(wanted) && QFileInfo(old).isFile()) {
        if (!QFile::rename(old, wanted)) {
            return place;
        }
        place.movedFrom = old;
    }
    place.path = wanted;
    return place;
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
        if (QFileInfo(path).isFile()) {
            return path;
        }
    }
    return {};
}

} // namespace lettrix
