#pragma once

#include "GameTestAccess.h"
#include "engine/game/Places.h"
#include "engine/game/Random.h"
#include "windows/base/GameModel.h"
#include "windows/base/Program.h"
#include "windows/base/ProgramState.h"
#include "windows/game/GameTypeWindow.h"
#include "windows/game/GameWindow.h"
#include "windows/game/ProgramWindows.h"
#include "windows/support/ScriptedPrompter.h"

#include <QCoreApplication>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <deque>
#include <gtest/gtest.h>

namespace lettrix {

// A chance that returns the numbers it is given, then 0.
class QueuedRandom : public RandomSource {
public:
    void push(double value) { m_values.push_back(value); }
    double next() override {
        if (m_values.empty()) {
            return m_fallback.next();
        }
        const double v = m_values.front();
        m_values.pop_front();
        return v;
    }

private:
    std::deque<double> m_values;
    SeededRandom m_fallback{99};
};

// The game the windows show, as a test sets positions up in it: its parts are
// reached directly, behind the operations the windows use.
class TestGame {
public:
    explicit TestGame(Game& game) : m_game(game) {}
    Table& table() { return GameTestAccess::table(m_game); }
    GameState& state() { return GameTestAccess::state(m_game); }
    GameWindowState& turn() { return GameTestAccess::turn(m_game); }
    History& history() { return GameTestAccess::history(m_game); }
    bool computerToMove() const { return m_game.computerToMove(); }
    TurnPhase phase() const { return m_game.phase(); }
    void rebuildValues() { m_game.rebuildValues(); }

private:
    Game& m_game;
};

// A program run in a folder of its own, with the shipped data and a scripted prompter.
class GameWindowFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_previousDir = QDir::currentPath();
        QDir::setCurrent(m_dir.path());
        state.appDir = m_dir.path().toStdString();
    }
    void TearDown() override {
        QDir::setCurrent(m_previousDir);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QString folder() const { return m_dir.path(); }

    // Starts a game of the given kind from the game-type window and runs the game
    // window's set-up and first draw.
    GameWindow* startGame(GameMode mode) {
        program.showGameTypeWindow();
        GameTypeWindow* gameType = program.gameTypeWindow();
        EXPECT_NE(gameType, nullptr);
        gameType->chooseKind(mode);
        gameType->play(mode);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        GameWindow* window = program.gameWindow();
        EXPECT_NE(window, nullptr);
        if (window) {
            window->setUpStep();
            window->drawStep();
        }
        return window;
    }

    template <typename T = QWidget> static T* part(QWidget* window, const QString& name) {
        T* found = window->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    static QPushButton* button(QWidget* window, const char* name) {
        return part<QPushButton>(window, QString::fromLatin1(name));
    }

    // Puts tile t on slot k of a player's rack, from the bag; the tile it replaces
    // goes back to the bag.
    void putOnRack(GameWindow* w, int t, int k, int player = 1) {
        Table& table = game.table();
        const int old = table.tiles.tileOnSlot(player, k);
        if (old != 0 && old != t) {
            table.tiles[old].place = place::home(old);
            table.tiles[old].shown = false;
            game.state().inBag[static_cast<std::size_t>(old)] = 1;
        }
        table.tiles[t].place = place::slot(player, k);
        table.tiles[t].shown = true;
        game.state().inBag[static_cast<std::size_t>(t)] = 0;
        w->refresh();
    }

    ProgramState state;
    ScriptedPrompter prompter;
    QueuedRandom random;
    ProgramWindows program{state, prompter, random, {QStringLiteral(LETTRIX_SOURCE_DATA_DIR)}};
    // The game the windows show: tests set positions up in it directly.
    TestGame game{program.game()};

private:
    QTemporaryDir m_dir;
    QString m_previousDir;
};

} // namespace lettrix
