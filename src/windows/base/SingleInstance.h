#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class QLockFile;

namespace lettrix {

// Refuses a second running copy of the program with a lock file in the user's
// runtime folder (never in the program's folder). When that folder is missing or
// cannot be written, the lock goes to the next folder of the list: only a lock
// really held by another running copy refuses the start.
class SingleInstance {
public:
    // folders: where the lock may live, in order of preference; by default the
    // user's runtime folder (XDG_RUNTIME_DIR), then a private folder of this user
    // in the temporary folder.
    explicit SingleInstance(QStringList folders = defaultFolders());
    explicit SingleInstance(const QString& folder) : SingleInstance(QStringList{folder}) {}
    ~SingleInstance();

    // False only when another running copy holds the lock. True when this copy
    // now holds it, and also when no folder could take a lock at all (the program
    // then runs without one: lockPath() is empty).
    bool acquire();
    void release();

    // The lock file this copy holds; empty when it holds none.
    QString lockPath() const;

    static QStringList defaultFolders();

private:
    QStringList m_folders;
    std::unique_ptr<QLockFile> m_lock;
    QString m_lockPath;
};

} // namespace lettrix
