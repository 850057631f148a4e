#pragma once

#include "Browser.h"

#include <QStringList>
#include <vector>

namespace webopen::test {

// A browser that is found (or not) and starts (or not) as the test says,
// and remembers every start it was asked for.
class FakeBrowser : public Browser {
public:
    struct Start {
        QString program;
        QString address;
    };

    QString program; // empty: no browser on this desktop
    bool startSucceeds = true;
    std::vector<Start> starts;

    QString find() const override { return program; }
    bool start(const QString& prog, const QString& address) override {
        starts.push_back({prog, address});
        return startSucceeds;
    }
};

} // namespace webopen::test
