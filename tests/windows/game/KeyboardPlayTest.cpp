#include "windows/game/KeyboardPlay.h"

#include "windows/base/DisplayScale.h"
#include "windows/base/Twips.h"
#include "windows/base/WindowScale.h"
#include "windows/game/BoardWidget.h"
#include "windows/game/GameWindow.h"
#include "windows/game/GameWindowFixture.h"
#include "windows/game/SquareMark.h"
#include "windows/game/TileWidget.h"

#include <QImage>
#include <QTest>
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace lettrix {
namespace {

constexpr int kRowLength = kBoardSize;

class KeyboardPlayTest : public GameWindowFixture {
protected:
    void SetUp() override {
        GameWindowFixture::SetUp();
        state.words = WordList::fromWords({"MER", "MERS", "ES", "ETE"});
    }

    // Fills the seven slots of a player's rack with tiles of these letters ('?' a
    // blank), slot 1 first; the tiles they replace go back to the bag.
    void setRack(GameWindow* w, const std::string& letters, int player = 1) {
        ASSERT_EQ(letters.size(), static_cast<std::size_t>(kRackSize));
        Table& table = game.table();
        std::vector<int> chosen;
        for (const char letter : letters) {
            int t = 1;
            while (t <= kTileCount &&
                   (tileFace(t) != letter || std::find(chosen.begin(), chosen.end(), t) != chosen.end())) {
                ++t;
            }
            ASSERT_LE(t, kTileCount) << letter;
            chosen.push_back(t);
        }
        for (int k = 1; k <= kRackSize; ++k) {
            const int old = table.tiles.tileOnSlot(player, k);
            if (old != 0 && std::find(chosen.begin(), chosen.end(), old) == chosen.end()) {
                table.tiles[old].place = place::home(old);
                table.tiles[old].shown = false;
                game.state().inBag[old] = 1;
            }
        }
        for (int k = 1; k <= kRackSize; ++k) {
            const int t = chosen[static_cast<std::size_t>(k - 1)];
            table.tiles[t].place = place::slot(player, k);
            table.tiles[t].shown = true;
            game.state().inBag[t] = 0;
        }
        w->refresh();
    }
    // A tile of an earlier move, fixed on square n.
    void fixOnSquare(GameWindow* w, int t, int n) {
        Table& table = game.table();
        table.tiles[t].place = place::onSquare(n);
        table.tiles[t].shown = true;
        table.tiles[t].movable = false;
        table.squareMarks.set(n, 9);
        game.state().inBag[t] = 0;
        game.rebuildValues();
        w->refresh();
    }

    KeyboardPlay* keys(GameWindow* w) {
        auto* play = w->findChild<KeyboardPlay*>();
        EXPECT_NE(play, nullptr);
        return play;
    }
    SquareMark* cursorMark(GameWindow* w) { return part<SquareMark>(w, QStringLiteral("ImgCurseur")); }
    SquareMark* dropMark(GameWindow* w) { return part<SquareMark>(w, QStringLiteral("ImgCible")); }
    static QRect tileRect(const Place& at) {
        return twips::rect(at.left, at.top, place::kTileSize, place::kTileSize);
    }

    void clickSquare(GameWindow* w, int n) {
        const QPoint middle = twips::point(place::squarePictureLeft(n) + place::kTileSize / 2,
                                           place::squarePictureTop(n) + place::kTileSize / 2);
        QTest::mouseClick(w->board(), Qt::LeftButton, {}, middle);
    }
    // Puts the cursor on square n, running across or down.
    void cursorOn(GameWindow* w, int n, bool across) {
        clickSquare(w, n);
        if (keys(w)->cursor().across != across) {
            QTest::keyClick(w, Qt::Key_Space);
        }
        ASSERT_EQ(keys(w)->cursor(), (KeyCursor{n, across}));
    }

    // The letters lying on `length` squares from square n on, '.' for an empty one.
    std::string lettersFrom(int n, bool across, int length) {
        std::string letters;
        for (int i = 0; i < length; ++i) {
            const int t = game.table().tiles.tileOnSquare(n + i * (across ? 1 : kRowLength));
            letters += t != 0 ? game.table().tiles[t].letter : '.';
        }
        return letters;
    }
    std::string rackLetters(int player = 1) {
        std::string letters;
        for (int k = 1; k <= kRackSize; ++k) {
            const int t = game.table().tiles.tileOnSlot(player, k);
            letters += t != 0 ? game.table().tiles[t].letter : '.';
        }
        return letters;
    }

    // Drags tile t with the mouse onto a place of the window.
    void drag(GameWindow* w, int t, const Place& target) {
        auto* tile = part<TileWidget>(w, QStringLiteral("Jet(%1)").arg(t));
        const QPoint over =
            twips::point(target.left + place::kTileSize / 2, target.top + place::kTileSize / 2);
        QTest::mousePress(tile, Qt::LeftButton, {}, QPoint(10, 10));
        QTest::mouseMove(tile, over - tile->pos());
        QTest::mouseRelease(tile, Qt::LeftButton, {}, over - tile->pos());
    }

    // Types each character as a key of its own, whatever the keyboard's layout.
    static void typeText(QWidget* receiver, const QString& text) {
        for (const QChar character : text) {
            QTest::sendKeyEvent(QTest::Click, receiver, Qt::Key_unknown, QString(character), Qt::NoModifier);
        }
    }

    // Closes the game window and starts a new game of the same kind.
    GameWindow* newTrainingGame(GameWindow* w) {
        game.state().newGameRequested = true;
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        prompter.clearRecords();
        return startGame(GameMode::Training);
    }
};

TEST_F(KeyboardPlayTest, TypedLettersLayTheRackTilesFromTheCursorOn) {
    struct Case {
        const char* rack;
        QString typed;
        bool across;
        const char* laid;      // the letters from square 113 on, in the word's direction
        const char* rackAfter; // what is left on the rack
        int blanksWithLetter;  // the blanks laid, each with the typed letter
    };
    const Case cases[] = {
        {"MERSTAI", QStringLiteral("mer"), true, "MER.", "...STAI", 0},
        {"MERSTAI", QStringLiteral("MER"), false, "MER.", "...STAI", 0},
        // Accented letters of a French keyboard are their plain letter.
        {"EETCAUI", QStringLiteral("été"), true, "ETE.", "...CAUI", 0},
        {"CAUEIOL", QStringLiteral("çàùî"), true, "CAUI.", "...E.OL", 0},
        // No R on the rack: the blank becomes an R, without asking.
        {"ME?STAI", QStringLiteral("mer"), true, "MER.", "...STAI", 1},
        {"??MSTAI", QStringLiteral("mmm"), false, "MMM.", "...STAI", 2},
    };
    GameWindow* w = startGame(GameMode::Training);
    ASSERT_NE(w, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        button(w, "CmdRange")->click();
        setRack(w, c.rack);
        cursorOn(w, kCentreSquare, c.across);
        typeText(w, c.typed);

        const int length = static_cast<int>(std::string(c.laid).size());
        EXPECT_EQ(lettersFrom(kCentreSquare, c.across, length), c.laid);
        EXPECT_EQ(rackLetters(), c.rackAfter);
        // The cursor waits past the word, the way it runs.
        const int step = c.across ? 1 : kRowLength;
        EXPECT_EQ(keys(w)->cursor(), (KeyCursor{kCentreSquare + (length - 1) * step, c.across}));
        EXPECT_EQ(cursorMark(w)->geometry(), tileRect(place::onSquare(kCentreSquare + (length - 1) * step)));
        int lettered = 0;
        for (int blank : {kFirstBlank, kSecondBlank}) {
            const Tile& tile = game.table().tiles[blank];
            if (place::squareOf(tile.place) != 0) {
                EXPECT_NE(tile.letter, '?');
                ++lettered;
            }
        }
        EXPECT_EQ(lettered, c.blanksWithLetter);
        // As after drops: the value grid follows, the move can be counted or tidied.
        EXPECT_NE(game.table().squareValues[kCentreSquare], 0);
        EXPECT_TRUE(button(w, "CmdPoint")->isEnabled());
        EXPECT_TRUE(button(w, "CmdRange")->isEnabled());
        EXPECT_FALSE(cursorMark(w)->refused());
    }
    EXPECT_EQ(prompter.count(PromptKind::Input), 0);
}

TEST_F(KeyboardPlayTest, TheCursorSkipsTheCoveredSquares) {
    GameWindow* w = startGame(GameMode::Training);
    setRack(w, "MERSTAI");
    const int s = 77; // an S of the bag, fixed by an earlier move
    fixOnSquare(w, s, kCentreSquare + 1);
    fixOnSquare(w, s + 1, kCentreSquare + 3);

    cursorOn(w, kCentreSquare, true);
    QTest::keyClicks(w, "me");
    // M on 113, the S on 114 stays, E on 115, and the cursor passes the S on 116.
    EXPECT_EQ(lettersFrom(kCentreSquare, true, 5), "MSES.");
    EXPECT_EQ(keys(w)->cursor().square, kCentreSquare + 4);

    // From a covered square the letter goes to the next free one.
    cursorOn(w, kCentreSquare + 1, false);
    QTest::keyClick(w, 'r');
    EXPECT_EQ(lettersFrom(kCentreSquare + 1, false, 3), "SR.");
    EXPECT_EQ(keys(w)->cursor().square, kCentreSquare + 1 + 2 * kRowLength);
}

TEST_F(KeyboardPlayTest, AKeyThatCannotBePlayedChangesNothingAndTheCursorFlashes) {
    struct Case {
        const char* what;
        int square;
        QString typed;
    };
    const Case cases[] = {
        // The last square of the row holds the tile typed just before.
        {"no free square before the edge", 0, QStringLiteral("e")},
        {"a letter missing from a rack without blank", kCentreSquare, QStringLiteral("z")},
        {"a digit", kCentreSquare, QStringLiteral("1")},
        {"a letter no tile carries", kCentreSquare, QStringLiteral("œ")},
    };
    GameWindow* w = startGame(GameMode::Training);
    setRack(w, "MERSTAI");
    cursorOn(w, kBoardSize, true); // the last square of the top row
    QTest::keyClick(w, 'm');
    ASSERT_EQ(lettersFrom(kBoardSize, true, 1), "M");
    ASSERT_EQ(keys(w)->cursor().square, kBoardSize);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.square != 0) {
            cursorOn(w, c.square, true);
        }
        cursorMark(w)->findChild<QTimer*>(QStringLiteral("TimCurseur"))->stop();
        const Table before = game.table();
        const KeyCursor cursor = keys(w)->cursor();
        typeText(w, c.typed);
        EXPECT_EQ(game.table().tiles, before.tiles);
        EXPECT_EQ(game.table().squareValues, before.squareValues);
        EXPECT_EQ(game.table().controls, before.controls);
        EXPECT_EQ(keys(w)->cursor(), cursor);
        EXPECT_TRUE(cursorMark(w)->refused());
    }
    EXPECT_EQ(prompter.count(PromptKind::Input), 0);
    EXPECT_TRUE(prompter.playedSounds().isEmpty());
}

