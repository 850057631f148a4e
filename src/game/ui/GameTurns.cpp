/*
 * Drives the turn commands of the game window: counting and confirming a move, passing, exchanging
 * letters, the per-second tick and the time-limit notice. Each command moves focus to the sink,
 * calls the rules on the window's Table and the program state, shows the returned messages or
 * dialogs through the prompter, then refreshes. A move, pass or exchange that lands tells the
 * program its history changed. The single-shot timers TimDepTps and TimDepasseTps both start 1100
 * ms after the notice's callback, one restarting the move clock, the other settling the time-out.
 */
#include "game/ui/GameTurns.h"

#include "game/Exchange.h"
#include "game/MoveClock.h"
#include "game/Turns.h"
#include "game/ui/FrmDial1.h"
#include "game/ui/FrmDial2.h"
#include "game/ui/FrmMotrel.h"
#include "game/ui/FrmRappel.h"
#include "game/ui/Guarded.h"
#include "game/ui/Program.h"
#include "game/ui/Twips.h"

#include <QApplication>

namespace lettrix {
namespace {

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

// Parented to the window, so it is deleted with it; each timer fires once per start.
GameTurns::GameTurns(FrmMotrel& window, Program& program)
    : QObject(&window), m_window(window), m_program(program) {
    m_timDepTps.setObjectName(QStringLiteral("TimDepTps"));
    m_timDepTps.setSingleShot(true);
    connect(&m_timDepTps, &QTimer::timeout, this, &GameTurns::restartClock);
    m_timDepasseTps.setObjectName(QStringLiteral("TimDepasseTps"));
    m_timDepasseTps.setSingleShot(true);
    connect(&m_timDepasseTps, &QTimer::timeout, this, &GameTurns::afterNotice);
}

FrmRappel* GameTurns::notice() const {
    return m_notice;
}

void GameTurns::countPoints() {
    Table& table = m_window.table();
    ProgramState& state = m_program.state();
    m_window.focusSink();
    // The wait cursor is restored on both paths before any message is shown.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    MoveCount count;
    try {
        count = countMoveBeforeMessages(table, state);
    } catch (const std::exception& failure) {
        QApplication::restoreOverrideCursor();
        m_program.reportError(location::kCountMove, failure);
        m_window.startDraw();
        table.controls.countEnabled = false;
        m_window.refresh();
        return;
    }
    QApplication::restoreOverrideCursor();
    m_window.refresh();
    for (const Message& message : count.messages) {
        m_program.prompter().message(&m_window, message);
    }
    // A refusal takes effect once its message is closed: until then the move
    // clock stays stopped and Info keeps its text.
    finishRefusal(table, state, count);
    // Confirmation runs guarded, so a failure there is reported and the count button is still
    // disabled below.
    if (count.accepted()) {
        guarded(m_program, location::kCountMove, [this, &count] { confirm(count); });
    }
    table.controls.countEnabled = false;
    m_window.refresh();
}

void GameTurns::confirm(const MoveCount& count) {
    Table& table = m_window.table();
    ProgramState& state = m_program.state();
    const ConfirmationDialog texts = openConfirmation(state.game, count);
    // Without a parent: a child of the disabled game window would be disabled too.
    FrmDial1 dialog(qs(texts.points), qs(texts.longWordNote));
    // The window is disabled around each modal dialog and enabled again before the rules see the
    // answer.
    m_window.setEnabled(false);
    m_program.prompter().runDialog(dialog);
    m_window.setEnabled(true);
    MoveValidation validation = confirmMove(table, state, count, dialog.answer());
    // When the rules ask who gets the move, a second dialog runs and its validation replaces the
    // first, so its startDraw decides.
    if (validation.askDuplicateCredit) {
        m_window.refresh();
        FrmDial2 credit(qs(validation.player1Button), qs(validation.player2Button));
        m_window.setEnabled(false);
        m_program.prompter().runDialog(credit);
        m_window.setEnabled(true);
        validation = creditDuplicateMove(table, state, count, credit.answer());
    }
    m_program.historyChanged();
    if (validation.startDraw) {
        m_window.startDraw();
    }
}

void GameTurns::pass() {
    m_window.focusSink();
    // Anything but Ok cancels the pass with nothing changed.
    if (m_program.prompter().message(&m_window, passQuestion()) != MessageAnswer::Ok) {
        return;
    }
    guarded(m_program, location::kPass, [this] { passTurn(m_window.table(), m_program.state()); });
    m_program.historyChanged();
    m_window.refresh();
}

void GameTurns::exchange() {
    Table& table = m_window.table();
    ProgramState& state = m_program.state();
    Prompter& prompter = m_program.prompter();
    m_window.focusSink();
    try {
        const ExchangeStart start = beginExchange(table, state);
        m_window.refresh();
        // A declined confirmation undoes what beginExchange set up.
        if (start.confirmation && prompter.message(&m_window, *start.confirmation) != MessageAnswer::Yes) {
            endExchangeUnchanged(table, state, start);
            m_window.refresh();
            return;
        }
        InputRequest question = start.question;
        // Asks until the rules stop returning askAgain; a cancelled input reaches answerExchange
        // as an empty string.
        for (;;) {
            std::optional<QPoint> position;
            if (question.offset) {
                position = m_window.pos() + twips::point(question.offset->left, question.offset->top);
            }
            const std::optional<QString> answer = prompter.input(
                &m_window, qs(question.prompt), qs(question.title), qs(question.defaultText), position);
            const ExchangeResult result =
                answerExchange(table, state, start, answer.value_or(QString()).toStdString());
            if (result.message) {
                prompter.message(&m_window, *result.message);
            }
            if (result.askAgain) {
                question = *result.askAgain;
                continue;
            }
            if (result.startDraw) {
                m_program.historyChanged();
                m_window.startDraw();
            }
            break;
        }
    } catch (const std::exception& failure) {
        // The draw shown during the exchange is dropped before the error is reported and a draw
        // restarts.
        table.drawShownDuringExchange.reset();
        m_program.reportError(location::kExchange, failure);
        m_window.startDraw();
    }
    m_window.refresh();
}

void GameTurns::everySecond() {
    const SecondTick tick = lettrix::everySecond(m_window.table(), m_program.state());
    if (tick.playSound) {
        m_program.prompter().playSound(m_program.dataFile(QString::fromLatin1(kAlarmSound)));
    }
    // An alarm tick shows the notice and redraws everything; other ticks redraw the scores only.
    if (tick.alarm) {
        showNotice();
        m_window.refresh();
    } else {
        m_window.refreshScores();
    }
}

void GameTurns::showNotice() {
    // A second alarm while a notice is open does nothing.
    if (m_notice) {
        return;
    }
    m_notice = new FrmRappel(&m_window, [this] {
        m_timDepTps.start(1100);
        m_timDepasseTps.start(1100);
    });
    m_notice->show();
}

void GameTurns::restartClock() {
    // Stopped first, so a direct call also cancels a pending timer restart.
    m_timDepTps.stop();
    restartMoveClock(m_window.table(), m_program.state().window);
    m_window.refreshScores();
}

void GameTurns::restartClockSoon() {
    // Starting an active single-shot timer postpones it, so repeated calls give one restart 1100
    // ms after the last.
    m_timDepTps.start(1100);
}

void GameTurns::afterNotice() {
    m_timDepasseTps.stop();
    TimeOutOutcome outcome;
    // If the rules throw, outcome keeps its default values.
    guarded(m_program, location::kTimeLimit,
            [this, &outcome] { outcome = afterTimeLimitNotice(m_window.table(), m_program.state()); });
    if (outcome.passed) {
        m_program.historyChanged();
    }
    m_window.refresh();
    // The remaining-letters step runs after the refresh and before the window is enabled again.
    if (outcome.remainingLettersStep) {
        m_window.runRemainingLettersStep();
    }
    if (outcome.enableWindow) {
        m_window.setEnabled(true);
    }
}

} // namespace lettrix
