#include "windows/base/SingleInstance.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <unistd.h>

namespace lettrix {
namespace {

// A folder only this user can write, made when missing; false when the folder
// cannot be had or belongs to someone else (who could then block or fake our lock).
bool privateFolder(const QString& path) {
    QFileInfo info(path);
    if (!info.exists()) {
        if (!QDir().mkpath(path)) {
            return false;
        }
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        info.refresh();
    }
    return info.isDir() && info.ownerId() == static_cast<uint>(::geteuid());
}

} // namespace

QStringList SingleInstance::defaultFolders() {
    QStringList folders;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty()) {
        folders << runtime;
    }
    folders << QDir::temp().filePath(QStringLiteral("lettrix-%1").arg(::geteuid()));
    return folders;
}

SingleInstance::SingleInstance(QStringList folders) : m_folders(std::move(folders)) {}

SingleInstance::~SingleInstance() {
    release();
}

bool SingleInstance::acquire() {
    release();
    for (const QString& folder : m_folders) {
        if (folder.isEmpty() || !privateFolder(folder)) {
            continue;
        }
        auto lock = std::make_unique<QLockFile>(QDir(folder).filePath(QStringLiteral("lettrix.lock")));
        // A lock left by a copy that died is taken over (its process is gone);
        // never by age, so a copy that runs for days keeps its lock.
        lock->setStaleLockTime(0);
        if (lock->tryLock(0)) {
            m_lock = std::move(lock);
            m_lockPath = QDir(folder).filePath(QStringLiteral("lettrix.lock"));
            return true;
        }
        if (lock->error() == QLockFile::LockFailedError) {
            return false; // another copy runs
        }
        // Permission or other failure: this folder cannot hold the lock, try the next one.
    }
    return true;
}

void SingleInstance::release() {
    if (m_lock && m_lock->isLocked()) {
        m_lock->unlock();
    }
    m_lock.reset();
    m_lockPath.clear();
}

QString SingleInstance::lockPath() const {
    return m_lockPath;
}

} // namespace lettrix