TEST_F(KeyboardPlayTest, WithoutARackInSightTheKeysLayNothing) {
    GameWindow* w = startGame(GameMode::Training);
    setRack(w, "MERSTAI");
    game.table().rack1Shown = false;
    w->refresh();
    clickSquare(w, kCentreSquare);
    QTest::keyClicks(w, "mer");
    QTest::keyClick(w, Qt::Key_Right);
    EXPECT_EQ(lettersFrom(kCentreSquare, true, 3), "...");
    EXPECT_EQ(rackLetters(), "MERSTAI");
    EXPECT_FALSE(keys(w)->cursorShown());
}

TEST_F(KeyboardPlayTest, InClassicTheLettersComeFromTheRackOfThePlayerToMove) {
    random.push(0.75); // player 2 starts
    GameWindow* w = startGame(GameMode::Classic);
    ASSERT_NE(w, nullptr);
    setRack(w, "MERSTAI", 2);
    const std::string firstRack = rackLetters(1);
    cursorOn(w, kCentreSquare, false);
    QTest::keyClicks(w, "mers");
    QTest::keyClick(w, Qt::Key_Backspace);
    EXPECT_EQ(lettersFrom(kCentreSquare, false, 4), "MER.");
    EXPECT_EQ(rackLetters(2), "...STAI");
    EXPECT_EQ(rackLetters(1), firstRack);
}

