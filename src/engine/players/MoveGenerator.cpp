#include "engine/players/MoveGenerator.h"

#include "engine/game/Places.h"
#include "engine/game/Tiles.h"

#include <algorithm>
#include <functional>
#include <memory>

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

struct RackState {
    std::array<int, 26> counts{};
    int blanks = 0;
    std::uint32_t mask = 0; // letters with a lettered tile left

    explicit RackState(std::string_view rack) {
        for (char c : rack) {
            if (c >= 'a' && c <= 'z') {
                c = static_cast<char>(c - 'a' + 'A');
            }
            if (c >= 'A' && c <= 'Z') {
                ++counts[static_cast<std::size_t>(c - 'A')];
                mask |= 1u << (c - 'A');
            } else if (c == '?') {
                ++blanks;
            }
        }
    }
    std::uint32_t usable() const { return blanks > 0 ? LexiconIndex::kAllLetters : mask; }
    void take(int c) {
        if (--counts[static_cast<std::size_t>(c)] == 0) {
            mask &= ~(1u << c);
        }
    }
    void giveBack(int c) {
        ++counts[static_cast<std::size_t>(c)];
        mask |= 1u << c;
    }
};

// The letter and word premiums of every square 1..kSquareCount, worked out on
// first use (the board's own tables are then ready, whatever the order in which
// the program's data was set up).
struct Premium {
    std::uint8_t letter = 1;
    std::uint8_t word = 1;
};
const std::array<Premium, kSquareCount + 1>& premiums() {
    static const std::array<Premium, kSquareCount + 1> table = [] {
        std::array<Premium, kSquareCount + 1> premiums{};
        for (int n = 1; n <= kSquareCount; ++n) {
            Premium& p = premiums[static_cast<std::size_t>(n)];
            switch (squareKind(n)) {
            case SquareKind::DoubleLetter:
                p.letter = 2;
                break;
            case SquareKind::TripleLetter:
                p.letter = 3;
                break;
            case SquareKind::DoubleWord:
            case SquareKind::Centre:
                p.word = 2;
                break;
            case SquareKind::TripleWord:
                p.word = 3;
                break;
            case SquareKind::Plain:
                break;
            }
        }
        return premiums;
    }();
    return table;
}

void squareFactors(int n, Cell& cell) {
    const Premium& p = premiums()[static_cast<std::size_t>(n)];
    cell.letterFactor = p.letter;
    cell.wordFactor = p.word;
}

// The board seen along every row and every column, with the crossing words of
// each empty square worked out once, for the letters the rack can give
// (`usable`): no other letter is ever tried there.
class Lines {
public:
    Lines(const LexiconIndex& index, const BoardLetters& board, std::uint32_t usable) {
        const bool firstMove = board.empty();
        for (int k = 0; k < kLines; ++k) {
            Line& line = m_lines[static_cast<std::size_t>(k)];
            const bool across = k < kBoardSize;
            line.firstSquare = across ? squareAt(k + 1, 1) : squareAt(1, k - kBoardSize + 1);
            line.step = across ? 1 : kBoardSize;
            for (int i = 0; i < kBoardSize; ++i) {
                const int n = line.square(i);
                Cell& cell = line.cells[static_cast<std::size_t>(i)];
                squareFactors(n, cell);
                const char c = board.letters[static_cast<std::size_t>(n)];
                if (c != 0) {
                    // A tile without a letter A-Z (never on a real board) takes a
                    // number that no word follows, so nothing is laid through it.
                    cell.letter = c >= 'A' && c <= 'Z' ? c - 'A' : LexiconIndex::kLetters;
                    cell.value = board.values[static_cast<std::size_t>(n)];
                } else if (firstMove) {
                    cell.anchor = n == kCentreSquare;
                } else {
                    crossing(index, board, n, across, usable, cell);
                }
            }
            if (!firstMove) {
                for (int i = 0; i < kBoardSize; ++i) {
                    Cell& cell = line.cells[static_cast<std::size_t>(i)];
                    const bool before = i > 0 && line.cells[static_cast<std::size_t>(i - 1)].letter >= 0;
                    const bool after =
                        i + 1 < kBoardSize && line.cells[static_cast<std::size_t>(i + 1)].letter >= 0;
                    cell.anchor = cell.letter < 0 && (cell.hasCross || before || after);
                }
            }
        }
    }
    const Line& operator[](int k) const { return m_lines[static_cast<std::size_t>(k)]; }

private:
    std::array<Line, kLines> m_lines;

