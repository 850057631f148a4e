#include "windows/game/BestPlacementsWindow.h"

#include "engine/game/Placing.h"
#include "windows/game/GameWindowFixture.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <QTreeWidget>
#include <algorithm>
#include <string>
#include <vector>

namespace lettrix {
namespace {

const std::vector<std::string> kNothingLine = {"Aucun placement possible avec ces lettres."};

class FrmTopTest : public GameWindowFixture {
protected:
    void SetUp() override {
        GameWindowFixture::SetUp();
        state.words = WordList::fromWords({"MER", "MERS", "ES"});
    }

    // A tile of this face still in the bag ('?' for a blank).
    static int bagTile(const Game& g, char face) {
        for (int t = 1; t <= kTileCount; ++t) {
            const bool fits = face == '?' ? isBlank(t) : !isBlank(t) && tileFace(t) == face;
            if (fits && g.state().inBag[static_cast<std::size_t>(t)] == 1) {
                return t;
            }
        }
        ADD_FAILURE() << "no " << face << " left in the bag";
        return 0;
    }
    // The rack of `player` holds exactly these letters, slot 1 first; the tiles it
    // held go back to the bag. Done as one change of the game, as a draw would be.
    void setRack(const std::string& letters, int player = 1) {
        program.model().change([&](Game& g) {
            Table& table = GameTestAccess::table(g);
            for (int k = 1; k <= kRackSize; ++k) {
                if (const int t = table.tiles.tileOnSlot(player, k); t != 0) {
                    table.tiles[t].place = place::home(t);
                    table.tiles[t].shown = false;
                    GameTestAccess::state(g).inBag[static_cast<std::size_t>(t)] = 1;
                }
            }
            int k = 1;
            for (char face : letters) {
                const int t = bagTile(g, face);
                table.tiles[t].place = place::slot(player, k++);
                table.tiles[t].shown = true;
                GameTestAccess::state(g).inBag[static_cast<std::size_t>(t)] = 0;
            }
        });
    }
    // A tile of the rack laid on a square as a drag lays it.
    void lay(int tile, int square) {
        program.model().change([&](Game& g) {
            ASSERT_EQ(g.dropOnSquare(tile, square), Drop::Placed);
            g.finishDrop(tile, square);
        });
    }

    // Opens the window; most tests look at every place of every word.
    BestPlacementsWindow* openTop(GameWindow* w, bool everyPlace = true) {
        button(w, "CmdTop")->click();
        auto* top = qobject_cast<BestPlacementsWindow*>(program.kept().bestPlacements.data());
        EXPECT_NE(top, nullptr);
        EXPECT_TRUE(top && top->isVisible());
        if (top != nullptr) {
            part<QCheckBox>(top, QStringLiteral("ChkToutes"))->setChecked(everyPlace);
        }
        return top;
    }
    static QTreeWidget* list(BestPlacementsWindow* top) {
        return part<QTreeWidget>(top, QStringLiteral("LstTop"));
    }
    // The lines of the list: "points word position".
    static std::vector<std::string> lines(BestPlacementsWindow* top) {
        std::vector<std::string> shown;
        QTreeWidget* l = list(top);
        for (int i = 0; i < l->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = l->topLevelItem(i);
            const QString line =
                QStringList{item->text(0), item->text(1), item->text(2)}.join(QLatin1Char(' '));
            shown.push_back(line.trimmed().toStdString());
        }
        return shown;
    }
    static int rowOf(BestPlacementsWindow* top, const std::string& line) {
        const std::vector<std::string> shown = lines(top);
        const auto found = std::find(shown.begin(), shown.end(), line);
        return found == shown.end() ? -1 : static_cast<int>(found - shown.begin());
    }
    static void doubleClick(BestPlacementsWindow* top, int row) {
        QTreeWidget* l = list(top);
        l->scrollToItem(l->topLevelItem(row));
        const QRect at = l->visualItemRect(l->topLevelItem(row));
        // As the desktop sends it: a click, then the second press as a double-click.
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, at.center());
        QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, at.center());
        QTest::mouseRelease(l->viewport(), Qt::LeftButton, {}, at.center());
    }
    static void pressEnter(BestPlacementsWindow* top, int row) {
        QTreeWidget* l = list(top);
        l->setCurrentItem(l->topLevelItem(row));
        QTest::keyClick(l, Qt::Key_Return);
    }
    // "Compter les points", answered "OUI" (and in Duplicate, player 1 gets the points).
    void countAndConfirm(GameWindow* w) {
        prompter.answerDialog(QStringLiteral("CmdValide"));
        if (game.state().gameMode == GameMode::Duplicate) {
            prompter.answerDialog(QStringLiteral("CmdJ1"));
        }
        button(w, "CmdPoint")->click();
    }
    static QString text(QWidget* w, const char* label) {
        return part<QLabel>(w, QString::fromLatin1(label))->text();
    }
};