TEST_F(KeyboardPlayTest, BackspaceTakesTheLastTypedTileBackToItsSlot) {
    GameWindow* w = startGame(GameMode::Training);
    setRack(w, "ME?STAI");
    cursorOn(w, kCentreSquare, true);
    QTest::keyClicks(w, "mer");
    ASSERT_EQ(rackLetters(), "...STAI");

    QTest::keyClick(w, Qt::Key_Backspace);
    // The blank goes back to its own slot and is a "?" again; the cursor is where it lay.
    EXPECT_EQ(lettersFrom(kCentreSquare, true, 3), "ME.");
    EXPECT_EQ(rackLetters(), "..?STAI");
    EXPECT_EQ(keys(w)->cursor().square, kCentreSquare + 2);
    QTest::keyClick(w, Qt::Key_Backspace);
    EXPECT_EQ(lettersFrom(kCentreSquare, true, 3), "M..");
    EXPECT_EQ(rackLetters(), ".E?STAI");
    EXPECT_EQ(game.table().squareValues[kCentreSquare + 1], 0);

    // Typing on from there, then taking everything back.
    QTest::keyClicks(w, "es");
    EXPECT_EQ(lettersFrom(kCentreSquare, true, 3), "MES");
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(w, Qt::Key_Backspace);
    }
    EXPECT_EQ(rackLetters(), "ME?STAI");
    EXPECT_EQ(keys(w)->cursor().square, kCentreSquare);
    // Nothing left to take back.
    cursorMark(w)->findChild<QTimer*>(QStringLiteral("TimCurseur"))->stop();
    const Table before = game.table();
    QTest::keyClick(w, Qt::Key_Backspace);
    EXPECT_EQ(game.table().tiles, before.tiles);
    EXPECT_TRUE(cursorMark(w)->refused());
}