    // The word that a tile on empty square n would form across the line: down
    // its column when the line is a row (`down` true), along its row otherwise.
    static void crossing(const LexiconIndex& index, const BoardLetters& board, int n, bool down,
                         std::uint32_t usable, Cell& cell) {
        const auto filled = [&](int m) { return board.letters[static_cast<std::size_t>(m)] != 0; };
        const auto hasBefore = [&](int m) { return down ? squareRow(m) > 1 : squareColumn(m) > 1; };
        const auto hasAfter = [&](int m) {
            return down ? squareRow(m) < kBoardSize : squareColumn(m) < kBoardSize;
        };
        const int step = down ? kBoardSize : 1;
        int first = n;
        while (hasBefore(first) && filled(first - step)) {
            first -= step;
        }
        int last = n;
        while (hasAfter(last) && filled(last + step)) {
            last += step;
        }
        if (first == n && last == n) {
            return;
        }
        cell.hasCross = true;
        cell.crossLength = (last - first) / step + 1;
        // The letters are at most 8 on either side (longer crossing words leave
        // the square closed), so they fit in small arrays.
        std::array<char, kBoardSize> before{};
        std::array<char, kBoardSize> after{};
        std::size_t beforeLength = 0;
        std::size_t afterLength = 0;
        for (int m = first; m < n; m += step) {
            before[beforeLength++] = board.letters[static_cast<std::size_t>(m)];
            cell.crossSum += board.values[static_cast<std::size_t>(m)];
        }
        for (int m = n + step; m <= last; m += step) {
            after[afterLength++] = board.letters[static_cast<std::size_t>(m)];
            cell.crossSum += board.values[static_cast<std::size_t>(m)];
        }
        cell.cross = 0;
        Node node = LexiconIndex::kRoot;
        if (cell.crossLength > kLongestWord ||
            !index.walk(node, std::string_view(before.data(), beforeLength))) {
            return;
        }
        const std::string_view rest(after.data(), afterLength);
        for (std::uint32_t letters = index.followers(node) & usable; letters != 0; letters &= letters - 1) {
            const int c = __builtin_ctz(letters);
            Node end = index.next(node, c);
            if (index.walk(end, rest) && index.isWord(end)) {
                cell.cross |= 1u << c;
            }
        }
    }
};

// The prefixes of words that rack tiles alone can spell, up to 8 letters, found
// for a rack as the anchors ask for them, one length after the other (an anchor
// with little room before it needs only the short ones), and tried before every
// anchor that has room for them.
struct Prefix {
    Node node = LexiconIndex::kRoot;
    std::uint32_t followers = 0; // letters that continue the prefix
    std::uint32_t usable = 0;    // letters the rack can still give after it
    std::uint8_t length = 0;
    std::uint8_t blanks = 0; // bit k: letter k carried by a blank
    std::array<std::uint8_t, kLongestWord - 1> letters{};
};

class Prefixes {
public:
    Prefixes(const LexiconIndex& index, const RackState& rack) : m_index(index), m_rack(rack) {
        Prefix root;
        keep(root, rack);
    }
    // The prefixes of n letters that a tile of the rack left can continue.
    const std::vector<Prefix>& ofLength(int n) {
        while (m_longest < n) {
            lengthen();
        }
        return m_byLength[static_cast<std::size_t>(n)];
    }

private:
    const LexiconIndex& m_index;
    const RackState m_rack;
    int m_longest = 0; // the longest prefixes found so far
    std::array<std::vector<Prefix>, kLongestWord> m_byLength;

    // A prefix goes on with a tile of the rack on the anchor: one that no tile
    // left can continue (the whole rack laid, or a dead end) is never tried, nor
    // any longer one from it.
    void keep(Prefix& p, const RackState& left) {
        p.followers = m_index.followers(p.node);
        p.usable = left.usable();
        if ((p.followers & p.usable) != 0) {
            m_byLength[p.length].push_back(p);
        }
    }

    // The prefixes one letter longer than the longest found.
    void lengthen() {
        const auto length = static_cast<std::size_t>(m_longest);
        ++m_longest;
        if (m_longest > kLongestWord - 1) {
            return;
        }
        for (const Prefix& parent : m_byLength[length]) {
            RackState left = m_rack;
            for (std::size_t k = 0; k < length; ++k) {
                if ((parent.blanks >> k) & 1u) {
                    --left.blanks;
                } else {
                    left.take(parent.letters[k]);
                }
            }
            for (std::uint32_t letters = parent.followers & parent.usable; letters != 0;
                 letters &= letters - 1) {
                const int c = __builtin_ctz(letters);
                Prefix child = parent;
                child.node = m_index.next(parent.node, c);
                child.letters[length] = static_cast<std::uint8_t>(c);
                child.length = static_cast<std::uint8_t>(length + 1);
                if (left.counts[static_cast<std::size_t>(c)] > 0) {
                    left.take(c);
                    keep(child, left);
                    left.giveBack(c);
                }
                if (left.blanks > 0) {
                    --left.blanks;
                    child.blanks = static_cast<std::uint8_t>(parent.blanks | (1u << length));
                    keep(child, left);
                    ++left.blanks;
                }
            }
        }
    }
};