// With MER and MERS only, the first move of M E R S (the other letters form
// nothing): every line covers the centre, which doubles the word.
TEST_F(FrmTopTest, ListsTheBestPlacementsOfTheRackBestFirst) {
    GameWindow* w = startGame(GameMode::Training);
    setRack("MERSWKZ");
    BestPlacementsWindow* top = openTop(w);
    EXPECT_EQ(top->windowTitle(), QStringLiteral("Meilleurs placements"));
    const std::vector<std::string> expected = {
        "10 MERS H5", "10 MERS H6", "10 MERS H7", "10 MERS H8", "10 MERS 8E", "10 MERS 8F",
        "10 MERS 8G", "10 MERS 8H", "8 MER H6",   "8 MER H7",   "8 MER H8",   "8 MER 8F",
        "8 MER 8G",   "8 MER 8H",   "4 ES H7",    "4 ES H8",    "4 ES 8G",    "4 ES 8H"};
    EXPECT_EQ(lines(top), expected);
    for (const Placement& p : top->placements()) {
        bool centre = false;
        for (const PlacedTile& t : p.tiles) {
            centre = centre || t.square == kCentreSquare;
        }
        EXPECT_TRUE(centre) << p.word << ' ' << p.position();
    }
    EXPECT_EQ(list(top)->currentItem(), list(top)->topLevelItem(0));
}

// By default a word is listed once, at its best place; the box under the list
// shows every place again.
TEST_F(FrmTopTest, EachWordIsListedOnceUnlessEveryPlaceIsAsked) {
    GameWindow* w = startGame(GameMode::Training);
    setRack("MERSWKZ");
    BestPlacementsWindow* top = openTop(w, false);
    EXPECT_EQ(lines(top), (std::vector<std::string>{"10 MERS H5", "8 MER H6", "4 ES H7"}));
    part<QCheckBox>(top, QStringLiteral("ChkToutes"))->setChecked(true);
    EXPECT_EQ(lines(top).size(), 18u);
    part<QCheckBox>(top, QStringLiteral("ChkToutes"))->setChecked(false);
    EXPECT_EQ(lines(top).size(), 3u);
}

// A blank makes a word of many: each of them keeps its best line, best first.
TEST(BestOfEachWord, KeepsTheFirstLineOfEachWordUpToTheLimit) {
    const auto placement = [](int points, const char* word, int square) {
        Placement p;
        p.points = points;
        p.word = word;
        p.firstSquare = square;
        return p;
    };
    const std::vector<Placement> found = {placement(80, "BRISENT", 1), placement(78, "BRISENT", 2),
                                          placement(76, "CRISENT", 3), placement(75, "BRISENT", 4),
                                          placement(70, "RIS", 5),     placement(69, "CRISENT", 6)};
    struct Case {
        std::size_t n;
        std::vector<int> squares;
    };
    const Case cases[] = {{10, {1, 3, 5}}, {2, {1, 3}}, {0, {}}};
    for (const Case& c : cases) {
        std::vector<int> squares;
        for (const Placement& p : bestOfEachWord(found, c.n)) {
            squares.push_back(p.firstSquare);
        }
        EXPECT_EQ(squares, c.squares) << c.n;
    }
}

