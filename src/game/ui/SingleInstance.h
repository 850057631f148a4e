#pragma once

#include <QString>
#include <memory>

class QLockFile;

namespace lettrix {

// Refuses a second running copy of the program: a lock file in the user's
// runtime folder (never in the program's folder).
class SingleInstance {
public:
    // folder: where the lock lives; by default the user's runtime folder.
    explicit SingleInstance(const QString& folder = QString());
    ~SingleInstance();

    // True when no other copy holds the lock; this copy then holds it.
    bool acquire();
    void release();

private:
    std::unique_ptr<QLockFile> m_lock;
};

} // namespace lettrix