TEST_F(KeyboardPlayTest, SpaceOrASecondClickTurnsTheCursorAndTheArrowsMoveIt) {
    GameWindow* w = startGame(GameMode::Training);
    setRack(w, "MERSTAI");
    EXPECT_FALSE(keys(w)->cursorShown());
    EXPECT_FALSE(cursorMark(w)->isVisible());
    // A letter before any click lays nothing: the cursor shows where it would go.
    QTest::keyClick(w, 'm');
    EXPECT_EQ(rackLetters(), "MERSTAI");
    EXPECT_TRUE(cursorMark(w)->isVisible());
    EXPECT_TRUE(cursorMark(w)->refused());
    EXPECT_EQ(keys(w)->cursor(), (KeyCursor{kCentreSquare, true}));

    enum class Do { Click, Space, Right, Down, Left, Up };
    struct Step {
        Do action;
        int square; // clicked
        KeyCursor after;
    };
    const Step steps[] = {
        {Do::Click, 50, {50, true}},
        {Do::Click, 50, {50, false}}, // the same square again: the word runs down
        {Do::Click, 50, {50, true}},
        {Do::Space, 0, {50, false}},
        {Do::Click, 51, {51, false}}, // another square keeps the direction
        {Do::Space, 0, {51, true}},
        {Do::Right, 0, {52, true}},
        {Do::Down, 0, {67, true}},
        {Do::Left, 0, {66, true}},
        {Do::Up, 0, {51, true}},
        {Do::Click, 1, {1, true}},
        {Do::Up, 0, {1, true}}, // the edge holds it
        {Do::Left, 0, {1, true}},
    };
    for (const Step& s : steps) {
        switch (s.action) {
        case Do::Click:
            clickSquare(w, s.square);
            break;
        case Do::Space:
            QTest::keyClick(w, Qt::Key_Space);
            break;
        case Do::Right:
            QTest::keyClick(w, Qt::Key_Right);
            break;
        case Do::Down:
            QTest::keyClick(w, Qt::Key_Down);
            break;
        case Do::Left:
            QTest::keyClick(w, Qt::Key_Left);
            break;
        case Do::Up:
            QTest::keyClick(w, Qt::Key_Up);
            break;
        }
        EXPECT_EQ(keys(w)->cursor(), s.after) << s.after.square;
        EXPECT_TRUE(cursorMark(w)->isVisible());
        EXPECT_EQ(cursorMark(w)->across(), s.after.across);
        EXPECT_EQ(cursorMark(w)->geometry(), tileRect(place::onSquare(s.after.square)));
    }
}

