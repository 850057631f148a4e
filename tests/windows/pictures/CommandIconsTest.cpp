#include "windows/pictures/CommandIcons.h"

#include <QImage>
#include <QPainter>
#include <QSet>
#include <cstdlib>
#include <gtest/gtest.h>

namespace lettrix {
namespace {

// The picture buttons of the game window, group by group.
const QStringList kButtons = {"CmdCherche", "CmdDico",     "CmdUtilit", "CmdDures",  "CmdTop",
                              "CmdOuvre",   "CmdEnreg",    "CmdSupp",   "CmdAide",   "CmdAp",
                              "CmdPrint",   "CmdMeilleur", "CmdOp",     "CmdQuitte", "CmdAnnulerCoup",
                              "CmdIndice",  "CmdNonVues"};

const QColor kButtonFace(0xf0, 0xf0, 0xf0);

// The icon's pixmap of exactly `side` pixels, laid on a light button face.
QImage onButton(const QIcon& icon, int side) {
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(kButtonFace);
    QPainter p(&image);
    p.drawImage(0, 0, icon.pixmap(QSize(side, side), 1.0).toImage());
    return image;
}

double meanDifference(const QImage& a, const QImage& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb pa = a.pixel(x, y);
            const QRgb pb = b.pixel(x, y);
            sum += std::abs(qRed(pa) - qRed(pb)) + std::abs(qGreen(pa) - qGreen(pb)) +
                   std::abs(qBlue(pa) - qBlue(pb));
        }
    }
    return sum / (3.0 * a.width() * a.height());
}

TEST(CommandIcons, EveryPictureButtonHasAPictureAtEachSize) {
    const QStringList names = commandIconNames();
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()), QSet<QString>(kButtons.begin(), kButtons.end()));
    for (const QString& name : kButtons) {
        const QIcon icon = commandIcon(name);
        ASSERT_FALSE(icon.isNull()) << name.toStdString();
        for (int side : {22, 32, 44, 64}) {
            EXPECT_TRUE(icon.availableSizes().contains(QSize(side, side)))
                << name.toStdString() << ' ' << side;
            const QImage image = icon.pixmap(QSize(side, side), 1.0).toImage();
            ASSERT_EQ(image.size(), QSize(side, side)) << name.toStdString();
            // Drawn over a good part of the square, yet not a filled block.
            int painted = 0;
            for (int y = 0; y < side; ++y) {
                for (int x = 0; x < side; ++x) {
                    painted += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
                }
            }
            const double share = double(painted) / (side * side);
            EXPECT_GT(share, 0.3) << name.toStdString() << ' ' << side;
            EXPECT_LT(share, 0.97) << name.toStdString() << ' ' << side;
        }
        // A 22 pixel button on a double-density screen shows the picture drawn at 44 pixels.
        const QPixmap sharp = icon.pixmap(QSize(22, 22), 2.0);
        EXPECT_EQ(sharp.size(), QSize(44, 44)) << name.toStdString();
        EXPECT_EQ(sharp.toImage().convertToFormat(QImage::Format_ARGB32),
                  icon.pixmap(QSize(44, 44), 1.0).toImage().convertToFormat(QImage::Format_ARGB32))
            << name.toStdString();
    }
}

TEST(CommandIcons, UnknownNamesGiveANullIcon) {
    for (const char* name : {"", "CmdPoint", "cmdouvre", "CmdOuvre ", "Foc"}) {
        EXPECT_TRUE(commandIcon(QLatin1String(name)).isNull()) << name;
    }
}

// Each button is told from the others by its picture alone.
TEST(CommandIcons, PicturesDifferFromOneAnother) {
    QList<QImage> images;
    for (const QString& name : kButtons) {
        images << onButton(commandIcon(name), 22);
    }
    for (int i = 0; i < images.size(); ++i) {
        for (int j = i + 1; j < images.size(); ++j) {
            EXPECT_GT(meanDifference(images[i], images[j]), 20.0)
                << kButtons[i].toStdString() << " / " << kButtons[j].toStdString();
        }
    }
}

// On the light face of a button a picture needs strong dark or coloured parts to be seen.
TEST(CommandIcons, PicturesStandOutOnALightButton) {
    for (const QString& name : kButtons) {
        const QImage image = onButton(commandIcon(name), 22);
        int strong = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                strong += qGray(image.pixel(x, y)) < 150 ? 1 : 0;
            }
        }
        EXPECT_GT(strong, 22 * 22 / 8) << name.toStdString();
    }
}

// The large versions are the same drawing over the whole square: brought down to 22 pixels,
// each looks like the 22 pixel picture of its own button.
TEST(CommandIcons, LargeVersionsAreTheSameDrawing) {
    for (const QString& name : kButtons) {
        const QIcon icon = commandIcon(name);
        const QImage small = onButton(icon, 22);
        for (int side : {32, 44, 64}) {
            const QImage reduced =
                onButton(icon, side).scaled(22, 22, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            EXPECT_LT(meanDifference(small, reduced), 20.0) << name.toStdString() << ' ' << side;
        }
    }
}

} // namespace
} // namespace lettrix