// An anchor of a line, and how many free squares before it a prefix of rack
// tiles may take; -1 when a fixed tile lies just before it.
struct AnchorRoom {
    int anchor = 0;
    int room = 0;
};

// The anchors of one line, at most one a square.
struct Anchors {
    std::array<AnchorRoom, kBoardSize> items{};
    std::size_t count = 0;
    void push_back(const AnchorRoom& a) { items[count++] = a; }
    const AnchorRoom* begin() const { return items.data(); }
    const AnchorRoom* end() const { return items.data() + count; }
};

Anchors anchorsOf(const std::array<Cell, kBoardSize>& cells) {
    Anchors anchors;
    int freeBefore = 0; // empty squares that touch nothing, just before i
    for (int i = 0; i < kBoardSize; ++i) {
        const Cell& cell = cells[static_cast<std::size_t>(i)];
        if (cell.letter >= 0) {
            freeBefore = 0;
            continue;
        }
        if (!cell.anchor) {
            ++freeBefore;
            continue;
        }
        const bool fixedBefore = i > 0 && cells[static_cast<std::size_t>(i - 1)].letter >= 0;
        anchors.push_back({i, fixedBefore ? -1 : std::min(freeBefore, kLongestWord - 1)});
        freeBefore = 0;
    }
    return anchors;
}

// Whether the whole rack, with a few fixed letters of the board, holds exactly
// the letters of a word (a blank standing for any letter), looked up in the tree
// of the words' letter sets. A rack whose seven tiles make no word with the
// letters of the squares they would share a word with cannot earn the
// seven-tile bonus there, which is most of what a bound gains from it.
class WholeRackWords {
public:
    WholeRackWords(const LexiconIndex& index, const RackState& rack)
        : m_sets(index.letterSets()), m_counts(rack.counts), m_blanks(rack.blanks) {
        for (int c : rack.counts) {
            m_tiles += c;
        }
        m_tiles += rack.blanks;
        m_known.fill(kUnknown);
    }

    int tiles() const { return m_tiles; }

    // The rack with the fixed letters `a` and `b` (kLetters when there is none):
    // whether some word is made of exactly these letters.
    bool makeWord(int a, int b) const {
        if (a > b) {
            std::swap(a, b);
        }
        std::int8_t& known = m_known[static_cast<std::size_t>(a * (kNone + 1) + b)];
        if (known == kUnknown) {
            std::array<int, 26> need = m_counts;
            int length = m_tiles;
            for (int c : {a, b}) {
                if (c < kNone) {
                    ++need[static_cast<std::size_t>(c)];
                    ++length;
                }
            }
            known = length <= kLongestWord && match(LexiconIndex::kRoot, 0, m_blanks, length, need) ? 1 : 0;
        }
        return known != 0;
    }

private:
    static constexpr int kNone = LexiconIndex::kLetters;
    static constexpr std::int8_t kUnknown = -1;

    // From `node`, the letters c..Z still to follow: need[c..] of each and
    // `wild` of any, `rest` in all, in A-Z order.
    bool match(Node node, int c, int wild, int rest, const std::array<int, 26>& need) const {
        if (((m_sets.lengthsAhead(node) >> rest) & 1u) == 0) {
            return false;
        }
        if (rest == 0) {
            return true;
        }
        while (c < 26 && need[static_cast<std::size_t>(c)] == 0 && wild == 0) {
            ++c;
        }
        if (c == 26) {
            return false;
        }
        Node n = node;
        for (int k = 0; k < need[static_cast<std::size_t>(c)]; ++k) {
            if ((m_sets.followers(n) & (1u << c)) == 0) {
                return false;
            }
            n = m_sets.next(n, c);
        }
        const int taken = need[static_cast<std::size_t>(c)];
        for (int w = 0;; ++w) {
            if (match(n, c + 1, wild - w, rest - taken - w, need)) {
                return true;
            }
            if (w == wild || (m_sets.followers(n) & (1u << c)) == 0) {
                return false;
            }
            n = m_sets.next(n, c);
        }
    }

    const LexiconIndex::Tree& m_sets;
    std::array<int, 26> m_counts;
    int m_blanks;
    int m_tiles = 0;
    mutable std::array<std::int8_t, (kNone + 1) * (kNone + 1)> m_known{};
};