// The window must never hide what the player needs of the game window: beside it
// where there is room (moving the game window over if need be), narrower, or over
// its tools only.
TEST(PlaceBeside, NeverCoversTheBoardRacksOrCommands) {
    struct Case {
        const char* what;
        QRect game;
        QRect area;
        QPoint gameTopLeft;
        QRect window;
    };
    const QSize window(400, 800);
    const QRect tools(1000, 700, 370, 260);
    const Case cases[] = {
        {"room on the right", {100, 50, 1000, 700}, {0, 0, 1920, 1040}, {100, 50}, {1100, 50, 400, 800}},
        {"room on the left only", {800, 50, 1000, 700}, {0, 0, 1920, 1040}, {800, 50}, {400, 50, 400, 800}},
        {"centred: the game moves left",
         {300, 50, 1380, 850},
         {0, 0, 1920, 1040},
         {140, 50},
         {1520, 50, 400, 800}},
        {"narrower beside it", {200, 0, 1600, 900}, {0, 0, 1920, 1040}, {0, 0}, {1600, 0, 320, 800}},
        {"no room: over the tools", {50, 0, 1190, 900}, {0, 0, 1280, 1000}, {50, 0}, tools},
        {"never taller than the screen", {0, 0, 1000, 500}, {0, 0, 1600, 700}, {0, 0}, {1000, 0, 400, 700}},
    };
    for (const Case& c : cases) {
        const BesideGame placed = placeBeside(c.game, window, c.area, tools, 300);
        EXPECT_EQ(placed.gameTopLeft, c.gameTopLeft) << c.what;
        EXPECT_EQ(placed.window, c.window) << c.what;
        const QRect gameAfter(placed.gameTopLeft, c.game.size());
        if (placed.window != tools) {
            EXPECT_FALSE(placed.window.intersects(gameAfter)) << c.what;
            EXPECT_TRUE(c.area.contains(placed.window)) << c.what;
            EXPECT_TRUE(c.area.contains(gameAfter)) << c.what;
        }
    }
}

TEST_F(FrmTopTest, ShowsAtMostTwentyLines) {
    state.words = WordList::fromWords({"MER", "MERS", "ES", "RE", "ME", "SE", "MES", "REM", "ERS"});
    GameWindow* w = startGame(GameMode::Training);
    setRack("MERSWKZ");
    BestPlacementsWindow* top = openTop(w);
    EXPECT_EQ(list(top)->topLevelItemCount(), 20);
    EXPECT_EQ(top->placements().size(), 20u);
}

TEST_F(FrmTopTest, ARackThatFormsNothingSaysSo) {
    GameWindow* w = startGame(GameMode::Training);
    setRack("WKZXYJQ");
    BestPlacementsWindow* top = openTop(w);
    EXPECT_EQ(lines(top), kNothingLine);
    const Table before = game.table();
    doubleClick(top, 0);
    EXPECT_FALSE(top->placeSuggestion(0));
    EXPECT_EQ(game.table().tiles, before.tiles);
}

TEST_F(FrmTopTest, FollowsTheGameWhileShown) {
    GameWindow* w = startGame(GameMode::Training);
    setRack("MERSWKZ");
    BestPlacementsWindow* top = openTop(w);
    const std::vector<std::string> first = lines(top);
    ASSERT_EQ(first.front(), "10 MERS H5");

    // Tiles of the move lying on the board are still the player's: the list stays.
    const int m = game.table().tiles.tileOnSlot(1, 1);
    lay(m, 20);
    EXPECT_EQ(lines(top), first);
    button(w, "CmdRange")->click();
    EXPECT_EQ(lines(top), first);

    // A new draw.
    setRack("MERWKZY");
    EXPECT_EQ(lines(top).front(), "8 MER H6");

    // Hidden, it searches nothing; shown again, it catches up.
    top->close();
    setRack("WKZXYJQ");
    EXPECT_EQ(top->placements().front().word, "MER");
    button(w, "CmdTop")->click();
    EXPECT_EQ(lines(top), kNothingLine);

    // A rack the table hides is never searched.
    setRack("MERSWKZ");
    program.model().change([](Game& g) { GameTestAccess::table(g).rack1Shown = false; });
    EXPECT_EQ(lines(top), kNothingLine);
    program.model().change([](Game& g) { GameTestAccess::table(g).rack1Shown = true; });
    EXPECT_EQ(lines(top), first);

    // A new game closes it.
    button(w, "CmdNew")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(program.gameWindow(), nullptr);
    EXPECT_FALSE(top->isVisible());
}

// Laying a line of the list: its tiles go where the line says, a blank gets its
// letter without a question, tiles already laid come back first, and the count
// then gives exactly the points listed.
struct PlaceCase {
    const char* name;
    const char* rack;
    const char* line; // as listed
    bool byEnter;
    int alreadyLaid; // a square where the rack's first tile lies before (0: none)
};

