/*
 * Tests of the Pictures lookup. The test expects allNames() to give 106 distinct names, each
 * drawing a square pixmap at the asked side at the screen's device pixel ratio. Names just outside
 * the valid ranges or in the wrong case, and sides of zero or less, give null pixmaps. tileName()
 * builds a tile's name from an aspect and a letter, and borderStrip() makes strips of an asked
 * size for six indices.
 */
#include "windows/pictures/Pictures.h"

#include <QGuiApplication>
#include <QImage>
#include <QSet>
#include <gtest/gtest.h>

namespace lettrix {
namespace {

TEST(Pictures, TheHundredAndSixNamesAreDistinctAndEachDraws) {
    const QStringList names = Pictures::allNames();
    ASSERT_EQ(names.size(), 106);
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), 106);
    for (const char* name :
         {"111A", "136Z", "211A", "336Z", "100AJOC", "100BJOC", "101CHEVALET", "103CHEVALET", "COULR1",
          "COULV4", "COULBF2", "COULBC3", "ETOILE2", "ETOILE4", "FOND1", "FOND4"}) {
        EXPECT_TRUE(names.contains(QLatin1String(name))) << name;
    }
    // Pixmaps carry the application's pixel ratio, so sizes are compared in device-independent
    // units.
    const qreal dpr = qGuiApp->devicePixelRatio();
    for (const QString& name : names) {
        for (int side : {35, 20}) {
            const QPixmap pixmap = Pictures::named(name, side);
            ASSERT_FALSE(pixmap.isNull()) << name.toStdString();
            EXPECT_EQ(pixmap.deviceIndependentSize().toSize(), QSize(side, side)) << name.toStdString();
            EXPECT_DOUBLE_EQ(pixmap.devicePixelRatio(), dpr);
        }
    }
}

TEST(Pictures, UnknownNamesAndBadSidesGiveNull) {
    // Each name is one step off a valid one: a rank or index past the ends ("110A", "137Z",
    // "COULR5", "ETOILE1"), an unknown aspect or suffix ("411A", "100CJOC"), or lower case
    // ("111a", "fond1").
    for (const char* name : {"", "110A", "137Z", "411A", "111B", "111a", "100CJOC", "104CHEVALET", "COULR0",
                             "COULR5", "ETOILE1", "ETOILE5", "FOND0", "FOND5", "fond1"}) {
        EXPECT_TRUE(Pictures::named(QLatin1String(name)).isNull()) << name;
    }
    // Even a valid name gives null with a side of zero or a negative side.
    EXPECT_TRUE(Pictures::named(QStringLiteral("111A"), 0).isNull());
    EXPECT_TRUE(Pictures::named(QStringLiteral("111A"), -35).isNull());
}

TEST(Pictures, TileNameFollowsAspectAndRankOfTheLetter) {
    // The name is the aspect digit, the letter's rank plus 10, then the letter: (1,'A') gives 1,
    // 11, A = "111A", and (3,'Z') gives 3, 36, Z = "336Z". A '?' gives the blank: "100AJOC" for
    // aspects 1 and 2, "100BJOC" for aspect 3. Aspects outside 1 to 3, and characters outside 'A'
    // to 'Z' (lower case, or '@' and '[' on either side of them), give an empty name.
    const struct {
        int aspect;
        char letter;
        const char* name;
    } cases[] = {{1, 'A', "111A"},    {2, 'E', "215E"},    {3, 'Z', "336Z"},    {1, 'J', "120J"},
                 {1, '?', "100AJOC"}, {2, '?', "100AJOC"}, {3, '?', "100BJOC"}, {0, 'A', ""},
                 {4, 'A', ""},        {1, 'a', ""},        {1, '@', ""},        {1, '[', ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(Pictures::tileName(c.aspect, c.letter), QLatin1String(c.name))
            << c.aspect << ' ' << c.letter;
    }
}

// The tile shows its letter, and the aspects differ: a tile is not blank, the blanks
// of the two tile families are not alike, and the letters differ from one another.
TEST(Pictures, PicturesAreDrawnNotEmpty) {
    // Called without a side, so named() uses its default size.
    const QImage blank = Pictures::named(QStringLiteral("100AJOC")).toImage();
    const QImage a = Pictures::named(QStringLiteral("111A")).toImage();
    EXPECT_NE(a, blank);
    EXPECT_NE(a, Pictures::named(QStringLiteral("112B")).toImage());
    EXPECT_NE(a, Pictures::named(QStringLiteral("211A")).toImage());
    EXPECT_NE(blank, Pictures::named(QStringLiteral("100BJOC")).toImage());
    EXPECT_NE(Pictures::named(QStringLiteral("FOND2")).toImage(),
              Pictures::named(QStringLiteral("FOND3")).toImage());
    // A square is opaque from edge to edge so the board shows no gaps.
    const QImage square = Pictures::named(QStringLiteral("COULR1")).toImage();
    // Both opposite corners must be fully opaque.
    EXPECT_EQ(qAlpha(square.pixel(0, 0)), 255);
    EXPECT_EQ(qAlpha(square.pixel(square.width() - 1, square.height() - 1)), 255);
}

TEST(Pictures, BorderStripsHaveTheAskedSize) {
    for (int index = 1; index <= 6; ++index) {
        // The test gives indices 1 to 3 tall sizes and 4 to 6 wide ones.
        const QSize size = index <= 3 ? QSize(17, 511) : QSize(511, 18);
        const QPixmap strip = Pictures::borderStrip(index, size);
        ASSERT_FALSE(strip.isNull()) << index;
        EXPECT_EQ(strip.deviceIndependentSize().toSize(), size) << index;
    }
    // Indices 0 and 7 lie outside 1 to 6, and a zero width also gives null.
    EXPECT_TRUE(Pictures::borderStrip(0, QSize(17, 511)).isNull());
    EXPECT_TRUE(Pictures::borderStrip(7, QSize(511, 18)).isNull());
    EXPECT_TRUE(Pictures::borderStrip(1, QSize(0, 511)).isNull());
}

} // namespace
} // namespace lettrix
