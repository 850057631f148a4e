#include "windows/game/GameTurns.h"

#include "windows/base/GameModel.h"
#include "windows/base/Guarded.h"
#include "windows/base/Program.h"
#include "windows/base/Twips.h"
#include "windows/base/WindowBlock.h"
#include "windows/game/ConfirmMoveDialog.h"
#include "windows/game/DuplicateCreditDialog.h"
#include "windows/game/GameWindow.h"
#include "windows/game/TimeLimitNotice.h"

#include <QApplication>

namespace lettrix {
namespace {

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

GameTurns::GameTurns(GameWindow& window, Program& program)
    : QObject(&window), m_window(window), m_program(program) {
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

GameTurns::~GameTurns() {
    // The notice is a window of its own; its closing would call back into this object.
    delete m_notice.data();
}

void GameTurns::countPoints() {
    GameModel& model = m_program.model();
    m_window.focusSink();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    MoveCount count;
    try {
        count = model.change([](Game& game) { return game.count(); });
    } catch (const std::exception& failure) {
        QApplication::restoreOverrideCursor();
        m_program.reportError(location::kCountMove, failure);
        m_window.startDraw();
        model.change([](Game& game) { game.finishCount(); });
        return;
    }
    QApplication::restoreOverrideCursor();
    for (const Message& message : count.messages) {
        m_program.prompter().message(&m_window, message);
    }
    // A refusal takes effect once its message is closed: until then the move
    // clock stays stopped and Info keeps its text.
    model.change([&count](Game& game) { game.finishRefusal(count); });
    if (count.accepted()) {
        guarded(m_program, location::kCountMove, [this, &count] { confirm(count); });
    }
    model.change([](Game& game) { game.finishCount(); });
}

void GameTurns::confirm(const MoveCount& count) {
    GameModel& model = m_program.model();
    const ConfirmationDialog texts = model.change([&count](Game& game) { return game.confirmation(count); });
    // Without a parent: a child of the disabled game window would be disabled too.
    ConfirmMoveDialog dialog(qs(texts.points), qs(texts.longWordNote));
    {
        const WindowBlock block(&m_window);
        m_program.prompter().runDialog(dialog);
    }
    MoveValidation validation =
        model.change([&count, answer = dialog.answer()](Game& game) { return game.confirm(count, answer); });
    // Any answer but "OUI" cancels the move.
    const bool validated = dialogAnswerOf(dialog.answer()) == 1;
    if (validation.askDuplicateCredit) {
        DuplicateCreditDialog credit(qs(validation.player1Button), qs(validation.player2Button));
        {
            const WindowBlock block(&m_window);
            m_program.prompter().runDialog(credit);
        }
        validation = model.change(
            [&count, answer = credit.answer()](Game& game) { return game.creditDuplicate(count, answer); });
    }
    if (validated) {
        Q_EMIT model.moveCredited(count.total());
    }
    if (validation.startDraw) {
        m_window.startDraw();
    }
}

void GameTurns::pass() {
    m_window.focusSink();
    if (m_program.prompter().message(&m_window, passQuestion()) != MessageAnswer::Ok) {
        return;
    }
    bool ended = false;
    guarded(m_program, location::kPass,
            [this, &ended] { ended = m_program.model().change([](Game& game) { return game.pass(); }); });
    if (ended) {
        m_window.endOfGame();
    }
}

void GameTurns::exchange() {
    GameModel& model = m_program.model();
    Prompter& prompter = m_program.prompter();
    m_window.focusSink();
    try {
        const ExchangeStart start = model.change([](Game& game) { return game.beginExchange(); });
        if (start.confirmation && prompter.message(&m_window, *start.confirmation) != MessageAnswer::Yes) {
            model.change([&start](Game& game) { game.endExchangeUnchanged(start); });
            return;
        }
        InputRequest question = start.question;
        for (;;) {
            std::optional<QPoint> position;
            if (question.offset) {
                position = m_window.pos() + twips::point(question.offset->left, question.offset->top);
            }
            const std::optional<QString> answer = prompter.input(
                &m_window, qs(question.prompt), qs(question.title), qs(question.defaultText), position);
            const ExchangeResult result =
                model.change([&start, text = answer.value_or(QString()).toStdString()](Game& game) {
                    return game.answerExchange(start, text);
                });
            if (result.message) {
                prompter.message(&m_window, *result.message);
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

void GameTurns::everySecond() {
    const SecondTick tick = m_program.model().change([](Game& game) { return game.everySecond(); });
    if (tick.playSound) {
        m_program.prompter().playSound(m_program.dataFile(QString::fromLatin1(kAlarmSound)));
    }
    if (tick.alarm) {
        showNotice();
    }
}

void GameTurns::showNotice() {
    if (m_notice) {
        return;
    }
    m_notice = new TimeLimitNotice(&m_window, [this] {
        m_clockRestartTimer.start(1100);
        m_afterNoticeTimer.start(1100);
    });
    m_notice->show();
}

void GameTurns::restartClock() {
    m_clockRestartTimer.stop();
    m_program.model().change([](Game& game) { game.restartMoveClock(); });
}

void GameTurns::restartClockSoon() {
    m_clockRestartTimer.start(1100);
}

void GameTurns::afterNotice() {
    m_afterNoticeTimer.stop();
    TimeOutOutcome outcome;
    guarded(m_program, location::kTimeLimit, [this, &outcome] {
        outcome = m_program.model().change([](Game& game) { return game.afterTimeLimitNotice(); });
    });
    if (outcome.remainingLettersStep) {
        m_window.runRemainingLettersStep();
    }
    if (outcome.enableWindow) {
        m_window.setEnabled(true);
    }
    if (outcome.endOfGame) {
        m_window.endOfGame();
    }
}

} // namespace lettrix