class FrmTopPlaceTest : public FrmTopTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(FrmTopPlaceTest, LaysTheTilesAndTheCountGivesTheListedPoints) {
    const PlaceCase& c = GetParam();
    GameWindow* w = startGame(GameMode::Training);
    setRack(c.rack);
    if (c.alreadyLaid != 0) {
        lay(game.table().tiles.tileOnSlot(1, 1), c.alreadyLaid);
    }
    BestPlacementsWindow* top = openTop(w);
    const int row = rowOf(top, c.line);
    ASSERT_GE(row, 0) << ::testing::PrintToString(lines(top));
    const Placement chosen = top->placements()[static_cast<std::size_t>(row)];
    c.byEnter ? pressEnter(top, row) : doubleClick(top, row);

    // Exactly the tiles of the line lie on the board, on their squares.
    int onBoard = 0;
    for (int t = 1; t <= kTileCount; ++t) {
        onBoard += place::inBoardArea(game.table().tiles[t].place) ? 1 : 0;
    }
    EXPECT_EQ(onBoard, static_cast<int>(chosen.tiles.size()));
    for (const PlacedTile& placed : chosen.tiles) {
        const int t = game.table().tiles.tileOnSquare(placed.square);
        ASSERT_NE(t, 0) << placed.square;
        EXPECT_EQ(isBlank(t), placed.blank);
        EXPECT_EQ(game.table().tiles[t].letter, placed.letter);
    }
    EXPECT_EQ(prompter.count(PromptKind::Input), 0);
    EXPECT_TRUE(button(w, "CmdPoint")->isEnabled());
    EXPECT_EQ(game.history().count(), 0); // nothing credited yet

