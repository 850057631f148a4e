/*
 * Maps each picture name to a recipe and draws the pixmap on demand through TileArt and BoardArt,
 * keeping results in the global QPixmapCache. A catalogue built once on first use holds the names
 * in a fixed order plus a hash from name to Entry. named looks the name up, checks the side and
 * that a GUI application exists, then reuses a cached pixmap or draws and stores one. Border
 * strips skip the catalogue and go straight to BoardArt under their own cache keys.
 */
#include "windows/pictures/Pictures.h"

#include "windows/pictures/BoardArt.h"
#include "windows/pictures/TileArt.h"

#include <QGuiApplication>
#include <QHash>
#include <QPixmapCache>
#include <utility>

namespace lettrix {
namespace {

enum class Family { Tile, Slot, Square };

// What a name stands for.
struct Entry {
    // The brace lists in buildCatalogue fill these fields by position, so reordering them changes
    // what every entry means.
    Family family = Family::Tile;
    int aspect = 1;  // tiles: 1..3
    QChar letter;    // tiles: 'A'..'Z', null for a blank
    int pattern = 1; // rack slots: 1..3
    int set = 1;     // squares: colour set 1..4
    SquareKind kind = SquareKind::Plain;
};

// names keeps insertion order for allNames, which the hash does not; add updates both so they stay
// in step.
struct Catalogue {
    QStringList names;
    QHash<QString, Entry> entries;

    void add(const QString& name, const Entry& entry) {
        names.append(name);
        entries.insert(name, entry);
    }
};

Catalogue buildCatalogue() {
    Catalogue catalogue;
    for (int aspect = 1; aspect <= 3; ++aspect) {
        for (char letter = 'A'; letter <= 'Z'; ++letter) {
            // Using tileName here makes the keys match what callers compute, e.g. aspect 2 and 'C'
            // give "2" + "13" + "C" = "213C".
            catalogue.add(Pictures::tileName(aspect, letter), {Family::Tile, aspect, QLatin1Char(letter)});
        }
    }
    // Blanks carry a null letter; this one is drawn with aspect 1 and also serves aspect 2, since
    // tileName maps both aspects to it.
    catalogue.add(QStringLiteral("100AJOC"), {Family::Tile, 1, QChar()});
    catalogue.add(QStringLiteral("100BJOC"), {Family::Tile, 3, QChar()});
    for (int pattern = 1; pattern <= 3; ++pattern) {
        catalogue.add(QStringLiteral("10%1CHEVALET").arg(pattern), {Family::Slot, 1, QChar(), pattern});
    }
    const struct {
        const char* prefix;
        SquareKind kind;
    } premiums[] = {{"COULR", SquareKind::TripleWord},
                    {"COULV", SquareKind::DoubleWord},
                    {"COULBF", SquareKind::TripleLetter},
                    {"COULBC", SquareKind::DoubleLetter}};
    for (const auto& premium : premiums) {
        for (int set = 1; set <= 4; ++set) {
            catalogue.add(QLatin1String(premium.prefix) + QString::number(set),
                          {Family::Square, 1, QChar(), 1, set, premium.kind});
        }
    }
    // The centre has three pictures: sets 2 and 3 share "ETOILE3".
    const std::pair<const char*, int> centres[] = {{"ETOILE2", 1}, {"ETOILE3", 2}, {"ETOILE4", 4}};
    for (const auto& [name, set] : centres) {
        catalogue.add(QLatin1String(name), {Family::Square, 1, QChar(), 1, set, SquareKind::Centre});
    }
    for (int set = 1; set <= 4; ++set) {
        catalogue.add(QStringLiteral("FOND%1").arg(set),
                      {Family::Square, 1, QChar(), 1, set, SquareKind::Plain});
    }
    return catalogue;
}

const Catalogue& catalogue() {
    // Built on the first call only; a function-local static is initialised once even under
    // concurrent first calls.
    static const Catalogue instance = buildCatalogue();
    return instance;
}

// Pixmaps exist only inside a GUI application; outside one every picture is null.
bool canDraw() {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

qreal screenRatio() {
    // Clamped so a ratio below 1 never draws fewer device pixels than the logical side.
    return qMax<qreal>(1.0, qGuiApp->devicePixelRatio());
}

// Upper bound for a picture side and for each strip dimension, checked before anything is drawn or
// cached.
constexpr int kLargestSide = 4096;

QPixmap draw(const Entry& entry, int side, qreal dpr) {
    switch (entry.family) {
    case Family::Tile:
        return TileArt::tile(entry.aspect, entry.letter, side, dpr);
    case Family::Slot:
        return TileArt::rackSlot(entry.pattern, side, dpr);
    case Family::Square:
        return BoardArt::square(entry.kind, entry.set, side, dpr);
    }
    // Reached only if family holds a value outside the enum; gives a null pixmap.
    return {};
}

} // namespace

QPixmap Pictures::named(const QString& name, int sidePx) {
    const auto found = catalogue().entries.constFind(name);
    if (found == catalogue().entries.constEnd() || sidePx <= 0 || sidePx > kLargestSide || !canDraw()) {
        return {};
    }
    const qreal dpr = screenRatio();
    // The ratio is part of the key, so a change of screen ratio draws a new pixmap instead of
    // reusing one drawn for another density.
    const QString key = QStringLiteral("lettrix/%1/%2@%3").arg(name).arg(sidePx).arg(dpr);
    QPixmap pixmap;
    // The cache may evict entries at any time; a miss just redraws and stores again.
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = draw(found.value(), sidePx, dpr);
        QPixmapCache::insert(key, pixmap);
    }
    return pixmap;
}

QPixmap Pictures::borderStrip(int index, QSize sizePx) {
    if (index < 1 || index > 6 || sizePx.isEmpty() || sizePx.width() > kLargestSide ||
        sizePx.height() > kLargestSide || !canDraw()) {
        return {};
    }
    const qreal dpr = screenRatio();
    // The "ImgB" segment keeps strip keys apart from the keys of named pictures, none of whose
    // names start that way.
    const QString key = QStringLiteral("lettrix/ImgB%1/%2x%3@%4")
                            .arg(index)
                            .arg(sizePx.width())
                            .arg(sizePx.height())
                            .arg(dpr);
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = BoardArt::strip(index, sizePx, dpr);
        QPixmapCache::insert(key, pixmap);
    }
    return pixmap;
}

QStringList Pictures::allNames() {
    return catalogue().names;
}

QString Pictures::tileName(int aspect, char letter) {
    if (aspect < 1 || aspect > 3) {
        return {};
    }
    if (letter == '?') {
        return aspect == 3 ? QStringLiteral("100BJOC") : QStringLiteral("100AJOC");
    }
    if (letter < 'A' || letter > 'Z') {
        return {};
    }
    // The middle number is 10 plus the letter's rank, always two digits: aspect 3 and 'Z' give "3"
    // + "36" + "Z" = "336Z".
    return QString::number(aspect) + QString::number(10 + (letter - 'A' + 1)) + QLatin1Char(letter);
}

} // namespace lettrix