// For each square of a line and each number of tiles, the most that laying
// that many tiles of the rack from that square on could add to a word: the
// letters (the fixed tiles reached and the rack's best values on the best
// letter premiums), the product of the word premiums and the crossing words.
// The search of the best placement leaves out a word begun whose best ending
// cannot reach what it already has.
struct SuffixBounds {
    bool lineReady = false;
    // The empty squares a tile of the rack may take before each square, and
    // the first square from each one where none may.
    std::array<int, kBoardSize + 1> freeBefore{};
    std::array<int, kBoardSize> nextBlocked{};
    // The squares from `from` to just before `end` that tiles may fill.
    int reachable(int from, int end) const {
        const int stop = std::min(end, nextBlocked[static_cast<std::size_t>(from)]);
        return stop <= from
                   ? 0
                   : freeBefore[static_cast<std::size_t>(stop)] - freeBefore[static_cast<std::size_t>(from)];
    }
    std::array<bool, kBoardSize> ready{}; // worked out for that square yet
    std::array<std::array<int, kRackSize + 1>, kBoardSize> letters{};
    std::array<std::array<int, kRackSize + 1>, kBoardSize> factor{};
    std::array<std::array<int, kRackSize + 1>, kBoardSize> cross{};
};

// The most that any placement searched from an anchor could be worth, for the
// search of the best placement to leave out the anchors that cannot beat it.
// For each square where the word may begin, the nine squares from there hold
// every word that begins there: their fixed tiles, the rack's best values on
// their best letter premiums, all their word premiums, the best crossing words,
// and the seven-tile bonus only when the whole rack fits from there and its
// letters with the fixed ones among them make a word; otherwise at most six
// tiles are laid from that square.
class AnchorBound {
    static void sortDown(std::array<int, kLongestWord>& numbers, std::size_t count) {
        for (std::size_t k = 1; k < count; ++k) {
            const int x = numbers[k];
            std::size_t u = k;
            for (; u > 0 && numbers[u - 1] < x; --u) {
                numbers[u] = numbers[u - 1];
            }
            numbers[u] = x;
        }
    }

public:
    AnchorBound(const LexiconIndex& index, const RackState& rack, int bonus)
        : m_wholeRack(index, rack), m_bonus(bonus) {
        for (int c = 0; c < 26; ++c) {
            for (int k = 0; k < rack.counts[static_cast<std::size_t>(c)]; ++k) {
                m_values.push_back(kLetterValues[static_cast<std::size_t>(c)]);
            }
        }
        m_values.resize(m_values.size() + static_cast<std::size_t>(rack.blanks), 0);
        std::sort(m_values.begin(), m_values.end(), std::greater<>());
        m_usable = rack.usable();
        for (int c = 0; c < 26; ++c) {
            if (rack.counts[static_cast<std::size_t>(c)] > 0) {
                m_byValue.push_back(c);
            }
        }
        std::stable_sort(m_byValue.begin(), m_byValue.end(), [](int x, int y) {
            return kLetterValues[static_cast<std::size_t>(x)] > kLetterValues[static_cast<std::size_t>(y)];
        });
    }

    int operator()(const std::array<Cell, kBoardSize>& cells, const AnchorRoom& a) const {
        int first = a.anchor - std::max(a.room, 0);
        if (a.room < 0) {
            while (first > 0 && cells[static_cast<std::size_t>(first - 1)].letter >= 0) {
                --first;
            }
        }
        const int lastFirst = a.room < 0 ? first : a.anchor;
        if (blocked(cells[static_cast<std::size_t>(a.anchor)])) {
            return 0; // no tile of the rack may go on the anchor
        }
        int bound = 0;
        for (int start = first; start <= lastFirst; ++start) {
            const bool wholeRack = wholeRackFrom(cells, start);
            const std::size_t most =
                wholeRack ? m_values.size() : std::min<std::size_t>(m_values.size(), kRackSize - 1);
            // The squares a word from `start` can reach with `most` tiles: up
            // to the last of them and the fixed tiles just after it, short of a
            // square where no tile of the rack may go.
            int fixed = 0;
            int factor = 1;
            std::array<int, kLongestWord> letterFactors{};
            std::array<int, kLongestWord> crossing{};
            std::size_t free = 0;
            bool reachesAnchor = true;
            for (int i = start; i < std::min(kBoardSize, start + kLongestWord); ++i) {
                const Cell& cell = cells[static_cast<std::size_t>(i)];
                if (cell.letter >= 0) {
                    fixed += cell.value;
                    continue;
                }
                if (free == most || blocked(cell)) {
                    reachesAnchor = i > a.anchor;
                    break;
                }
                factor *= cell.wordFactor;
                letterFactors[free] = cell.letterFactor;
                crossing[free] =
                    cell.hasCross ? (cell.crossSum + bestValueFor(cell) * cell.letterFactor) * cell.wordFactor
                                  : 0;
                ++free;
            }
            if (!reachesAnchor) {
                continue;
            }
            const std::size_t tiles = free;
            // At most nine numbers each: sorted in place, highest first.
            sortDown(letterFactors, free);
            int letters = 0;
            int cross = 0;
            for (std::size_t k = 0; k < tiles; ++k) {
                letters += m_values[k] * letterFactors[k];
                cross += crossing[k];
            }
            const int seven = wholeRack && tiles >= static_cast<std::size_t>(kRackSize) ? m_bonus : 0;
            bound = std::max(bound, (fixed + letters) * factor + cross + std::max(seven, 0));
        }
        return bound;
    }

