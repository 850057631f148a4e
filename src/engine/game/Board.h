#pragma once

#include <array>
#include <cstdint>

namespace lettrix {

// The 15 x 15 board. Squares are numbered 1..225 row by row from the top-left;
// square 113 is the centre.
inline constexpr int kBoardSize = 15;
inline constexpr int kSquareCount = 225;
inline constexpr int kCentreSquare = 113;
// The tiles a rack holds.
inline constexpr int kRackSize = 7;

enum class SquareKind : std::uint8_t { Plain, DoubleLetter, TripleLetter, DoubleWord, Centre, TripleWord };

constexpr int squareRow(int n) {
    return (n - 1) / kBoardSize + 1;
}
constexpr int squareColumn(int n) {
    return (n - 1) % kBoardSize + 1;
}
constexpr int squareAt(int row, int column) {
    return (row - 1) * kBoardSize + column;
}

SquareKind squareKind(int n);
// The tag a square picture carries: "Jau", "Ble", "Mar", "Ros", "Pou" or "Rou".
const char* squareTag(SquareKind kind);
// Background colour of the value grid for a kind, as a 0xBBGGRR value.
std::uint32_t squareKindColour(SquareKind kind);
// Colour of the "0" printed on a tile dropped on a premium square (0xBBGGRR);
// Plain squares print no mark.
std::uint32_t premiumMarkColour(SquareKind kind);

// The letter-value grid: the value of the tile lying on each square, 0 when the
// square is empty or holds a blank. Index 1..225 (entry 0 unused).
using ValueGrid = std::array<std::uint8_t, kSquareCount + 1>;

// Counting marks of each square: 0 no fixed tile, 1 a tile of the move being
// counted, 2 a fixed tile joined to the move, 3 a fixed tile already counted
// horizontally, 9 a tile fixed by an earlier move. Index 0..240: entry 0 and the
// spare sixteenth row 226..240 always hold 0, so a look one square before square
// 1 or one row below row 15 finds an empty square.
class MarkGrid {
public:
    static constexpr int kSize = 241;
    std::uint8_t operator[](int i) const { return (i >= 1 && i <= kSquareCount) ? m_marks[i] : 0; }
    void set(int n, std::uint8_t mark) {
        if (n >= 1 && n <= kSquareCount) {
            m_marks[n] = mark;
        }
    }
    void clear() { m_marks.fill(0); }
    bool operator==(const MarkGrid&) const = default;

private:
    std::array<std::uint8_t, kSize> m_marks{};
};

} // namespace lettrix
