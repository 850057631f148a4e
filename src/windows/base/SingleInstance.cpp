#include "windows/base/SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <cerrno>
#include <csignal>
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

enum class Outcome { Held, HeldByAnother, Unusable };

Outcome tryLock(const QString& path, std::unique_ptr<QLockFile>& held) {
    auto lock = std::make_unique<QLockFile>(path);
    // A lock left by a copy that died is taken over (its process is gone);
    // never by age, so a copy that runs for days keeps its lock.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        held = std::move(lock);
        return Outcome::Held;
    }
    return lock->error() == QLockFile::LockFailedError ? Outcome::HeldByAnother : Outcome::Unusable;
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

QString SingleInstance::lockFileName() {
    return QStringLiteral(".lettrix.lock");
}

QString SingleInstance::spareLockFileName(const QString& programFolder) {
    // The same folder reached by another path (a link, "..") gives the same name.
    QString real = QFileInfo(programFolder).canonicalFilePath();
    if (real.isEmpty()) {
        real = QFileInfo(programFolder).absoluteFilePath();
    }
    const QByteArray key =
        QCryptographicHash::hash(real.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    return QStringLiteral("lettrix-%1.lock").arg(QString::fromLatin1(key));
}

SingleInstance::SingleInstance(QString programFolder, QStringList spareFolders)
    : m_programFolder(std::move(programFolder)), m_spareFolders(std::move(spareFolders)) {}

SingleInstance::~SingleInstance() {
    release();
}

bool SingleInstance::acquire() {
    release();
    QStringList candidates;
    if (!m_programFolder.isEmpty() && QFileInfo(m_programFolder).isDir()) {
        candidates << QDir(m_programFolder).filePath(lockFileName());
    }
    for (const QString& folder : m_spareFolders) {
        if (!folder.isEmpty() && privateFolder(folder)) {
            candidates << QDir(folder).filePath(spareLockFileName(m_programFolder));
        }
    }
    for (const QString& path : candidates) {
        switch (tryLock(path, m_lock)) {
        case Outcome::Held:
            m_lockPath = path;
            return true;
        case Outcome::HeldByAnother:
            return false;
        case Outcome::Unusable:
            break; // permission or other failure: this place cannot hold the lock, try the next one
        }
    }
    return true;
}

QString SingleInstance::probe(bool* anotherCopy) const {
    *anotherCopy = false;
    // The places acquire() would try, in its order, without creating any of them.
    QStringList candidates;
    if (!m_programFolder.isEmpty()) {
        const QFileInfo folder(m_programFolder);
        if (!folder.exists() || (folder.isDir() && folder.isWritable())) {
            candidates << QDir(m_programFolder).filePath(lockFileName());
        }
    }
    for (const QString& folder : m_spareFolders) {
        if (folder.isEmpty()) {
            continue;
        }
        const QFileInfo info(folder);
        const bool canHold = info.exists() ? info.isDir() && info.ownerId() == static_cast<uint>(::geteuid())
                                           : QFileInfo(info.absolutePath()).isDir();
        if (canHold) {
            candidates << QDir(folder).filePath(spareLockFileName(m_programFolder));
        }
    }
    for (const QString& path : candidates) {
        qint64 pid = 0;
        QString host;
        QString application;
        // A lock whose process still runs (kill with no signal only asks).
        if (QFileInfo::exists(path) && QLockFile(path).getLockInfo(&pid, &host, &application) && pid > 0 &&
            (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM)) {
            *anotherCopy = true;
            return path;
        }
    }
    return candidates.isEmpty() ? QString() : candidates.front();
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