    // The bounds of the endings of words along a line from one square (see
    // SuffixBounds), worked out the first time they are asked for.
    void suffixes(const std::array<Cell, kBoardSize>& cells, int from, SuffixBounds& out) const {
        if (!out.lineReady) {
            out.lineReady = true;
            int blockedAt = kBoardSize;
            for (int i = kBoardSize - 1; i >= 0; --i) {
                const Cell& cell = cells[static_cast<std::size_t>(i)];
                if (cell.letter < 0 && blocked(cell)) {
                    blockedAt = i;
                }
                out.nextBlocked[static_cast<std::size_t>(i)] = blockedAt;
            }
            for (int i = 0; i < kBoardSize; ++i) {
                const Cell& cell = cells[static_cast<std::size_t>(i)];
                out.freeBefore[static_cast<std::size_t>(i + 1)] =
                    out.freeBefore[static_cast<std::size_t>(i)] + (cell.letter < 0 && !blocked(cell) ? 1 : 0);
            }
        }
        const auto at = static_cast<std::size_t>(from);
        if (out.ready[at]) {
            return;
        }
        out.ready[at] = true;
        {
            std::array<int, kRackSize> letterFactors{};
            int fixed = 0;
            int factor = 1;
            int cross = 0;
            int letters = 0;
            std::size_t free = 0;
            out.letters[at][0] = 0;
            out.factor[at][0] = 1;
            out.cross[at][0] = 0;
            int i = from;
            while (free < std::min<std::size_t>(m_values.size(), kRackSize)) {
                while (i < kBoardSize && cells[static_cast<std::size_t>(i)].letter >= 0) {
                    fixed += cells[static_cast<std::size_t>(i)].value;
                    ++i;
                }
                if (i == kBoardSize || blocked(cells[static_cast<std::size_t>(i)])) {
                    break;
                }
                const Cell& cell = cells[static_cast<std::size_t>(i)];
                factor *= cell.wordFactor;
                if (cell.hasCross) {
                    cross += (cell.crossSum + bestValueFor(cell) * cell.letterFactor) * cell.wordFactor;
                }
                // The letter premiums highest first, paired with the values.
                std::size_t u = free;
                for (; u > 0 && letterFactors[u - 1] < cell.letterFactor; --u) {
                    letterFactors[u] = letterFactors[u - 1];
                }
                letterFactors[u] = cell.letterFactor;
                ++free;
                ++i;
                int after = 0; // the fixed tiles just after the last tile
                for (int j = i; j < kBoardSize && cells[static_cast<std::size_t>(j)].letter >= 0; ++j) {
                    after += cells[static_cast<std::size_t>(j)].value;
                }
                letters = 0;
                for (std::size_t k = 0; k < free; ++k) {
                    letters += m_values[k] * letterFactors[k];
                }
                out.letters[at][free] = fixed + after + letters;
                out.factor[at][free] = factor;
                out.cross[at][free] = cross;
            }
            for (std::size_t k = free + 1; k <= kRackSize; ++k) {
                out.letters[at][k] = out.letters[at][free];
                out.factor[at][k] = out.factor[at][free];
                out.cross[at][k] = out.cross[at][free];
            }
        }
    }

