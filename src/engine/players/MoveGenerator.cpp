#include "engine/players/MoveGenerator.h"

#include "engine/game/Places.h"
#include "engine/game/Tiles.h"

#include <algorithm>
#include <functional>
#include <memory>

// GCC on x86-64 compiles the search a second time for processors with the
// population-count instruction (see below).
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__)
#define LETTRIX_POPCOUNT_CLONE 1
#else
#define LETTRIX_POPCOUNT_CLONE 0
#endif

namespace lettrix {
namespace {

using Node = LexiconIndex::Node;

constexpr int kLongestWord = WordList::kMaxLength;
constexpr int kLines = 2 * kBoardSize; // rows 0..14, then columns 15..29

// The letter values indexed 0..25, copied once from the tile set's table for the
// search's inner loops.
const std::array<std::uint8_t, 26> kLetterValues = [] {
    std::array<std::uint8_t, 26> values{};
    for (std::size_t c = 0; c < values.size(); ++c) {
        values[c] = letterValue(static_cast<char>('A' + c));
    }
    return values;
}();

// One square seen from the line a word is laid along.
struct Cell {
    int letter = -1; // the fixed tile's letter 0..25 (26 for no letter), -1 on an empty square
    int value = 0;   // the fixed tile's value
    int letterFactor = 1;
    int wordFactor = 1;
    // The letters a new tile may carry here so that the word across the line,
    // if any, is in the list.
    std::uint32_t cross = LexiconIndex::kAllLetters;
    int crossSum = 0;    // values of the fixed tiles of that crossing word
    int crossLength = 1; // its length with the new tile; 1 when there is none
    bool hasCross = false;
    bool anchor = false; // an empty square next to a fixed tile (or the centre of an empty board)
};

struct Line {
    std::array<Cell, kBoardSize> cells;
    int firstSquare = 1;
    int step = 1;
    int square(int i) const { return firstSquare + i * step; }
};

// A placement found, before it is written out.
struct Found {
    int points = 0;
    std::uint8_t line = 0;
    std::uint8_t start = 0;
    std::uint8_t length = 0;
    std::uint16_t newMask = 0;   // bit i: the letter i of the word is a new tile
    std::uint16_t blankMask = 0; // bit i: ... carried by a blank
    std::array<char, kLongestWord> letters{};
};

int firstSquareOf(const Found& f) {
    return f.line < kBoardSize ? squareAt(f.line + 1, f.start + 1)
                               : squareAt(f.start + 1, f.line - kBoardSize + 1);
}

// Best first; a total order so that the result never depends on the search order.
bool better(const Found& a, const Found& b) {
    if (a.points != b.points) {
        return a.points > b.points;
    }
    const int c =
        std::string_view(a.letters.data(), a.length).compare(std::string_view(b.letters.data(), b.length));
    if (c != 0) {
        return c < 0;
    }
    const bool acrossA = a.line < kBoardSize;
    const bool acrossB = b.line < kBoardSize;
    if (acrossA != acrossB) {
        return acrossA;
    }
    const int squareA = firstSquareOf(a);
    const int squareB = firstSquareOf(b);
    if (squareA != squareB) {
        return squareA < squareB;
    }
    // Same word on the same squares: the one whose first differing letter is a
    // lettered tile comes first (as "As" sorts before "aS").
    for (int i = 0; i < a.length; ++i) {
        const bool blankA = (a.blankMask >> i) & 1u;
        const bool blankB = (b.blankMask >> i) & 1u;
        if (blankA != blankB) {
            return blankB;
        }
    }
    return false;
}

Placement writeOut(const Found& f) {
    Placement p;
    p.points = f.points;
    p.across = f.line < kBoardSize;
    p.firstSquare = firstSquareOf(f);
    p.word.assign(f.letters.data(), f.length);
    const int step = p.across ? 1 : kBoardSize;
    for (int i = 0; i < f.length; ++i) {
        if ((f.newMask >> i) & 1u) {
            p.tiles.push_back({p.firstSquare + i * step, f.letters[static_cast<std::size_t>(i)],
                               ((f.blankMask >> i) & 1u) != 0});
        }
    }
    return p;
}

// What the search gives its placements to. kLeavesOut: the sink keeps only the
// best ones, so the search may leave out what cannot enter them (wants()).
// kBestOnly (for those): it keeps the best placement alone, so the search need
// not find a placement that an obviously better one beats.
struct CollectAll {
    static constexpr bool kLeavesOut = false;
    std::vector<Found> found;
    static bool wants(int) { return true; }
    void add(const Found& f) { found.push_back(f); }
};

struct KeepBest {
    static constexpr bool kLeavesOut = true;
    static constexpr bool kBestOnly = true;
    std::optional<Found> best;
    bool wants(int points) const { return !best || points >= best->points; }
    void add(const Found& f) {
        if (!best || better(f, *best)) {
            best = f;
        }
    }
};

// The n best so far, the worst of them on top of the heap.
struct KeepTop {
    static constexpr bool kLeavesOut = true;
    static constexpr bool kBestOnly = false;
    std::size_t n = 0;
    std::vector<Found> heap;
    bool wants(int points) const { return heap.size() < n || points >= heap.front().points; }
    void add(const Found& f) {
        if (heap.size() < n) {
            heap.push_back(f);
            std::push_heap(heap.begin(), heap.end(), better);
        } else if (better(f, heap.front())) {
            std::pop_heap(heap.begin(), heap.end(), better);
            heap.back() = f;
            std::push_heap(heap.begin(), heap.end(), better);
        }
    }
};

struct CountOnly {
    static constexpr bool kLeavesOut = false;
    std::size_t n = 0;
    static bool wants(int) { return true; }
    void add(const Found&) { ++n; }
};

} // namespace

// The search, compiled twice: for any x86-64 processor, and for those with the
// population-count instruction, which every step down the letter trees uses to
// find a child among its siblings. The program picks the second when the
// processor has the instruction, so it still runs on any processor.
namespace portable {
namespace {

// Set bits of a word, without the library call that a processor without the
// instruction would need.
std::uint32_t bitCount(std::uint32_t x) {
    x = x - ((x >> 1) & 0x55555555u);
    x = (x & 0x33333333u) + ((x >> 2) & 0x33333333u);
    x = (x + (x >> 4)) & 0x0F0F0F0Fu;
    return (x * 0x01010101u) >> 24;
}

#include "engine/players/MoveSearch.inc"

} // namespace
} // namespace portable

#if LETTRIX_POPCOUNT_CLONE
#pragma GCC push_options
#pragma GCC target("popcnt")
namespace withPopcount {
namespace {

std::uint32_t bitCount(std::uint32_t x) {
    return static_cast<std::uint32_t>(__builtin_popcount(x));
}

#include "engine/players/MoveSearch.inc"

} // namespace
} // namespace withPopcount
#pragma GCC pop_options
#endif

namespace {

template <class Sink>
void search(const LexiconIndex& index, const BoardLetters& board, std::string_view rack,
            const GeneratorOptions& options, Sink& sink) {
#if LETTRIX_POPCOUNT_CLONE
    static const bool hasPopcount = __builtin_cpu_supports("popcnt") != 0;
    if (hasPopcount) {
        withPopcount::search(index, board, rack, options, sink);
        return;
    }
#endif
    portable::search(index, board, rack, options, sink);
}
} // namespace

std::vector<Placement> MoveGenerator::all(const BoardLetters& board, std::string_view rack,
                                          const GeneratorOptions& options) const {
    CollectAll sink;
    search(*m_index, board, rack, options, sink);
    std::sort(sink.found.begin(), sink.found.end(), better);
    std::vector<Placement> placements;
    placements.reserve(sink.found.size());
    for (const Found& f : sink.found) {
        placements.push_back(writeOut(f));
    }
    return placements;
}

std::vector<Placement> MoveGenerator::top(const BoardLetters& board, std::string_view rack, std::size_t n,
                                          const GeneratorOptions& options) const {
    // A short list is kept as it goes, which lets the search skip the runs of
    // squares that cannot enter it; a long one is the head of the whole list.
    constexpr std::size_t kShortList = 1000;
    if (n > kShortList) {
        std::vector<Placement> placements = all(board, rack, options);
        placements.resize(std::min(n, placements.size()));
        return placements;
    }
    std::vector<Placement> placements;
    if (n == 0) {
        return placements;
    }
    KeepTop sink;
    sink.n = n;
    sink.heap.reserve(n);
    search(*m_index, board, rack, options, sink);
    std::sort(sink.heap.begin(), sink.heap.end(), better);
    placements.reserve(sink.heap.size());
    for (const Found& f : sink.heap) {
        placements.push_back(writeOut(f));
    }
    return placements;
}

std::optional<Placement> MoveGenerator::best(const BoardLetters& board, std::string_view rack,
                                             const GeneratorOptions& options) const {
    KeepBest sink;
    search(*m_index, board, rack, options, sink);
    if (!sink.best) {
        return std::nullopt;
    }
    return writeOut(*sink.best);
}

std::size_t MoveGenerator::count(const BoardLetters& board, std::string_view rack,
                                 const GeneratorOptions& options) const {
    CountOnly sink;
    search(*m_index, board, rack, options, sink);
    return sink.n;
}

} // namespace lettrix
