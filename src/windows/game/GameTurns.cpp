/*
 * Runs the game window's turn actions on top of the rules reached through the program's model:
 * each action asks the player through the prompter, hands the answer to a Game method inside
 * model.change, and acts on the returned record by starting a draw, ending the game or enabling
 * the window. Failures are caught by try/catch or wrapped in guarded, and a call such as
 * countFailed or exchangeFailed puts the game back to a known step. A one-second tick may open the
 * time-limit notice; its closing starts two single-shot 1.1 s timers, one restarting the move
 * clock and one finishing the timed-out turn.
 */
#include "windows/game/GameTurns.h"

#include "windows/base/GameModel.h"
#include "windows/base/Guarded.h"
#include "windows/base/Program.h"
#include "windows/base/Twips.h"
#include "windows/base/WindowBlock.h"
#include "windows/game/ConfirmMoveDialog.h"
#include "windows/game/DuplicateCreditDialog.h"
#include "windows/game/GameSurface.h"
#include "windows/game/TimeLimitNotice.h"
#include "windows/game/TopFlight.h"

#include <QApplication>

namespace lettrix {
namespace {

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

// The object is a child of the game window's widget, so Qt deletes it with that widget; both
// timers are single-shot members.
GameTurns::GameTurns(GameSurface& window, Program& program)
    : QObject(&window.widget()), m_window(window), m_program(program) {
    m_clockRestartTimer.setObjectName(QStringLiteral("TimDepTps"));
    m_clockRestartTimer.setSingleShot(true);
    connect(&m_clockRestartTimer, &QTimer::timeout, this, &GameTurns::restartClock);
    m_afterNoticeTimer.setObjectName(QStringLiteral("TimDepasseTps"));
    m_afterNoticeTimer.setSingleShot(true);
    connect(&m_afterNoticeTimer, &QTimer::timeout, this, &GameTurns::afterNotice);
}

TimeLimitNotice* GameTurns::notice() const {
    return m_notice;
}

// m_notice is a QPointer, so it is null once the notice has been deleted elsewhere, and deleting
// null does nothing.
GameTurns::~GameTurns() {
    // The notice is a window of its own; its closing would call back into this object.
    delete m_notice.data();
}

void GameTurns::countPoints() {
    GameModel& model = m_program.model();
    m_window.focusSink();
    // The wait cursor covers only the count; it is restored on both the success and the failure
    // path before any message is shown.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    MoveCount count;
    try {
        count = model.change([](Game& game) { return game.count(); });
    } catch (const std::exception& failure) {
        QApplication::restoreOverrideCursor();
        m_program.reportError(location::kCountMove, failure);
        m_window.startDraw();
        model.change([](Game& game) { game.countFailed(); });
        return;
    }
    QApplication::restoreOverrideCursor();
    // Messages from the count are shown one by one first; the confirmation follows only when
    // countMessagesShown returns its texts.
    for (const Message& message : count.messages) {
        m_program.prompter().message(&m_window.widget(), message);
    }
    guarded(m_program, location::kCountMove, [this, &model, &count] {
        const std::optional<ConfirmationDialog> texts =
            model.change([](Game& game) { return game.countMessagesShown(); });
        if (texts) {
            confirm(*texts);
        }
    });
    // Whatever failed half-way, the turn is back to laying tiles.
    model.change([](Game& game) { game.countFailed(); });
}

void GameTurns::confirm(const ConfirmationDialog& texts) {
    GameModel& model = m_program.model();
    // Without a parent: a child of the disabled game window would be disabled too.
    ConfirmMoveDialog dialog(qs(texts.points), qs(texts.longWordNote));
    {
        // The block's scope is just the dialog's run; it ends at the closing brace, before the
        // answer reaches the rules.
        const WindowBlock block(&m_window.widget());
        m_program.prompter().runDialog(dialog);
    }
    // Tile positions are noted before answerConfirmation, since against the top that call may lay
    // the top and its flight starts from where the tiles stood.
    noteTilesAgainstTheTop();
    // Any answer but "OUI" (the close box included) cancels the move.
    const Confirmation answer = dialog.dialogAnswer() == 1 ? Confirmation::Validate : Confirmation::Cancel;
    MoveValidation validation =
        model.change([answer](Game& game) { return game.answerConfirmation(answer); });
    // In Duplicate the validation may ask who gets the points; the credit answer then replaces the
    // first record, so its startDraw decides whether a draw follows.
    if (validation.askDuplicateCredit) {
        DuplicateCreditDialog credit(qs(validation.player1Button), qs(validation.player2Button));
        {
            const WindowBlock block(&m_window.widget());
            m_program.prompter().runDialog(credit);
        }
        // The close box credits player 2.
        const CreditTo player = credit.dialogAnswer() == 1 ? CreditTo::Player1 : CreditTo::Player2;
        validation = model.change([player](Game& game) { return game.answerCredit(player); });
    }
    if (validation.startDraw) {
        m_window.startDraw();
    }
}

void GameTurns::pass() {
    m_window.focusSink();
    const bool againstTheTop = m_program.model().state().gameMode == GameMode::Top;
    // Against the top a different question is asked; any answer other than Ok leaves the turn
    // untouched.
    if (m_program.prompter().message(
            &m_window.widget(), againstTheTop ? topPassQuestion() : passQuestion()) != MessageAnswer::Ok) {
        return;
    }
    noteTilesAgainstTheTop();
    bool ended = false;
    // ended stays false when pass() throws inside guarded, so endOfGame is not called on a
    // failure.
    guarded(m_program, location::kPass,
            [this, &ended] { ended = m_program.model().change([](Game& game) { return game.pass(); }); });
    if (ended) {
        m_window.endOfGame();
    } else if (againstTheTop && m_program.model().game().phase() == TurnPhase::Drawing) {
        // The top is laid: the next draw follows.
        m_window.startDraw();
    }
}

void GameTurns::resign() {
    m_window.focusSink();
    // canResign gates the whole action, so no question is shown when resigning is not allowed.
    if (!m_program.model().game().canResign()) {
        return;
    }
    const Message question = m_program.model().game().resignQuestion();
    // Resigning needs Yes, where passing needs Ok.
    if (m_program.prompter().message(&m_window.widget(), question) != MessageAnswer::Yes) {
        return;
    }
    bool resigned = false;
    // resigned is set only after resign() returns, so endOfGame runs only when it did not throw.
    guarded(m_program, location::kResign, [this, &resigned] {
        m_program.model().change([](Game& game) { game.resign(); });
        resigned = true;
    });
    if (resigned) {
        m_window.endOfGame();
    }
}

void GameTurns::exchange() {
    GameModel& model = m_program.model();
    Prompter& prompter = m_program.prompter();
    m_window.focusSink();
    try {
        // beginExchange may return a confirmation question; declining it hands the start record
        // back through endExchangeUnchanged.
        const ExchangeStart start = model.change([](Game& game) { return game.beginExchange(); });
        if (start.confirmation &&
            prompter.message(&m_window.widget(), *start.confirmation) != MessageAnswer::Yes) {
            model.change([&start](Game& game) { game.endExchangeUnchanged(start); });
            return;
        }
        InputRequest question = start.question;
        // The input box is shown again for as long as the rules return askAgain, each time with
        // the new request; a result without it ends the loop, after starting a draw if asked.
        for (;;) {
            std::optional<QPoint> position;
            // The offset is in twips from the game window's top-left corner, converted and added
            // to pos(); without one the prompter chooses the place.
            if (question.offset) {
                position =
                    m_window.widget().pos() + twips::point(question.offset->left, question.offset->top);
            }
            const std::optional<QString> answer =
                prompter.input(&m_window.widget(), qs(question.prompt), qs(question.title),
                               qs(question.defaultText), position);
            // A cancelled input box gives no value and is handed on as an empty string.
            const ExchangeResult result =
                model.change([&start, text = answer.value_or(QString()).toStdString()](Game& game) {
                    return game.answerExchange(start, text);
                });
            if (result.message) {
                prompter.message(&m_window.widget(), *result.message);
            }
            if (result.askAgain) {
                question = *result.askAgain;
                continue;
            }
            if (result.startDraw) {
                m_window.startDraw();
            }
            break;
        }
    } catch (const std::exception& failure) {
        model.change([](Game& game) { game.exchangeFailed(); });
        m_program.reportError(location::kExchange, failure);
        m_window.startDraw();
    }
}

void GameTurns::noteTilesAgainstTheTop() {
    // The top is laid at once by the rules: its tiles then travel from where they stood.
    if (m_program.model().state().gameMode == GameMode::Top) {
        m_window.topFlight()->noteTiles();
    }
}

void GameTurns::everySecond() {
    // The tick record says whether to play the alarm sound file and whether to show the notice.
    const SecondTick tick = m_program.model().change([](Game& game) { return game.everySecond(); });
    if (tick.playSound) {
        m_program.prompter().playSound(m_program.dataFile(QString::fromLatin1(kAlarmSound)));
    }
    if (tick.alarm) {
        showNotice();
    }
}

void GameTurns::showNotice() {
    // One notice at a time: the QPointer turns null once the notice is deleted, so only a later
    // alarm opens a new one.
    if (m_notice) {
        return;
    }
    m_notice = new TimeLimitNotice(&m_window.widget(), [this] {
        // The notice's callback starts both timers with the same 1100 ms delay.
        m_clockRestartTimer.start(1100);
        m_afterNoticeTimer.start(1100);
    });
    m_notice->show();
}

void GameTurns::restartClock() {
    // Stopping first makes a direct call and the timeout equivalent: a restart still pending does
    // not run a second time.
    m_clockRestartTimer.stop();
    m_program.model().change([](Game& game) { game.restartMoveClock(); });
}

// Starting a timer already running moves its deadline to 1100 ms from this call.
void GameTurns::restartClockSoon() {
    m_clockRestartTimer.start(1100);
}

void GameTurns::afterNotice() {
    // Stopped for the same reason as in restartClock: a direct call cancels the pending timeout.
    m_afterNoticeTimer.stop();
    noteTilesAgainstTheTop();
    TimeOutOutcome outcome;
    // If afterTimeLimitNotice throws, outcome stays default-constructed for the steps below.
    guarded(m_program, location::kTimeLimit, [this, &outcome] {
        outcome = m_program.model().change([](Game& game) { return game.afterTimeLimitNotice(); });
    });
    // The steps run in a fixed order: remaining letters, enabling the window, end of game, then a
    // draw.
    if (outcome.remainingLettersStep) {
        m_window.runRemainingLettersStep(false);
    }
    if (outcome.enableWindow) {
        m_window.widget().setEnabled(true);
    }
    if (outcome.endOfGame) {
        m_window.endOfGame();
    }
    if (outcome.startDraw) {
        m_window.startDraw();
    }
}

} // namespace lettrix