    // Whether a placement of all seven tiles of the rack beginning at `start`
    // may make a word: it fills the first seven empty squares from there and
    // takes in the fixed tiles between them and just after them.
    bool wholeRackFrom(const std::array<Cell, kBoardSize>& cells, int start) const {
        if (m_wholeRack.tiles() != kRackSize) {
            return m_wholeRack.tiles() > kRackSize; // never with a real rack: no shortcut then
        }
        std::array<int, 2> fixed{LexiconIndex::kLetters, LexiconIndex::kLetters};
        std::size_t fixedCount = 0;
        int laid = 0;
        int i = start;
        for (; i < kBoardSize; ++i) {
            const Cell& cell = cells[static_cast<std::size_t>(i)];
            if (cell.letter < 0) {
                if (laid == kRackSize) {
                    break;
                }
                if (blocked(cell)) {
                    return false;
                }
                ++laid;
                continue;
            }
            if (cell.letter >= LexiconIndex::kLetters || fixedCount == fixed.size()) {
                return false; // a tile without a letter, or a word longer than nine letters
            }
            fixed[fixedCount++] = cell.letter;
        }
        return laid == kRackSize && i - start <= kLongestWord && m_wholeRack.makeWord(fixed[0], fixed[1]);
    }

    int tiles() const { return m_wholeRack.tiles(); }

private:
    WholeRackWords m_wholeRack;
    std::vector<int> m_values;  // the rack's tile values, highest first (a blank 0)
    std::vector<int> m_byValue; // the rack's letters, highest value first
    std::uint32_t m_usable = 0; // the letters its tiles may carry
    int m_bonus;

    bool blocked(const Cell& cell) const { return (cell.cross & m_usable) == 0; }
    // The highest value a tile of the rack may have on an empty square.
    int bestValueFor(const Cell& cell) const {
        for (int c : m_byValue) {
            if ((cell.cross >> c) & 1u) {
                return kLetterValues[static_cast<std::size_t>(c)];
            }
        }
        return 0; // only a blank
    }
};

