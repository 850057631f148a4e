#include "windows/game/DisplaySizeControls.h"

#include "engine/game/Board.h"
#include "engine/game/Places.h"
#include "windows/base/DisplayScale.h"
#include "windows/base/Program.h"
#include "windows/base/Twips.h"

#include <QActionGroup>
#include <QContextMenuEvent>
#include <QKeySequence>
#include <QMenu>
#include <QShortcut>

namespace lettrix {
namespace {

// The squares inside the board frame, in twips.
constexpr int kSquaresLeft = place::squarePictureLeft(1);
constexpr int kSquaresTop = place::squarePictureTop(1);
constexpr int kSquaresRight = place::squarePictureLeft(kSquareCount) + place::kTileSize;
constexpr int kSquaresBottom = place::squarePictureTop(kSquareCount) + place::kTileSize;

QString percentText(int percent) {
    return QStringLiteral("%1 %").arg(percent);
}

// Keeps a right click on the squares from opening the game window's menu.
class MarginMenu : public QObject {
public:
    explicit MarginMenu(QWidget& board) : QObject(&board) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ContextMenu) {
            return QObject::eventFilter(watched, event);
        }
        // A right click on a square opens nothing; on the margin it goes on to the game
        // window, whose menu holds the sizes.
        auto* menuEvent = static_cast<QContextMenuEvent*>(event);
        if (onBoardMargin(menuEvent->pos())) {
            menuEvent->ignore();
            return false;
        }
        return true;
    }
};

void addShortcut(QWidget& window, const QList<QKeySequence>& keys, Program& program, int (*step)(int)) {
    for (const QKeySequence& key : keys) {
        auto* shortcut = new QShortcut(key, &window);
        shortcut->setContext(Qt::WindowShortcut);
        // A step up to a size that would not fit on the screen does nothing.
        const auto act = [&program, step] {
            const int to = step(program.displayScale());
            if (program.displayScaleFits(to)) {
                program.setDisplayScale(to);
            }
        };
        QObject::connect(shortcut, &QShortcut::activated, &window, act);
        // On X11 Ctrl + Shift + = (Ctrl + plus on the main keyboard, US or French)
        // matches several of these keys at once: Qt then calls the press ambiguous.
        // All of them do the same, so an ambiguous press does it too.
        QObject::connect(shortcut, &QShortcut::activatedAmbiguously, &window, act);
    }
}

} // namespace

bool onBoardMargin(QPoint boardPoint) {
    const int left = twips::fromPx(boardPoint.x());
    const int top = twips::fromPx(boardPoint.y());
    return left < kSquaresLeft || left >= kSquaresRight || top < kSquaresTop || top >= kSquaresBottom;
}

QMenu* displaySizeMenu(Program& program, QWidget* parent) {
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("MnuTaille"));
    QMenu* sizes = menu->addMenu(QStringLiteral("Taille de l'affichage"));
    sizes->setObjectName(QStringLiteral("MnuTailleAffichage"));
    // The windows keep a fixed layout, so their texts cannot follow the desktop's font
    // size on their own: the size chosen here enlarges texts and windows together.
    QAction* note = sizes->addAction(QStringLiteral("Les textes suivent la taille de l'affichage"));
    note->setObjectName(QStringLiteral("MnuTailleTextes"));
    note->setEnabled(false);
    sizes->addSeparator();
    auto* group = new QActionGroup(sizes);
    // Only the sizes at which the game window fits on its screen are offered.
    for (int percent : display::kScaleSteps) {
        if (!program.displayScaleFits(percent)) {
            continue;
        }
        QAction* action = sizes->addAction(percentText(percent));
        action->setObjectName(QStringLiteral("MnuTaille%1").arg(percent));
        action->setCheckable(true);
        action->setChecked(percent == program.displayScale());
        group->addAction(action);
        QObject::connect(action, &QAction::triggered, &program,
                         [&program, percent] { program.setDisplayScale(percent); });
    }
    sizes->addSeparator();
    const struct {
        const char* name;
        const char* text;
        QKeySequence key;
        int (*step)(int);
    } kSteps[] = {
        {"MnuAgrandir", "Agrandir", QKeySequence(Qt::CTRL | Qt::Key_Plus), display::nextScale},
        {"MnuReduire", "Réduire", QKeySequence(Qt::CTRL | Qt::Key_Minus), display::previousScale},
        {"MnuNormale", "Taille normale", QKeySequence(Qt::CTRL | Qt::Key_0),
         [](int) { return display::kNormalScale; }},
    };
    for (const auto& step : kSteps) {
        QAction* action = sizes->addAction(QString::fromUtf8(step.text));
        action->setObjectName(QString::fromLatin1(step.name));
        action->setShortcut(step.key);
        action->setShortcutVisibleInContextMenu(true);
        const int to = step.step(program.displayScale());
        action->setEnabled(to != program.displayScale() && program.displayScaleFits(to));
        QObject::connect(action, &QAction::triggered, &program,
                         [&program, to] { program.setDisplayScale(to); });
    }
    return menu;
}

void addDisplaySizeControls(QWidget& gameWindow, QWidget& board, Program& program) {
    // Ctrl + plus on a French keyboard is Ctrl + Shift + = or the keypad's plus;
    // Ctrl + = works too, as in most programs.
    addShortcut(gameWindow,
                {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal),
                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Plus),
                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Equal)},
                program, display::nextScale);
    addShortcut(gameWindow, {QKeySequence(Qt::CTRL | Qt::Key_Minus)}, program, display::previousScale);
    addShortcut(gameWindow, {QKeySequence(Qt::CTRL | Qt::Key_0)}, program,
                [](int) { return display::kNormalScale; });
    board.installEventFilter(new MarginMenu(board));
}

} // namespace lettrix
