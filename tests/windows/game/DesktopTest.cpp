#include "engine/game/DrawStep.h"
#include "windows/base/FileDialog.h"
#include "windows/base/FrenchDesktop.h"
#include "windows/base/PrintedPage.h"
#include "windows/base/QtPrompter.h"
#include "windows/game/ConfirmMoveDialog.h"
#include "windows/game/DuplicateCreditDialog.h"
#include "windows/game/GameWindowFixture.h"
#include "windows/game/ManualDrawWindow.h"
#include "windows/game/RemainingLettersWindow.h"
#include "windows/game/StartUpWindow.h"
#include "windows/game/TimeLimitNotice.h"
#include "windows/records/AboutWindow.h"
#include "windows/records/BestScoresWindow.h"
#include "windows/records/ErrorWindow.h"
#include "windows/records/HistoryWindow.h"
#include "windows/records/OptionsWindow.h"
#include "windows/records/PrintPreviewWindow.h"
#include "windows/words/AllWordsWindow.h"
#include "windows/words/DictionaryWindow.h"
#include "windows/words/HardWordsWindow.h"
#include "windows/words/PatternSearchWindow.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileSystemModel>
#include <QFontMetrics>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

namespace lettrix {
namespace {

// The program's set-up makes Qt French: its own texts, dates and numbers.
TEST(FrenchDesktop, QtTextsDatesAndNumbersAreFrench) {
    const QLocale before;
    const QFont font = QApplication::font();
    setUpFrenchDesktop();
    EXPECT_EQ(QLocale().language(), QLocale::French);
    EXPECT_EQ(QLocale().toString(12.5, 'f', 2), QStringLiteral("12,50"));
    EXPECT_EQ(QLocale().toString(QDate(2026, 12, 13), QLocale::ShortFormat), QStringLiteral("13/12/2026"));
    // Qt's own French catalogue is loaded (Debian's qt6-translations-l10n).
    EXPECT_NE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Look in:"));
    EXPECT_NE(QCoreApplication::translate("QFileSystemModel", "Date Modified"),
              QStringLiteral("Date Modified"));
    // No display name is added after the captions.
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
    EXPECT_DOUBLE_EQ(QApplication::font().pointSizeF(), 8.25);
    QLocale::setDefault(before);
    QApplication::setFont(font);
}

// The file dialogs are Qt's own, with the dates of the files in French.
TEST(FileDialog, ShowsFrenchDatesAndProposesTheGivenName) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile file(dir.filePath(QStringLiteral("Finale.par")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(3000, 'x'));
    file.close();
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));

    const std::unique_ptr<QFileDialog> dialog(makeFileDialog(
        nullptr, QStringLiteral("Enregistrer la page"), dir.filePath(QStringLiteral("grille.pdf")),
        QStringLiteral("Document PDF (*.pdf)"), QFileDialog::AcceptSave, QStringLiteral("pdf")));
    EXPECT_TRUE(dialog->testOption(QFileDialog::DontUseNativeDialog));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Enregistrer la page"));
    EXPECT_EQ(dialog->defaultSuffix(), QStringLiteral("pdf"));
    ASSERT_FALSE(dialog->selectedFiles().isEmpty());
    EXPECT_EQ(QFileInfo(dialog->selectedFiles().constFirst()).fileName(), QStringLiteral("grille.pdf"));

    const std::unique_ptr<QFileDialog> open(makeFileDialog(nullptr, QStringLiteral("Ouvrir"), dir.path(),
                                                           QStringLiteral("Parties (*.par)"),
                                                           QFileDialog::AcceptOpen));
    QAbstractProxyModel* details = open->proxyModel();
    ASSERT_NE(details, nullptr);
    auto* files = qobject_cast<QFileSystemModel*>(details->sourceModel());
    ASSERT_NE(files, nullptr);
    const QModelIndex name = files->index(file.fileName());
    ASSERT_TRUE(QTest::qWaitFor([&] { return files->lastModified(name).isValid(); }, 5000));
    const QModelIndex date = details->mapFromSource(files->index(name.row(), 3, name.parent()));
    const QModelIndex size = details->mapFromSource(files->index(name.row(), 1, name.parent()));
    const QDateTime changed = QFileInfo(file.fileName()).lastModified();
    EXPECT_EQ(date.data().toString(), QLocale().toString(changed, QLocale::ShortFormat));
    EXPECT_TRUE(date.data().toString().startsWith(changed.toString(QStringLiteral("dd/MM/yyyy"))))
        << date.data().toString().toStdString();
    EXPECT_EQ(size.data().toString(), QLocale().formattedDataSize(3000));
    QDir(dir.path()).mkdir(QStringLiteral("Parties"));
    const QModelIndex folderName = files->index(dir.filePath(QStringLiteral("Parties")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return folderName.isValid() && files->isDir(folderName); }, 5000));
    EXPECT_EQ(
        details->mapFromSource(files->index(folderName.row(), 2, folderName.parent())).data().toString(),
        QStringLiteral("Dossier"));
    QLocale::setDefault(before);
}

