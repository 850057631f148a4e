/*
 * Builds, once at static initialisation, a table giving the kind of each of the 225 squares from
 * four lists of square numbers. It also maps a kind to the tag of its square picture, its
 * value-grid colour and the colour of the mark on a tile laid there. Only squareKind reads the
 * table; the three mapping functions depend on the kind alone.
 */
#include "engine/game/Board.h"

#include <algorithm>

namespace lettrix {
namespace {

constexpr std::array kTripleWord = {1, 8, 15, 106, 120, 211, 218, 225};
constexpr std::array kDoubleWord = {17, 29, 33, 43, 49, 57, 65, 71, 155, 161, 169, 177, 183, 193, 197, 209};
constexpr std::array kTripleLetter = {21, 25, 77, 81, 85, 89, 137, 141, 145, 149, 201, 205};
constexpr std::array kDoubleLetter = {4,   12,  37,  39,  46,  53,  60,  93,  97,  99,  103, 109,
                                      117, 123, 127, 129, 133, 166, 173, 180, 187, 189, 214, 222};

template <std::size_t N> constexpr bool holds(const std::array<int, N>& squares, int n) {
    return std::find(squares.begin(), squares.end(), n) != squares.end();
}

// Checks run from triple word down to double letter, then the centre, so a square named in two
// lists takes the first match. Square 113 is in none of the lists and becomes Centre. Entry 0
// stays value-initialised, which is Plain, the enumerator with value 0.
std::array<SquareKind, kSquareCount + 1> buildKinds() {
    std::array<SquareKind, kSquareCount + 1> kinds{};
    for (int n = 1; n <= kSquareCount; ++n) {
        if (holds(kTripleWord, n)) {
            kinds[n] = SquareKind::TripleWord;
        } else if (holds(kDoubleWord, n)) {
            kinds[n] = SquareKind::DoubleWord;
        } else if (holds(kTripleLetter, n)) {
            kinds[n] = SquareKind::TripleLetter;
        } else if (holds(kDoubleLetter, n)) {
            kinds[n] = SquareKind::DoubleLetter;
        } else if (n == kCentreSquare) {
            kinds[n] = SquareKind::Centre;
        } else {
            kinds[n] = SquareKind::Plain;
        }
    }
    return kinds;
}

const std::array<SquareKind, kSquareCount + 1> kKinds = buildKinds();

} // namespace

SquareKind squareKind(int n) {
    // Out-of-range numbers read as Plain: squareKind(0) and squareKind(226) are Plain, while
    // squareKind(1) is TripleWord.
    return (n >= 1 && n <= kSquareCount) ? kKinds[n] : SquareKind::Plain;
}

const char* squareTag(SquareKind kind) {
    switch (kind) {
    case SquareKind::DoubleLetter:
        return "Ble";
    case SquareKind::TripleLetter:
        return "Mar";
    case SquareKind::DoubleWord:
        return "Ros";
    case SquareKind::Centre:
        return "Pou";
    case SquareKind::TripleWord:
        return "Rou";
    case SquareKind::Plain:
        break;
    }
    return "Jau";
}

std::uint32_t squareKindColour(SquareKind kind) {
    switch (kind) {
    case SquareKind::DoubleLetter:
        return 0xFFFF00;
    case SquareKind::TripleLetter:
        return 0xFF0000;
    case SquareKind::DoubleWord:
    // Centre shares the colour of DoubleWord here, but in premiumMarkColour it shares that of
    // TripleWord.
    case SquareKind::Centre:
        return 0xFF00FF;
    case SquareKind::TripleWord:
        return 0x0000FF;
    case SquareKind::Plain:
        break;
    }
    return 0x808080;
}

std::uint32_t premiumMarkColour(SquareKind kind) {
    switch (kind) {
    case SquareKind::TripleWord:
    case SquareKind::Centre:
        return 0x0000FF;
    case SquareKind::DoubleWord:
        return 0xFF80FF;
    case SquareKind::TripleLetter:
        return 0xFF0000;
    case SquareKind::DoubleLetter:
        return 0xFFFF00;
    case SquareKind::Plain:
        break;
    }
    return 0xC0FFFF;
}

} // namespace lettrix