// The cursor is drawn from its own size: the arrow points the way the word runs,
// red after a refused key, at the normal size of a square as at twice that.
TEST(SquareMarkTest, TheCursorDrawsItsArrowTheWayTheWordRunsAtAnySize) {
    const auto inkAt = [](SquareMark& mark, double x, double y) {
        QImage image(mark.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        mark.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image.pixelColor(static_cast<int>(x * mark.width()), static_cast<int>(y * mark.height()));
    };
    const auto navy = [](const QColor& c) { return c.alpha() == 255 && c.blue() > 100 && c.red() < 80; };
    const auto red = [](const QColor& c) { return c.alpha() == 255 && c.red() > 150 && c.blue() < 80; };
    const int side = twips::px(place::kTileSize);
    for (const int size : {side, 2 * side}) {
        SCOPED_TRACE(size);
        SquareMark mark(SquareMark::Kind::Cursor, nullptr);
        mark.resize(size, size);
        // A point of the arrow across (towards its tip) and one of the arrow down.
        EXPECT_TRUE(navy(inkAt(mark, 0.65, 0.5)));
        EXPECT_FALSE(navy(inkAt(mark, 0.5, 0.65)));
        mark.setAcross(false);
        EXPECT_FALSE(navy(inkAt(mark, 0.65, 0.5)));
        EXPECT_TRUE(navy(inkAt(mark, 0.5, 0.65)));
        // The frame along the edge, inside its light halo.
        EXPECT_TRUE(navy(inkAt(mark, 0.5, 0.08)));
        mark.flashRefused();
        EXPECT_TRUE(red(inkAt(mark, 0.5, 0.65)));
        EXPECT_TRUE(red(inkAt(mark, 0.5, 0.08)));
    }
}

TEST_F(KeyboardPlayTest, EnterCountsAndEscapeTidiesAsTheirButtons) {
    GameWindow* w = startGame(GameMode::Training);
    setRack(w, "MERSTAI");
    // Neither button is usable yet: neither key does anything.
    QTest::keyClick(w, Qt::Key_Return);
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_EQ(prompter.count(PromptKind::Dialog), 0);

    cursorOn(w, kCentreSquare - 1, true);
    QTest::keyClicks(w, "mer");
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_EQ(rackLetters(), "MERSTAI");
    EXPECT_EQ(lettersFrom(kCentreSquare - 1, true, 3), "...");
    EXPECT_FALSE(button(w, "CmdPoint")->isEnabled());
    EXPECT_FALSE(button(w, "CmdRange")->isEnabled());
    // The cursor goes back to where the word began.
    EXPECT_EQ(keys(w)->cursor(), (KeyCursor{kCentreSquare - 1, true}));

    QTest::keyClicks(w, "mer");
    prompter.answerDialog(QStringLiteral("CmdValide"));
    QTest::keyClick(w, Qt::Key_Enter);
    ASSERT_EQ(prompter.count(PromptKind::Dialog), 1);
    EXPECT_EQ(prompter.prompts(PromptKind::Dialog)[0].text, QStringLiteral("FrmDial1"));
    ASSERT_EQ(game.history().count(), 1);
    EXPECT_EQ(game.history().lines()[0], " 01  Ilvan       MER             8     8,00   00:00");
    EXPECT_FALSE(game.table().tiles[game.table().tiles.tileOnSquare(kCentreSquare)].movable);
    // The move is over: the cursor waits for the next one.
    EXPECT_FALSE(keys(w)->cursorShown());
}

TEST_F(KeyboardPlayTest, KeysReachThePlayThroughTheFocusSinkAndPassCommandButtonsBy) {
    GameWindow* w = startGame(GameMode::Training);
    setRack(w, "MERSTAI");
    clickSquare(w, kCentreSquare);
    auto* sink = part<QPushButton>(w, QStringLiteral("Foc"));
    // Where the focus rests.
    QTest::keyClicks(sink, "me");
    QTest::keyClick(sink, Qt::Key_Space); // Space turns the cursor, it does not press the sink
    EXPECT_EQ(lettersFrom(kCentreSquare, true, 2), "ME");
    EXPECT_FALSE(keys(w)->cursor().across);
    // With Ctrl the keys are the window's shortcuts.
    QTest::keyClick(sink, 'r', Qt::ControlModifier);
    EXPECT_EQ(rackLetters(), "..RSTAI");

    // A command button with the focus (a click leaves it there): letters still play,
    // Enter still counts, Space presses that button.
    QPushButton* tidy = button(w, "CmdRange");
    tidy->setFocus();
    QTest::keyClick(tidy, 'r');
    EXPECT_EQ(lettersFrom(kCentreSquare, true, 3), "MER");
    QTest::keyClick(tidy, Qt::Key_Return);
    EXPECT_EQ(prompter.count(PromptKind::Dialog), 1); // the count's confirmation, closed
    EXPECT_EQ(lettersFrom(kCentreSquare, true, 3), "MER");
    QTest::keyClick(tidy, Qt::Key_Space);
    EXPECT_EQ(rackLetters(), "MERSTAI");
}

// The same Training move, played once with the mouse and once from the keyboard.
TEST_F(KeyboardPlayTest, AMoveTypedCountsExactlyAsTheSameMoveDragged) {
    struct Result {
        Table table;
        std::vector<std::string> history;
    };
    const auto play = [this](GameWindow* w, bool byKeys) {
        setRack(w, "ME?STAI");
        if (byKeys) {
            cursorOn(w, kCentreSquare - 1, true);
            QTest::keyClicks(w, "mEr");
        } else {
            const int tiles[] = {game.table().tiles.tileOnSlot(1, 1), game.table().tiles.tileOnSlot(1, 2),
                                 kFirstBlank};
            prompter.answerInput(QStringLiteral("r"));
            for (int i = 0; i < 3; ++i) {
                const Place at = place::onSquare(kCentreSquare - 1 + i);
                w->dropTile(tiles[i],
                            twips::point(at.left + place::kTileSize / 2, at.top + place::kTileSize / 2));
            }
        }
        prompter.answerDialog(QStringLiteral("CmdValide"));
        button(w, "CmdPoint")->click();
        return Result{game.table(), game.history().lines()};
    };

    // The same move dragged and typed, at the normal size and larger: the same game.
    struct Way {
        int percent;
        bool byKeys;
    };
    const Way ways[] = {{100, false}, {100, true}, {200, false}, {200, true}, {150, true}};
    struct NormalSizeAfter {
        ~NormalSizeAfter() { rescaleWindows(display::kNormalScale, nullptr); }
    } normalSizeAfter;
    GameWindow* w = startGame(GameMode::Training);
    std::optional<Result> dragged;
    for (const Way& way : ways) {
        SCOPED_TRACE(testing::Message() << way.percent << (way.byKeys ? " % by keys" : " % dragged"));
        if (dragged) {
            w = newTrainingGame(w);
            ASSERT_NE(w, nullptr);
        }
        program.setDisplayScale(way.percent);
        const Result result = play(w, way.byKeys);
        EXPECT_EQ(prompter.count(PromptKind::Input), way.byKeys ? 0 : 1);
        if (!dragged) {
            ASSERT_EQ(result.history.size(), 1u);
            // M (2) and E (1) on the centre row, a blank R (0): 3 points doubled by the star.
            EXPECT_EQ(result.table.scores.total1, 6);
            dragged = result;
            continue;
        }
        EXPECT_EQ(result.history, dragged->history);
        EXPECT_EQ(result.table.tiles, dragged->table.tiles);
        EXPECT_EQ(result.table.squareValues, dragged->table.squareValues);
        EXPECT_EQ(result.table.squareMarks, dragged->table.squareMarks);
        EXPECT_EQ(result.table.scores, dragged->table.scores);
        EXPECT_EQ(result.table.controls, dragged->table.controls);
        EXPECT_EQ(result.table.info, dragged->table.info);
    }
}

TEST_F(KeyboardPlayTest, TheSquareOrSlotUnderADraggedTileLightsUpWhereTheDropWouldLand) {
    GameWindow* w = startGame(GameMode::Training);
    setRack(w, "MERSTAI");
    const int laid = game.table().tiles.tileOnSlot(1, 2); // E
    drag(w, laid, place::onSquare(kCentreSquare + 1));
    ASSERT_EQ(game.table().tiles.tileOnSquare(kCentreSquare + 1), laid);

    struct Case {
        const char* what;
        Place over;
        bool lit;
    };
    const Case cases[] = {
        {"a free square", place::onSquare(kCentreSquare), true},
        {"a corner square", place::onSquare(kSquareCount), true},
        {"a covered square", place::onSquare(kCentreSquare + 1), false},
        {"the slot left free", place::slot(1, 2), true},
        {"the dragged tile's own slot", place::slot(1, 1), false},
        {"a slot holding a tile", place::slot(1, 3), false},
        {"the buttons", Place{9000, 6500}, false},
        {"the board's margin", Place{place::kBoardFrameLeft, 0}, false},
    };
    SquareMark* mark = dropMark(w);
    const int dragged = game.table().tiles.tileOnSlot(1, 1); // M
    auto* tile = part<TileWidget>(w, QStringLiteral("Jet(%1)").arg(dragged));
    clickSquare(w, kCentreSquare + 2 * kRowLength); // the keyboard's cursor, away from the drag
    QTest::mousePress(tile, Qt::LeftButton, {}, QPoint(10, 10));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QPoint over =
            twips::point(c.over.left + place::kTileSize / 2, c.over.top + place::kTileSize / 2);
        QTest::mouseMove(tile, over - tile->pos());
        EXPECT_EQ(mark->isVisible(), c.lit);
        if (c.lit) {
            EXPECT_EQ(mark->geometry(), tileRect(c.over));
            // Right under the tile that moves, so the tile stays in sight.
            const QObjectList& stacking = w->children();
            EXPECT_EQ(stacking.indexOf(mark) + 1, stacking.indexOf(tile));
        }
    }
    const QPoint free = twips::point(place::onSquare(kCentreSquare).left + place::kTileSize / 2,
                                     place::onSquare(kCentreSquare).top + place::kTileSize / 2);
    QTest::mouseMove(tile, free - tile->pos());
    ASSERT_TRUE(mark->isVisible());
    // While a tile follows the mouse the keys lay nothing.
    QTest::keyClick(w, 'r');
    EXPECT_EQ(rackLetters(), "M.RSTAI");
    QTest::mouseRelease(tile, Qt::LeftButton, {}, free - tile->pos());
    EXPECT_FALSE(mark->isVisible());
    EXPECT_EQ(game.table().tiles.tileOnSquare(kCentreSquare), dragged);
}

} // namespace
} // namespace lettrix