// The printed page fills the printable width of the sheet, its proportions kept.
TEST(PrintedPage, FillsThePrintableWidthKeepingItsProportions) {
    struct Case {
        QSize picture;
        QRect printable;
        QRect placed;
    };
    const Case cases[] = {
        {{800, 600}, {0, 0, 1000, 1414}, {0, 0, 1000, 750}},
        {{3200, 2400}, {10, 20, 1000, 1414}, {10, 20, 1000, 750}},
        // Too tall for the sheet: its height decides.
        {{100, 1000}, {0, 0, 1000, 1414}, {0, 0, 141, 1414}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(placeOnSheet(c.picture, c.printable), c.placed);
    }

    // A preview drawn four times finer than the screen still fills the width.
    QImage preview(QSize(200, 120) * 4, QImage::Format_RGB32);
    preview.setDevicePixelRatio(4);
    preview.fill(Qt::black);
    QImage sheet(1000, 1414, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    {
        QPainter painter(&sheet);
        drawPageOnSheet(painter, sheet.rect(), preview);
    }
    EXPECT_EQ(sheet.pixelColor(995, 5), QColor(Qt::black));
    EXPECT_EQ(sheet.pixelColor(500, 595), QColor(Qt::black));
    EXPECT_EQ(sheet.pixelColor(500, 605), QColor(Qt::white));
}

TEST(PrintedPage, APdfNameEndsInPdf) {
    EXPECT_EQ(QString::fromLatin1(kProposedPdfName), QStringLiteral("grille.pdf"));
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("/tmp/partie"), QStringLiteral("/tmp/partie.pdf")},
        {QStringLiteral("/tmp/grille.pdf"), QStringLiteral("/tmp/grille.pdf")},
        {QStringLiteral("/tmp/GRILLE.PDF"), QStringLiteral("/tmp/GRILLE.PDF")},
        {QStringLiteral("/tmp/fin.txt"), QStringLiteral("/tmp/fin.txt.pdf")},
        {QString(), QString()}, // cancelled
    };
    for (const auto& [typed, used] : cases) {
        EXPECT_EQ(withPdfSuffix(typed), used) << typed.toStdString();
    }
}

// Every window has the frame buttons its description gives, never a maximise button
// (they are all of a fixed size), and a size that cannot change.
class WindowFrames : public GameWindowFixture {
protected:
    struct Frame {
        const char* window;
        bool minimise;
        bool close;
        std::function<QWidget*()> build;
    };

    void expectFrame(const Frame& f) {
        SCOPED_TRACE(f.window);
        QWidget* w = f.build();
        ASSERT_NE(w, nullptr);
        m_built.emplace_back(w);
        const Qt::WindowFlags flags = w->windowFlags();
        // Without this hint the desktop adds every button to a plain window.
        EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
        EXPECT_EQ(flags.testFlag(Qt::WindowMinimizeButtonHint), f.minimise);
        EXPECT_EQ(flags.testFlag(Qt::WindowCloseButtonHint), f.close);
        EXPECT_EQ(w->minimumSize(), w->maximumSize());
        EXPECT_EQ(w->size(), w->minimumSize());
        // The caption must be read whole in the window's own width: a bold 9-point
        // sans-serif (the title font of the usual X11 window managers), a margin at each
        // end and room for the frame buttons.
        QFont titleFont = QApplication::font();
        titleFont.setPointSizeF(9);
        titleFont.setBold(true);
        const int buttons = 28 * ((f.close ? 1 : 0) + (f.minimise ? 1 : 0));
        EXPECT_LE(QFontMetrics(titleFont).horizontalAdvance(w->windowTitle()) + buttons + 16, w->width())
            << w->windowTitle().toStdString();
    }

    std::vector<QPointer<QWidget>> m_built;

    void TearDown() override {
        for (const QPointer<QWidget>& w : m_built) {
            delete w.data();
        }
        // The start-up window shows the hourglass until its loading step, not run here.
        while (QApplication::overrideCursor()) {
            QApplication::restoreOverrideCursor();
        }
        GameWindowFixture::TearDown();
    }
};

