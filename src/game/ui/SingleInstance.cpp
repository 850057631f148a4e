/*
 * Enforces a single running copy by holding a QLockFile named lettrix.lock. The constructor picks
 * its folder, acquire tries the lock without waiting, and release, which the destructor also runs,
 * frees it only when held.
 */
#include "game/ui/SingleInstance.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

namespace lettrix {

SingleInstance::SingleInstance(const QString& folder) {
    QString where = folder;
    if (where.isEmpty()) {
        where = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    }
    // The runtime location can come back empty, so the temp folder is the last choice.
    if (where.isEmpty()) {
        where = QDir::tempPath();
    }
    QDir().mkpath(where);
    m_lock = std::make_unique<QLockFile>(QDir(where).filePath(QStringLiteral("lettrix.lock")));
    m_lock->setStaleLockTime(0); // a lock left by a copy that died is taken over
}

SingleInstance::~SingleInstance() {
    release();
}

bool SingleInstance::acquire() {
    return m_lock->tryLock(0);
}

void SingleInstance::release() {
    if (m_lock && m_lock->isLocked()) {
        m_lock->unlock();
    }
}

} // namespace lettrix