    countAndConfirm(w);
    EXPECT_EQ(prompter.count(PromptKind::Message), 0);
    EXPECT_EQ(text(w, "LblTotJ1"), QString::number(chosen.points));
    ASSERT_EQ(game.history().count(), 1);
    EXPECT_NE(game.history().lines()[0].find(chosen.word), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, FrmTopPlaceTest,
    ::testing::Values(PlaceCase{"BestByDoubleClick", "MERSWKZ", "10 MERS H5", false, 0},
                      PlaceCase{"DownByEnter", "MERSWKZ", "10 MERS 8F", true, 0},
                      PlaceCase{"AfterATileWasLaidElsewhere", "MERSWKZ", "8 MER 8G", false, 20},
                      PlaceCase{"BlankWithoutQuestion", "MER?WKZ", "8 MERs H7", false, 0},
                      PlaceCase{"BlankByEnterOverLaidTiles", "E?RWKZY", "4 mER 8H", true, kCentreSquare}),
    [](const ::testing::TestParamInfo<PlaceCase>& info) { return std::string(info.param.name); });

// The top of each draw against the points made, in the kinds of game with one
// player measured against the board.
class FrmTopLineTest : public FrmTopTest, public ::testing::WithParamInterface<GameMode> {};

TEST_P(FrmTopLineTest, EachValidatedMoveIsMeasuredAgainstTheTopOfItsDraw) {
    GameWindow* w = startGame(GetParam());
    setRack("MERSWKZ");
    BestPlacementsWindow* top = openTop(w);
    EXPECT_EQ(text(top, "LblTop"), QStringLiteral("Le top s'affiche après chaque coup validé."));
    EXPECT_EQ(text(top, "LblTotal"), QString());

    // MER (8) where MERS (10) was the top.
    ASSERT_TRUE(top->placeSuggestion(rowOf(top, "8 MER H6")));
    countAndConfirm(w);
    EXPECT_EQ(text(top, "LblTop"), QStringLiteral("Top : 10 — vous : 8 (80 %)"));
    EXPECT_EQ(text(top, "LblTotal"), QStringLiteral("Total sur 1 coup : tops 10 — vous 8 (80 %)"));
    ASSERT_EQ(game.history().count(), 1);
    EXPECT_TRUE(game.history().lines()[0].starts_with(" 01  ")) << game.history().lines()[0];
    EXPECT_EQ(game.history().lines()[0].find("Top"), std::string::npos);

    // The next draw: S makes MERS (5), the best, or ES down on a double letter (3).
    w->drawStep();
    setRack("SWKZYJQ");
    ASSERT_GE(lines(top).size(), 2u);
    EXPECT_EQ(lines(top)[0], "5 MERS H6");
    EXPECT_EQ(lines(top)[1], "3 ES 7H");
    ASSERT_TRUE(top->placeSuggestion(0));
    countAndConfirm(w);
    EXPECT_EQ(text(top, "LblTop"), QStringLiteral("Top : 5 — vous : 5 (100 %)"));
    EXPECT_EQ(text(top, "LblTotal"), QStringLiteral("Total sur 2 coups : tops 15 — vous 13 (87 %)"));
}

INSTANTIATE_TEST_SUITE_P(Kinds, FrmTopLineTest, ::testing::Values(GameMode::Training, GameMode::Duplicate),
                         [](const ::testing::TestParamInfo<GameMode>& info) {
                             return info.param == GameMode::Training ? "Training" : "Duplicate";
                         });

TEST_F(FrmTopTest, ACancelledMoveIsNotMeasured) {
    GameWindow* w = startGame(GameMode::Training);
    setRack("MERSWKZ");
    BestPlacementsWindow* top = openTop(w);
    ASSERT_TRUE(top->placeSuggestion(0));
    prompter.answerDialog(QStringLiteral("CmdAnnuler"));
    button(w, "CmdPoint")->click();
    EXPECT_EQ(text(top, "LblTop"), QStringLiteral("Le top s'affiche après chaque coup validé."));
    EXPECT_EQ(text(top, "LblTotal"), QString());
}

TEST_F(FrmTopTest, ClassicShowsTheListOnly) {
    random.push(0.1); // player 1 begins
    GameWindow* w = startGame(GameMode::Classic);
    setRack("MERSWKZ");
    BestPlacementsWindow* top = openTop(w);
    EXPECT_FALSE(part<QLabel>(top, QStringLiteral("LblTop"))->isVisible());
    EXPECT_FALSE(part<QLabel>(top, QStringLiteral("LblTotal"))->isVisible());
    ASSERT_TRUE(top->placeSuggestion(0));
    countAndConfirm(w);
    EXPECT_EQ(text(w, "LblTotJ1"), "10");
    EXPECT_FALSE(part<QLabel>(top, QStringLiteral("LblTop"))->isVisible());
}

// The button and its name stand where the game window shows nothing else.
TEST_F(FrmTopTest, TheButtonCoversNothingOfTheGameWindow) {
    GameWindow* w = startGame(GameMode::Duplicate);
    QPushButton* cmdTop = button(w, "CmdTop");
    QWidget* caption = part<QLabel>(w, QStringLiteral("LblCmdTop"));
    EXPECT_EQ(cmdTop->toolTip(), QStringLiteral("Meilleurs placements pour les lettres du chevalet"));
    EXPECT_FALSE(cmdTop->icon().isNull());
    for (QWidget* mine : {static_cast<QWidget*>(cmdTop), caption}) {
        ASSERT_TRUE(mine->isVisible());
        EXPECT_TRUE(w->rect().contains(mine->geometry())) << mine->objectName().toStdString();
        for (QWidget* other : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (other == mine || other == cmdTop || other == caption || !other->isVisible() ||
                other->inherits("lettrix::TileWidget")) {
                continue;
            }
            EXPECT_FALSE(mine->geometry().intersects(other->geometry()))
                << mine->objectName().toStdString() << " / " << other->objectName().toStdString();
        }
    }
}

// The button can only search a word list that loaded.
struct ButtonCase {
    const char* name;
    const char* fileContent; // nullptr: no file at all
    bool enabled;
    const char* tip;
};

class FrmTopButtonTest : public FrmTopTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(FrmTopButtonTest, IsUsableOnlyWithTheWordList) {
    const ButtonCase& c = GetParam();
    if (c.name != std::string("Loaded")) {
        const QString path = folder() + QStringLiteral("/Odmdic.ret");
        if (c.fileContent != nullptr) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.fileContent);
        }
        state.words = WordList();
        ASSERT_FALSE(state.words.load(path.toStdString()).ok());
    }
    GameWindow* w = startGame(GameMode::Training);
    EXPECT_EQ(button(w, "CmdTop")->isEnabled(), c.enabled);
    EXPECT_EQ(button(w, "CmdTop")->toolTip(), QString::fromUtf8(c.tip));
}

INSTANTIATE_TEST_SUITE_P(
    WordLists, FrmTopButtonTest,
    ::testing::Values(
        ButtonCase{"Loaded", nullptr, true, "Meilleurs placements pour les lettres du chevalet"},
        ButtonCase{"Missing", nullptr, false,
                   "Meilleurs placements indisponibles : la liste de mots (Odmdic.ret) est introuvable."},
        ButtonCase{"Damaged", "ABC\r\n", false,
                   "Meilleurs placements indisponibles : la liste de mots n'a pas pu être chargée."}),
    [](const ::testing::TestParamInfo<ButtonCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace lettrix
