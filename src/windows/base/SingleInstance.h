#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class QLockFile;

namespace lettrix {

// Refuses a second running copy of the program on the same program folder: the
// lock is tied to the folder itself, a lock file inside it, so that two copies
// never share a folder whatever their environment, while copies on different
// folders (--dossier) run side by side. When the folder cannot hold a lock (read
// only), the lock goes to the user's runtime folder, or else a private folder of
// this user in the temporary folder, under a name made from the folder's real
// path. Only a lock really held by another running copy refuses the start.
class SingleInstance {
public:
    // programFolder: the folder the copy plays in; spareFolders: where its lock goes
    // when that folder cannot hold one, in order of preference.
    explicit SingleInstance(QString programFolder, QStringList spareFolders = defaultFolders());
    ~SingleInstance();

    // False only when another running copy holds the lock. True when this copy
    // now holds it, and also when no folder could take a lock at all (the program
    // then runs without one: lockPath() is empty).
    bool acquire();
    void release();

    // Looks without creating anything: the lock file acquire() would take (empty
    // when no folder could hold it), and in anotherCopy whether a running copy
    // holds a lock in one of the folders.
    QString probe(bool* anotherCopy) const;

    // The lock file this copy holds; empty when it holds none.
    QString lockPath() const;

    // The name of the lock inside the program folder.
    static QString lockFileName();
    // The name of the lock of a program folder in a spare folder.
    static QString spareLockFileName(const QString& programFolder);
    // The user's runtime folder (XDG_RUNTIME_DIR), then a private folder of this user
    // in the temporary folder.
    static QStringList defaultFolders();

private:
    QString m_programFolder;
    QStringList m_spareFolders;
    std::unique_ptr<QLockFile> m_lock;
    QString m_lockPath;
};

} // namespace lettrix
