/*
 * Tests the print preview. It is opened by the game window's "CmdPrint" button and found through
 * program.kept().printPreview. buildStep copies the game into the page and showStep makes the
 * window visible, and tests may run them separately to see the window before it is ready. The
 * checks cover the score labels against the game window's own, the 15 by 15 grid of "LCas(n)"
 * squares, the history text and the alignment of its headings, printing through the prompter, and
 * how the game window is given back. They also check that a failing build step is stored while the
 * remaining steps still run.
 */
#include "windows/records/PrintPreviewWindow.h"

#include "engine/game/TopTurn.h"
#include "windows/base/Colours.h"
#include "windows/game/GameWindowFixture.h"

#include <QFontMetrics>
#include <QLabel>

namespace lettrix {
namespace {

// These tile numbers are laid on squares with lay; the grid test expects them to show M, E and R.
constexpr int kM = 53, kE = 17, kR = 71;

class FrmPrintTest : public GameWindowFixture {
protected:
    // "Imprimer la grille" from the game window; the build and show timers run
    // when asked.
    PrintPreviewWindow* openPreview(GameWindow* w, bool build = true) {
        button(w, "CmdPrint")->click();
        auto* preview = qobject_cast<PrintPreviewWindow*>(program.kept().printPreview.data());
        EXPECT_NE(preview, nullptr);
        // Build runs before show; tests that pass false call the two steps themselves to watch the
        // window in between.
        if (preview && build) {
            preview->buildStep();
            preview->showStep();
        }
        return preview;
    }
    static QLabel* label(QWidget* window, const QString& name) { return part<QLabel>(window, name); }
    static QString text(QWidget* window, const char* name) {
        return label(window, QString::fromLatin1(name))->text();
    }
    static QLabel* square(QWidget* preview, int n) {
        return label(preview, QStringLiteral("LCas(%1)").arg(n));
    }
    // Places the tile on square n and marks it shown, which is what the preview reads when it
    // copies the grid; the window argument is not used.
    void lay(GameWindow* /*window*/, int tile, int n) {
        game.table().tiles[tile].place = place::onSquare(n);
        game.table().tiles[tile].shown = true;
    }
};

TEST_F(FrmPrintTest, ATrainingGameShowsOneScoreRowAndNoTwoPlayerHeadings) {
    GameWindow* w = startGame(GameMode::Training);
    PrintPreviewWindow* preview = openPreview(w, false);
    ASSERT_NE(preview, nullptr);
    EXPECT_FALSE(w->isEnabled());
    EXPECT_FALSE(preview->isVisible()) << "it shows itself when ready";
    EXPECT_EQ(preview->parentWidget(), nullptr);
    EXPECT_EQ(preview->windowTitle(), QStringLiteral("Aperçu avant impression"));
    EXPECT_EQ(text(preview, "LblType"), QStringLiteral("Partie de type Entraînement"));
    EXPECT_EQ(text(preview, "LblTirage"), "Tirage des jetons: automatique");

    // buildStep alone leaves the window hidden; only showStep makes it visible.
    preview->buildStep();
    EXPECT_FALSE(preview->isVisible());
    preview->showStep();
    EXPECT_TRUE(preview->isVisible());
    EXPECT_EQ(text(preview, "LblNJ11"), text(w, "LblNJ11"));
    EXPECT_EQ(text(preview, "LblNJ11"), "Ilvan");
    EXPECT_EQ(text(preview, "LblMoyJ1"), "0,00");
    for (const char* name : {"LblNJ22", "LblTotJ2", "LblMoyJ2", "LblMoyenne", "LblTotal"}) {
        EXPECT_FALSE(label(preview, QString::fromLatin1(name))->isVisibleTo(preview)) << name;
    }
    // Both two-player headings exist on the page but stay hidden in a one-player game, and the
    // count proves each one was found.
    int twoPlayerHeadings = 0;
    for (QLabel* l : preview->findChildren<QLabel*>()) {
        if (l->text() == "  Moyenne  2 joueurs" || l->text() == "Total 2 joueurs") {
            ++twoPlayerHeadings;
            EXPECT_FALSE(l->isVisibleTo(preview)) << l->text().toStdString();
        }
    }
    EXPECT_EQ(twoPlayerHeadings, 2);
    EXPECT_FALSE(w->isEnabled());
}

TEST_F(FrmPrintTest, AClassicGameShowsBothPlayersAndTheManualDraw) {
    GameWindow* w = startGame(GameMode::Classic);
    // The manual draw is set after the game starts, and refresh makes the game window show the
    // totals that the preview is compared against.
    state.options.manualDraw = 1;
    game.table().scores.total1 = 12;
    game.table().scores.total2 = 7;
    w->refresh();
    PrintPreviewWindow* preview = openPreview(w);
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(text(preview, "LblType").startsWith(QStringLiteral("Partie de type Classique")));
    EXPECT_EQ(text(preview, "LblTirage"), "Tirage  des  jetons: manuel");
    for (const char* name :
         {"LblNJ11", "LblNJ22", "LblTotJ1", "LblTotJ2", "LblMoyJ1", "LblMoyJ2", "LblMoyenne", "LblTotal"}) {
        EXPECT_TRUE(label(preview, QString::fromLatin1(name))->isVisibleTo(preview)) << name;
        EXPECT_EQ(text(preview, name), text(w, name)) << name;
    }
    EXPECT_EQ(text(preview, "LblTotJ1"), "12");
    EXPECT_EQ(text(preview, "LblTotJ2"), "7");
}

TEST_F(FrmPrintTest, TheGridShowsTheLettersPlayedAndABlankInGrey) {
    GameWindow* w = startGame(GameMode::Training);
    // Squares run 15 to a row, so 112, 113 and 114 sit side by side, and 128 (112 + 16) lies one
    // row down, under 113.
    lay(w, kM, 112);
    lay(w, kE, 113);
    lay(w, kR, 114);
    // The tile at index kTileCount is given the letter E, and the test expects it to be printed in
    // grey, as the blank.
    game.table().tiles[kTileCount].letter = 'E';
    lay(w, kTileCount, 128);
    PrintPreviewWindow* preview = openPreview(w);
    ASSERT_NE(preview, nullptr);

    EXPECT_EQ(square(preview, 112)->text(), "M");
    EXPECT_EQ(square(preview, 113)->text(), "E");
    EXPECT_EQ(square(preview, 114)->text(), "R");
    EXPECT_EQ(square(preview, 128)->text(), "E");
    EXPECT_EQ(square(preview, 128)->palette().color(QPalette::WindowText), bgr(0x808080));
    EXPECT_NE(square(preview, 113)->palette().color(QPalette::WindowText), bgr(0x808080));
    int lettered = 0;
    // All 225 squares are shown but only the four laid tiles carry text; square 0 is the hidden
    // template.
    for (int n = 1; n <= kSquareCount; ++n) {
        QLabel* l = square(preview, n);
        ASSERT_NE(l, nullptr);
        EXPECT_TRUE(l->isVisibleTo(preview)) << n;
        lettered += l->text().isEmpty() ? 0 : 1;
    }
    EXPECT_EQ(lettered, 4);
    EXPECT_FALSE(square(preview, 0)->isVisibleTo(preview)) << "the template stays hidden";

    // Row by row, neighbours overlapping by their border; the panel fits the grid.
    const QRect first = square(preview, 1)->geometry();
    // Each square is shifted by its width or height minus one from its neighbour. The last square
    // therefore lies 14 such steps across and down, and the panel ends 3 pixels below it.
    EXPECT_EQ(square(preview, 2)->geometry(), first.translated(first.width() - 1, 0));
    EXPECT_EQ(square(preview, 16)->geometry(), first.translated(0, first.height() - 1));
    const QRect last = square(preview, 225)->geometry();
    EXPECT_EQ(last.topLeft(), first.topLeft() + QPoint(14 * (first.width() - 1), 14 * (first.height() - 1)));
    EXPECT_EQ(part<QWidget>(preview, QStringLiteral("Fra1"))->height(), last.y() + last.height() + 3);
    for (int i = 1; i <= 15; ++i) {
        EXPECT_EQ(label(preview, QStringLiteral("LblV(%1)").arg(i))->text(), QString::number(i));
        EXPECT_TRUE(label(preview, QStringLiteral("LblH(%1)").arg(i))->isVisibleTo(preview));
    }
}

// Every line stands in the columns of the headings: the first one, the lines read back
// from a saved game (no leading blank, one at the end) and the lines played since.
TEST_F(FrmPrintTest, TheHistoryIsShownAsOneTextUnderItsHeadings) {
    GameWindow* w = startGame(GameMode::Classic);
    // The restored line has no leading blank and has a trailing one; the preview shows it with a
    // leading blank and without the trailing one, joined to the other lines by newlines.
    game.history().restore({"01  Orla        LI              4     4,00   00:05 "});
    game.history().append(" 02  Piet        ET              2     2,00   00:07");
    game.history().append(" 03 Orla : passe son tour.");
    PrintPreviewWindow* preview = openPreview(w);
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(text(preview, "LblHis"), " 01  Orla        LI              4     4,00   00:05\n"
                                       " 02  Piet        ET              2     2,00   00:07\n"
                                       " 03 Orla : passe son tour.");
    QLabel* history = label(preview, QStringLiteral("LblHis"));
    const QFontMetricsF metrics(history->font());
    // This is the x at which the label's text starts, after the frame's contents margin and the
    // label's own margin.
    const int textLeft = history->x() + history->contentsRect().left() + history->margin();
    EXPECT_EQ(history->indent(), 0);
    const char* headings[] = {" Tir", "Joueur", "Mot placé", "Points", "Moy", "Temps"};
    const int columns[] = {0, 5, 17, 33, 40, 46};
    QLabel* previous = nullptr;
    for (int i = 0; i < 6; ++i) {
        QLabel* heading = label(preview, QStringLiteral("LblTitre(%1)").arg(i + 1));
        EXPECT_EQ(heading->text(), QString::fromUtf8(headings[i]));
        // Each heading starts where its column's count of spaces would end in the history font,
        // allowing 1 pixel of rounding; column 17 starts at the width of 17 spaces.
        EXPECT_NEAR(heading->x() - textLeft, metrics.horizontalAdvance(QString(columns[i], QLatin1Char(' '))),
                    1.0)
            << headings[i];
        // Each heading's text ends before the next one begins, so no two headings overlap.
        if (previous) {
            EXPECT_LT(previous->x() + QFontMetrics(previous->font()).horizontalAdvance(previous->text()),
                      heading->x())
                << headings[i];
        }
        previous = heading;
    }
}

// Against the top: the player's column and the top's, the share and the négatif in
// the places of the combined figures, and the history under headings of its own.
TEST_F(FrmPrintTest, AGameAgainstTheTopShowsBothColumnsTheShareAndItsOwnHistoryHeadings) {
    GameWindow* w = startGame(GameMode::Top);
    ASSERT_NE(w, nullptr);
    game.table().scores.total1 = 24;
    game.table().scores.total2 = 38;
    // The share is 24 / 38 = 63.2 %, shown as "63,2 %", and the négatif is 24 - 38 = -14.
    refreshTopShare(game.table().scores);
    TopDraw draw;
    draw.rack = "AEMRS?T";
    draw.playerWord = "MATES";
    draw.playerPoints = 24;
    draw.moveTime = "02:41";
    draw.top = Placement{38, true, 108, "TRAMES", {}};
    game.history().append(topHistoryLine(1, draw));
    w->refresh();
    PrintPreviewWindow* preview = openPreview(w);
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(text(preview, "LblType"), QStringLiteral("Partie de type Duplicate contre le top"));
    const std::pair<const char*, const char*> shown[] = {
        {"LblNJ22", "Top"},          {"LblTotJ1", "24"},  {"LblTotJ2", "38"},
        {"LblMoyenne", "63,2 %"},    {"LblTotal", "-14"}, {"LblEntete(4)", "Part du top"},
        {"LblEntete(5)", "Négatif"},
    };
    for (const auto& [name, value] : shown) {
        EXPECT_EQ(text(preview, name), QString::fromUtf8(value)) << name;
        EXPECT_TRUE(label(preview, QString::fromLatin1(name))->isVisibleTo(preview)) << name;
    }
    QLabel* history = label(preview, QStringLiteral("LblHis"));
    const QFontMetricsF metrics(history->font());
    const int textLeft = history->x() + history->contentsRect().left() + history->margin();
    // The whole line is printed, and each heading stands over its field.
    EXPECT_LE(metrics.horizontalAdvance(text(preview, "LblHis")), history->contentsRect().width());
    EXPECT_FALSE(label(preview, QStringLiteral("LblTitre(2)"))->isVisibleTo(preview));
    for (int i = 0; i < static_cast<int>(std::size(kTopHistoryHeadings)); ++i) {
        QLabel* heading = label(preview, QStringLiteral("LblTitreTop(%1)").arg(i + 1));
        EXPECT_TRUE(heading->isVisibleTo(preview));
        EXPECT_NEAR(heading->x() - textLeft,
                    metrics.horizontalAdvance(QString(kTopHistoryHeadings[i].column, QLatin1Char(' '))), 1.0)
            << kTopHistoryHeadings[i].text;
    }
}

TEST_F(FrmPrintTest, PrintingSendsThePageWithoutTheButtonsThenCloses) {
    GameWindow* w = startGame(GameMode::Training);
    PrintPreviewWindow* preview = openPreview(w);
    ASSERT_NE(preview, nullptr);
    QPushButton* print = button(preview, "CmdPrint");
    EXPECT_EQ(print->toolTip(), "Imprimer la grille");
    EXPECT_EQ(button(preview, "CmdFermer")->toolTip(), QStringLiteral("Fermer la fenêtre"));
    print->click();
    // The prompter receives exactly one page, of the same size as page().
    ASSERT_EQ(prompter.printedPages().size(), 1U);
    EXPECT_EQ(prompter.printedPages()[0].size(), preview->page().size());
    // The buttons are hidden while the page is printed, and the game window stays disabled until
    // finishStep runs.
    EXPECT_FALSE(print->isVisible());
    EXPECT_FALSE(button(preview, "CmdFermer")->isVisible());
    EXPECT_FALSE(w->isEnabled());
    preview->finishStep();
    EXPECT_TRUE(w->isEnabled());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(program.kept().printPreview, nullptr);
}

TEST_F(FrmPrintTest, ANothingPrintedPageStillClosesTheWindow) {
    GameWindow* w = startGame(GameMode::Training);
    // Printing reports failure, yet finishStep still gives the game window back and shows no
    // message.
    prompter.setPrintResult(false);
    PrintPreviewWindow* preview = openPreview(w);
    ASSERT_NE(preview, nullptr);
    button(preview, "CmdPrint")->click();
    preview->finishStep();
    EXPECT_TRUE(w->isEnabled());
    EXPECT_EQ(prompter.count(PromptKind::Message), 0);
}

TEST_F(FrmPrintTest, CloseButtonGivesTheGameWindowBack) {
    GameWindow* w = startGame(GameMode::Duplicate);
    PrintPreviewWindow* preview = openPreview(w);
    ASSERT_NE(preview, nullptr);
    button(preview, "CmdFermer")->click();
    EXPECT_TRUE(w->isEnabled());
    // Closing without printing never asks the prompter to print.
    EXPECT_EQ(prompter.count(PromptKind::Print), 0);
}

TEST_F(FrmPrintTest, AFailingBuildStepIsStoredWithoutAnErrorWindowAndTheBuildGoesOn) {
    GameWindow* w = startGame(GameMode::Training);
    lay(w, kM, 113);
    game.history().append(" 01  Ilvan");
    PrintPreviewWindow* preview = openPreview(w, false);
    ASSERT_NE(preview, nullptr);
    // The scores cannot be copied: one label of the page is gone.
    delete preview->findChild<QLabel*>(QStringLiteral("LblTotJ2"));
    preview->buildStep();
    preview->showStep();
    // The failure is stored under location "135" with a number and a description, but no error
    // window opens and no report is counted.
    EXPECT_EQ(state.error.locationCode, "135");
    EXPECT_NE(state.error.errorNumber, 0);
    EXPECT_FALSE(state.error.errorDescription.empty());
    EXPECT_EQ(program.errorWindow(), nullptr);
    EXPECT_EQ(state.errorCounters.errorReportCount, 0);
    EXPECT_TRUE(w->isEnabled());
    // The next steps ran.
    EXPECT_EQ(text(preview, "LblHis"), " 01  Ilvan");
    EXPECT_EQ(square(preview, 113)->text(), "M");
    EXPECT_TRUE(preview->isVisible());
}

TEST_F(FrmPrintTest, ThePageIsTheWindowsImage) {
    GameWindow* w = startGame(GameMode::Classic);
    lay(w, kM, 113);
    PrintPreviewWindow* preview = openPreview(w);
    ASSERT_NE(preview, nullptr);
    const QImage page = preview->page();
    // The page is the window's image at the device pixel ratio, so its size is the window's size
    // times that ratio.
    EXPECT_EQ(page.size(), preview->size() * page.devicePixelRatio());
    // The page is white with black ink on it.
    EXPECT_EQ(page.pixelColor(2, 2), QColor(Qt::white));
    int dark = 0;
    // Every third pixel in each direction is sampled, and pixels with a lightness under 100 are
    // counted as ink.
    for (int y = 0; y < page.height(); y += 3) {
        for (int x = 0; x < page.width(); x += 3) {
            dark += page.pixelColor(x, y).lightness() < 100 ? 1 : 0;
        }
    }
    EXPECT_GT(dark, 500);

    // The grid's lines are printed thick enough to be seen: the line on the left of
    // the first square is half as wide again as a screen pixel (once one, a hair on
    // paper).
    const QLabel* corner = square(preview, 1);
    const int fine = static_cast<int>(page.devicePixelRatio());
    const QPoint start = corner->mapTo(preview, QPoint(0, corner->height() / 2)) * fine;
    // The check covers one and a half screen pixels of the grid line: with a ratio of 2, three
    // device pixels must all be dark.
    for (int dx = 0; dx < fine * 3 / 2; ++dx) {
        EXPECT_LT(page.pixelColor(start.x() + dx, start.y()).lightness(), 100) << dx;
    }
}

} // namespace
} // namespace lettrix
