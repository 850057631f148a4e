#pragma once

#include "LauncherPrompter.h"

#include <QTimer>
#include <QWidget>
#include <functional>
#include <vector>

namespace webopen::test {

// Records the warnings instead of showing them, and the end of the program
// instead of ending it.
class FakeLauncherPrompter : public LauncherPrompter {
public:
    struct Warning {
        QString text;
        QString title;
        bool timEndRunning = false; // was the end already counting while the box was up?
    };

    std::vector<Warning> warnings;
    int endCount = 0;

    void warning(QWidget* parent, const QString& text, const QString& title) override {
        const auto* timEnd =
            parent != nullptr ? parent->findChild<QTimer*>(QStringLiteral("TimEnd")) : nullptr;
        warnings.push_back({text, title, timEnd != nullptr && timEnd->isActive()});
    }
    void endProgram() override { ++endCount; }
};

} // namespace webopen::test