// The search along one line, anchor after anchor, in the manner of Appel and
// Jacobson: the letters left of an anchor are either fixed tiles already there
// or a prefix made of rack tiles on empty squares that touch nothing; the word
// then goes on rightwards through the anchor.
template <class Sink> class LineSearch {
public:
    LineSearch(const LexiconIndex& index, const Line& line, int lineNumber, RackState& rack,
               Prefixes& prefixes, int bonus, Sink& sink)
        : m_index(index), m_cells(line.cells), m_line(lineNumber), m_across(lineNumber < kBoardSize),
          m_rack(rack), m_prefixes(prefixes), m_bonus(bonus), m_sink(sink) {}

    void run() {
        for (const AnchorRoom& a : anchorsOf(m_cells)) {
            searchAnchor(a);
        }
    }

    // Leaves out the words begun whose best ending the sink does not want.
    void prune(const AnchorBound& bound, SuffixBounds& suffixes) {
        m_bound = &bound;
        m_suffixes = &suffixes;
        m_tiles = bound.tiles();
    }

    // The words through one anchor that begin at it or left of it.
    void searchAnchor(const AnchorRoom& a) {
        m_anchor = a.anchor;
        if (a.room < 0) {
            fixedPrefix(a.anchor);
        } else {
            rackPrefixes(a.room);
        }
    }

private:
    const LexiconIndex& m_index;
    const std::array<Cell, kBoardSize>& m_cells;
    int m_line;
    bool m_across;
    RackState& m_rack;
    Prefixes& m_prefixes;
    int m_bonus;
    Sink& m_sink;

    const AnchorBound* m_bound = nullptr;
    SuffixBounds* m_suffixes = nullptr;
    int m_tiles = 0;              // the rack's tiles
    bool m_wholeRackHere = false; // whether the whole rack may make a word from m_start

    int m_anchor = 0;
    int m_start = 0;
    // The letters laid by the search: letter, blank, new tile, by square of the line.
    std::array<char, kBoardSize> m_letter{};
    std::array<bool, kBoardSize> m_blank{};
    std::array<bool, kBoardSize> m_new{};

    void fixedPrefix(int anchor) {
        int first = anchor;
        while (first > 0 && m_cells[static_cast<std::size_t>(first - 1)].letter >= 0) {
            --first;
        }
        Node node = LexiconIndex::kRoot;
        int sum = 0;
        for (int i = first; i < anchor; ++i) {
            const Cell& cell = m_cells[static_cast<std::size_t>(i)];
            if ((m_index.followers(node) & (1u << cell.letter)) == 0) {
                return;
            }
            node = m_index.next(node, cell.letter);
            m_letter[static_cast<std::size_t>(i)] = static_cast<char>('A' + cell.letter);
            m_new[static_cast<std::size_t>(i)] = false;
            sum += cell.value;
        }
        m_start = first;
        m_wholeRackHere = m_bound != nullptr && m_bound->wholeRackFrom(m_cells, first);
        extend(anchor, node, sum, 1, 0, 0);
    }

    // Each prefix of rack tiles that fits on the free squares just left of the
    // anchor and can go on with a letter allowed on the anchor.
    void rackPrefixes(int room) {
        const Cell& anchor = m_cells[static_cast<std::size_t>(m_anchor)];
        for (int length = 0; length <= room; ++length) {
            const int first = m_anchor - length;
            m_wholeRackHere = m_bound != nullptr && m_bound->wholeRackFrom(m_cells, first);
            for (const Prefix& p : m_prefixes.ofLength(length)) {
                if ((p.followers & p.usable & anchor.cross) == 0) {
                    continue;
                }
                int sum = 0;
                int factor = 1;
                for (int k = 0; k < length; ++k) {
                    const auto i = static_cast<std::size_t>(first + k);
                    const Cell& cell = m_cells[i];
                    const int c = p.letters[static_cast<std::size_t>(k)];
                    const bool blank = (p.blanks >> k) & 1u;
                    m_letter[i] = static_cast<char>('A' + c);
                    m_blank[i] = blank;
                    m_new[i] = true;
                    if (blank) {
                        --m_rack.blanks;
                    } else {
                        m_rack.take(c);
                        sum += kLetterValues[static_cast<std::size_t>(c)] * cell.letterFactor;
                    }
                    factor *= cell.wordFactor;
                }
                m_start = first;
                extend(m_anchor, p.node, sum, factor, 0, length);
                for (int k = 0; k < length; ++k) {
                    m_new[static_cast<std::size_t>(first + k)] = false;
                    if ((p.blanks >> k) & 1u) {
                        ++m_rack.blanks;
                    } else {
                        m_rack.giveBack(p.letters[static_cast<std::size_t>(k)]);
                    }
                }
            }
        }
    }

    void extend(int i, Node node, int sum, int factor, int crossPoints, int laid) {
        if (i == kBoardSize || m_cells[static_cast<std::size_t>(i)].letter < 0) {
            if (i > m_anchor && m_index.isWord(node)) {
                record(i, sum * factor + crossPoints, laid);
            }
            if (i == kBoardSize) {
                return;
            }
            const auto at = static_cast<std::size_t>(i);
            if (m_suffixes != nullptr && laid < m_tiles) {
                m_bound->suffixes(m_cells, i, *m_suffixes);
                // No more tiles than the squares left before the word would
                // pass nine letters or reach a square none may take.
                const int left = m_tiles - laid;
                const int room = m_suffixes->reachable(i, std::min(kBoardSize, m_start + kLongestWord));
                const auto tiles = static_cast<std::size_t>(std::min(left, room));
                if (tiles == 0) {
                    return;
                }
                const bool wholeRack = m_wholeRackHere && room >= left;
                const int most =
                    (sum + m_suffixes->letters[at][tiles]) * factor * m_suffixes->factor[at][tiles] +
                    crossPoints + m_suffixes->cross[at][tiles] + (wholeRack ? std::max(m_bonus, 0) : 0);
                if (!m_sink.wants(most)) {
                    return;
                }
            }
            const Cell& cell = m_cells[static_cast<std::size_t>(i)];
            for (std::uint32_t letters = m_index.followers(node) & cell.cross & m_rack.usable(); letters != 0;
                 letters &= letters - 1) {
                const int c = __builtin_ctz(letters);
                const Node child = m_index.next(node, c);
                m_letter[at] = static_cast<char>('A' + c);
                m_new[at] = true;
                if (m_rack.counts[static_cast<std::size_t>(c)] > 0) {
                    m_rack.take(c);
                    m_blank[at] = false;
                    const int v = kLetterValues[static_cast<std::size_t>(c)] * cell.letterFactor;
                    const int cross = cell.hasCross ? (cell.crossSum + v) * cell.wordFactor : 0;
                    extend(i + 1, child, sum + v, factor * cell.wordFactor, crossPoints + cross, laid + 1);
                    m_rack.giveBack(c);
                }
                if (m_rack.blanks > 0) {
                    --m_rack.blanks;
                    m_blank[at] = true;
                    const int cross = cell.hasCross ? cell.crossSum * cell.wordFactor : 0;
                    extend(i + 1, child, sum, factor * cell.wordFactor, crossPoints + cross, laid + 1);
                    ++m_rack.blanks;
                }
                m_new[at] = false;
            }
            return;
        }
        const Cell& cell = m_cells[static_cast<std::size_t>(i)];
        if ((m_index.followers(node) & (1u << cell.letter)) == 0) {
            return;
        }
        m_letter[static_cast<std::size_t>(i)] = static_cast<char>('A' + cell.letter);
        m_new[static_cast<std::size_t>(i)] = false;
        extend(i + 1, m_index.next(node, cell.letter), sum + cell.value, factor, crossPoints, laid);
    }

    // A word from m_start to just before `end`.
    void record(int end, int points, int laid) {
        const int length = end - m_start;
        if (laid == 1) {
            // A single tile is one placement however it is read: it is kept in the
            // direction of its longer word, down when both are as long.
            int single = m_start;
            while (!m_new[static_cast<std::size_t>(single)]) {
                ++single;
            }
            const int crossLength = m_cells[static_cast<std::size_t>(single)].crossLength;
            if (m_across ? length <= crossLength : length < crossLength) {
                return;
            }
        }
        if (laid == kRackSize) {
            points += m_bonus;
        }
        if (!m_sink.wants(points)) {
            return;
        }
        Found f;
        f.points = points;
        f.line = static_cast<std::uint8_t>(m_line);
        f.start = static_cast<std::uint8_t>(m_start);
        f.length = static_cast<std::uint8_t>(length);
        for (int k = 0; k < length; ++k) {
            const auto i = static_cast<std::size_t>(m_start + k);
            f.letters[static_cast<std::size_t>(k)] = m_letter[i];
            if (m_new[i]) {
                f.newMask |= static_cast<std::uint16_t>(1u << k);
                if (m_blank[i]) {
                    f.blankMask |= static_cast<std::uint16_t>(1u << k);
                }
            }
        }
        m_sink.add(f);
    }
};

