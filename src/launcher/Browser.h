#pragma once

#include <QString>

namespace webopen {

// Finding and starting the desktop's web browser. The launcher asks this seam
// only, so that tests never look at the real desktop nor start a real browser.
class Browser {
public:
    virtual ~Browser() = default;

    // The program that opens web pages here; empty when there is none.
    virtual QString find() const = 0;
    // Starts the program with the address as its one argument (no shell between);
    // false when it could not be started.
    virtual bool start(const QString& program, const QString& address) = 0;
};

} // namespace webopen