TEST_F(WindowFrames, EachWindowHasTheButtonsItsDescriptionGives) {
    GameWindow* game = startGame(GameMode::Classic);
    ASSERT_NE(game, nullptr);
    const Frame frames[] = {
        {"FrmMotrel", true, true, [game] { return game; }},
        {"FrmADem", false, false, [this] { return new StartUpWindow(program); }},
        {"FrmBDema", false, false, [this] { return new GameTypeWindow(program); }},
        {"FrmLettres", false, false, [game] { return new RemainingLettersWindow(RemainingLetters{}, game); }},
        {"FrmManu", false, false, [this, game] { return new ManualDrawWindow(program, *game); }},
        {"FrmDial1", false, true, [] { return new ConfirmMoveDialog(QStringLiteral("12"), QString()); }},
        {"FrmDial2", false, true,
         [] { return new DuplicateCreditDialog(QStringLiteral("Anne"), QStringLiteral("Paul")); }},
        {"FrmRappel", false, true, [game] { return new TimeLimitNotice(game, [] {}); }},
        {"FrmDic", true, true, [this] { return new DictionaryWindow(program); }},
        {"FrmDures", true, true, [this] { return new HardWordsWindow(program); }},
        {"FrmMLPL", true, true, [this, game] { return new AllWordsWindow(program, *game); }},
        {"FrmRMot", true, true, [this, game] { return new PatternSearchWindow(program, game); }},
        {"FrmSco", false, true, [this, game] { return new BestScoresWindow(program, game); }},
        {"FrmRec", true, false, [this] { return new HistoryWindow(program); }},
        {"FrmErr", false, true, [this] { return new ErrorWindow(program); }},
        {"FrmAp", false, true, [this, game] { return new AboutWindow(program, game); }},
        {"FrmOpt", false, true, [this, game] { return new OptionsWindow(program, *game); }},
        {"FrmPrint", false, true, [this, game] { return new PrintPreviewWindow(program, *game); }},
    };
    for (const Frame& f : frames) {
        expectFrame(f);
    }
    m_built.erase(m_built.begin()); // the game window is the program's
}

// What the window manager is given as each title (_NET_WM_NAME), read back from the
// X server: exactly the caption, never the program's name added or put in place of an
// empty caption. Runs only on an X11 display (ctest runs it under Xvfb).
class WindowManagerTitles : public GameWindowFixture {
protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != QStringLiteral("xcb")) {
            GTEST_SKIP() << "needs an X11 display";
        }
        GameWindowFixture::SetUp();
        setUpFrenchDesktop();
    }
};

TEST_F(WindowManagerTitles, AreExactlyTheCaptions) {
    GameWindow* game = startGame(GameMode::Training);
    ASSERT_NE(game, nullptr);
    game->show();
    EXPECT_EQ(titleShownByWindowManager(game), QStringLiteral("Motrellographe - Mode Entraînement"));
    GameTypeWindow gameType(program);
    gameType.show();
    EXPECT_EQ(titleShownByWindowManager(&gameType), QStringLiteral("   "));
    RemainingLettersWindow letters(RemainingLetters{}, game);
    letters.show();
    EXPECT_EQ(titleShownByWindowManager(&letters), QStringLiteral("Lettres restantes"));

    // The real message boxes: one with the program's title, one with none.
    QtPrompter prompter;
    for (const char* title : {"Motrellographe", ""}) {
        QString seen = QStringLiteral("(not shown)");
        QTimer::singleShot(50, [&seen] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (auto* box = qobject_cast<QMessageBox*>(top); box && box->isVisible()) {
                    seen = titleShownByWindowManager(box);
                    box->done(0);
                }
            }
        });
        prompter.message(game, Message{"Un message.", title, MessageIcon::Information, MessageButtons::Ok});
        EXPECT_EQ(seen, QString::fromUtf8(title));
    }
}

// A long line of the program's own is shown whole, not cut in the middle of its
// sentence.
TEST(MessageBoxes, ShowEachLineOfTheirTextWhole) {
    const QString line = QString::fromUtf8(
        "Voulez-vous inscrire ce résultat dans le tableau récapitulant les meilleurs scores ?");
    QtPrompter prompter;
    int labelWidth = 0;
    int lineWidth = 0;
    QTimer::singleShot(50, [&] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(top); box && box->isVisible()) {
                const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
                if (label != nullptr) {
                    labelWidth = label->width();
                    lineWidth = QFontMetrics(label->font()).horizontalAdvance(line);
                }
                box->done(0);
            }
        }
    });
    prompter.message(nullptr, Message{line.toStdString(), "Fin de la partie", MessageIcon::Warning,
                                      MessageButtons::YesNo});
    ASSERT_GT(lineWidth, 0);
    EXPECT_GE(labelWidth, lineWidth);
}

// Ending the program lets every event loop return, a dialog's included, so that
// main() returns and the program and its windows are destroyed normally; asked
// before the loop runs, the loop returns as soon as it starts.
TEST(ProgramEnd, EveryEventLoopReturnsAndMainGoesOn) {
    QtPrompter prompter;
    bool dialogReturned = false;
    QTimer::singleShot(0, [&] {
        QEventLoop dialog;
        QTimer::singleShot(0, [&prompter] { prompter.endProgram(); });
        dialog.exec();
        dialogReturned = true;
    });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_TRUE(dialogReturned);

    prompter.endProgram();
    QTimer never;
    never.start(10000);
    EXPECT_EQ(QApplication::exec(), 0);
}

} // namespace
} // namespace lettrix