struct CollectAll {
    static constexpr bool kSkipsAnchors = false;
    std::vector<Found> found;
    static bool wants(int) { return true; }
    void add(const Found& f) { found.push_back(f); }
};

struct KeepBest {
    static constexpr bool kSkipsAnchors = true;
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
    static constexpr bool kSkipsAnchors = true;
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
    static constexpr bool kSkipsAnchors = false;
    std::size_t n = 0;
    static bool wants(int) { return true; }
    void add(const Found&) { ++n; }
};

template <class Sink>
void search(const LexiconIndex& index, const BoardLetters& board, std::string_view rackLetters,
            const GeneratorOptions& options, Sink& sink) {
    RackState rack(rackLetters);
    if (rack.mask == 0 && rack.blanks == 0) {
        return;
    }
    const Lines lines(index, board, rack.usable());
    Prefixes prefixes(index, rack);
    if constexpr (!Sink::kSkipsAnchors) {
        for (int k = 0; k < kLines; ++k) {
            LineSearch<Sink>(index, lines[k], k, rack, prefixes, options.sevenTileBonus, sink).run();
        }
    } else {
        // The anchors from the most promising down, until none can reach the
        // best placement found so far (an equal score may still win on the word).
        struct Job {
            int line;
            AnchorRoom anchor;
            int bound;
        };
        std::vector<Job> jobs;
        jobs.reserve(kLines * 4);
        const AnchorBound bound(index, rack, options.sevenTileBonus);
        for (int k = 0; k < kLines; ++k) {
            for (const AnchorRoom& a : anchorsOf(lines[k].cells)) {
                jobs.push_back({k, a, bound(lines[k].cells, a)});
            }
        }
        // Taken from a heap: most searches stop after a few anchors, so the
        // rest are never put in order. The order among equal bounds does not
        // change the result, which `better` orders completely.
        const auto lower = [](const Job& x, const Job& y) { return x.bound < y.bound; };
        std::make_heap(jobs.begin(), jobs.end(), lower);
        // The bounds of the words' endings, for the lines searched.
        std::array<std::unique_ptr<SuffixBounds>, kLines> suffixes;
        for (auto end = jobs.end(); end != jobs.begin(); --end) {
            std::pop_heap(jobs.begin(), end, lower);
            const Job& job = *(end - 1);
            if (!sink.wants(job.bound)) {
                break;
            }
            LineSearch<Sink> line(index, lines[job.line], job.line, rack, prefixes, options.sevenTileBonus,
                                  sink);
            // Without a blank the words from an anchor are few, and the check
            // at every square would cost more than the endings it leaves out.
            if (bound.tiles() <= kRackSize && rack.blanks > 0) {
                std::unique_ptr<SuffixBounds>& ends = suffixes[static_cast<std::size_t>(job.line)];
                if (!ends) {
                    ends = std::make_unique<SuffixBounds>();
                }
                line.prune(bound, *ends);
            }
            line.searchAnchor(job.anchor);
        }
    }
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
    // A short list is kept as it goes, which lets the search skip the anchors
    // that cannot enter it; a long one is the head of the whole list.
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
