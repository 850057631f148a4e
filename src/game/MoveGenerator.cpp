#include "game/MoveGenerator.h"

#include "game/Places.h"
#include "game/Tiles.h"

#include <algorithm>
#include <functional>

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

// The letters grouped by value, the highest value first.
const std::vector<std::uint32_t> kLettersByValue = [] {
    std::vector<std::uint32_t> groups;
    for (int value = 255; value >= 0; --value) {
        std::uint32_t letters = 0;
        for (int c = 0; c < 26; ++c) {
            letters |= kLetterValues[static_cast<std::size_t>(c)] == value ? 1u << c : 0u;
        }
        if (letters != 0) {
            groups.push_back(letters);
        }
    }
    return groups;
}();

// One square seen from the line a word is laid along.
struct Cell {
    int letter = -1; // the fixed tile's letter 0..25 (26 for no letter), -1 on an empty square
    int value = 0;   // the fixed tile's value
    int letterFactor = 1;
    int wordFactor = 1;
    // The letters a new tile may carry here so that the word across the line,
    // if any, is in the list; worked out when first asked for (see Lines::cross).
    mutable std::uint32_t cross = LexiconIndex::kAllLetters;
    mutable bool crossKnown = true;
    bool crossDown = false;  // whether the crossing word goes down
    std::uint8_t square = 0; // the square, 1..225, for working out `cross`
    int crossSum = 0;        // values of the fixed tiles of that crossing word
    int crossLength = 1;     // its length with the new tile; 1 when there is none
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

void squareFactors(int n, Cell& cell) {
    switch (squareKind(n)) {
    case SquareKind::DoubleLetter:
        cell.letterFactor = 2;
        break;
    case SquareKind::TripleLetter:
        cell.letterFactor = 3;
        break;
    case SquareKind::DoubleWord:
    case SquareKind::Centre:
        cell.wordFactor = 2;
        break;
    case SquareKind::TripleWord:
        cell.wordFactor = 3;
        break;
    case SquareKind::Plain:
        break;
    }
}

// The board seen along every row and every column, with the crossing words of
// each empty square worked out once.
class Lines {
public:
    // With `allCrossings` false, the letters allowed under each crossing word
    // are worked out only for the squares that a search reaches.
    Lines(const LexiconIndex& index, const BoardLetters& board, bool allCrossings)
        : m_index(index), m_board(board) {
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
                    crossing(board, n, across, cell);
                    if (cell.hasCross && allCrossings) {
                        crossLetters(cell);
                    }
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

    // The letters a new tile may carry on a cell of a line.
    std::uint32_t cross(const Cell& cell) const {
        if (!cell.crossKnown) {
            crossLetters(cell);
        }
        return cell.cross;
    }

private:
    const LexiconIndex& m_index;
    const BoardLetters& m_board;
    std::array<Line, kLines> m_lines;

    // The word that a tile on empty square n would form across the line: down
    // its column when the line is a row (`down` true), along its row otherwise;
    // its letters are left for crossLetters().
    static void crossing(const BoardLetters& board, int n, bool down, Cell& cell) {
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
        cell.square = static_cast<std::uint8_t>(n);
        cell.crossDown = down;
        cell.crossKnown = false;
        for (int m = first; m <= last; m += step) {
            cell.crossSum += board.values[static_cast<std::size_t>(m)];
        }
    }

    // The letters allowed on a cell under its crossing word.
    void crossLetters(const Cell& cell) const {
        cell.crossKnown = true;
        cell.cross = 0;
        if (cell.crossLength > kLongestWord) {
            return;
        }
        const int n = cell.square;
        const bool down = cell.crossDown;
        const int step = down ? kBoardSize : 1;
        const auto filled = [&](int m) { return m_board.letters[static_cast<std::size_t>(m)] != 0; };
        const auto hasBefore = [&](int m) { return down ? squareRow(m) > 1 : squareColumn(m) > 1; };
        int first = n;
        while (hasBefore(first) && filled(first - step)) {
            first -= step;
        }
        Node node = LexiconIndex::kRoot;
        for (int m = first; m < n; m += step) {
            const int letter = m_board.letters[static_cast<std::size_t>(m)] - 'A';
            if (letter < 0 || letter >= LexiconIndex::kLetters ||
                (m_index.followers(node) & (1u << letter)) == 0) {
                return;
            }
            node = m_index.next(node, letter);
        }
        const int afterLength = cell.crossLength - 1 - (n - first) / step;
        for (std::uint32_t letters = m_index.followers(node); letters != 0; letters &= letters - 1) {
            const int c = __builtin_ctz(letters);
            Node end = m_index.next(node, c);
            if (((m_index.lengthsAhead(end) >> afterLength) & 1u) == 0) {
                continue;
            }
            bool word = true;
            for (int m = n + step, k = 0; k < afterLength && word; m += step, ++k) {
                const int letter = m_board.letters[static_cast<std::size_t>(m)] - 'A';
                word = letter >= 0 && letter < LexiconIndex::kLetters &&
                       (m_index.followers(end) & (1u << letter)) != 0;
                if (word) {
                    end = m_index.next(end, letter);
                }
            }
            if (word && m_index.isWord(end)) {
                cell.cross |= 1u << c;
            }
        }
    }
};

// The prefixes of words that rack tiles alone can spell, up to 8 letters, found
// once for a rack and tried before every anchor that has room for them.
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
    Prefixes(const LexiconIndex& index, RackState& rack) : m_index(index) {
        Prefix root;
        grow(root, rack);
    }
    const std::vector<Prefix>& ofLength(int n) const { return m_byLength[static_cast<std::size_t>(n)]; }

private:
    const LexiconIndex& m_index;
    std::array<std::vector<Prefix>, kLongestWord> m_byLength;

    void grow(Prefix& p, RackState& rack) {
        p.followers = m_index.followers(p.node);
        p.usable = rack.usable();
        m_byLength[p.length].push_back(p);
        if (p.length == kLongestWord - 1) {
            return;
        }
        const Prefix parent = p;
        for (std::uint32_t letters = parent.followers & rack.usable(); letters != 0; letters &= letters - 1) {
            const int c = __builtin_ctz(letters);
            Prefix child = parent;
            child.node = m_index.next(parent.node, c);
            child.letters[parent.length] = static_cast<std::uint8_t>(c);
            child.length = static_cast<std::uint8_t>(parent.length + 1);
            if (rack.counts[static_cast<std::size_t>(c)] > 0) {
                rack.take(c);
                grow(child, rack);
                rack.giveBack(c);
            }
            if (rack.blanks > 0) {
                --rack.blanks;
                child.blanks = static_cast<std::uint8_t>(parent.blanks | (1u << parent.length));
                grow(child, rack);
                ++rack.blanks;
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

std::vector<AnchorRoom> anchorsOf(const std::array<Cell, kBoardSize>& cells) {
    std::vector<AnchorRoom> anchors;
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

// Hands the word laid from `start` to just before `end` to the sink, unless it
// is a single tile that belongs to the other direction.
template <class Sink>
void recordWord(const std::array<Cell, kBoardSize>& cells, int line, int start, int end, int points, int laid,
                int bonus, const std::array<char, kBoardSize>& letter,
                const std::array<bool, kBoardSize>& blank, const std::array<bool, kBoardSize>& isNew,
                Sink& sink) {
    const int length = end - start;
    if (laid == 1) {
        // A single tile is one placement however it is read: it is kept in the
        // direction of its longer word, down when both are as long.
        int single = start;
        while (!isNew[static_cast<std::size_t>(single)]) {
            ++single;
        }
        const int crossLength = cells[static_cast<std::size_t>(single)].crossLength;
        if (line < kBoardSize ? length <= crossLength : length < crossLength) {
            return;
        }
    }
    if (laid == kRackSize) {
        points += bonus;
    }
    if (!sink.wants(points)) {
        return;
    }
    Found f;
    f.points = points;
    f.line = static_cast<std::uint8_t>(line);
    f.start = static_cast<std::uint8_t>(start);
    f.length = static_cast<std::uint8_t>(length);
    for (int k = 0; k < length; ++k) {
        const auto i = static_cast<std::size_t>(start + k);
        f.letters[static_cast<std::size_t>(k)] = letter[i];
        if (isNew[i]) {
            f.newMask |= static_cast<std::uint16_t>(1u << k);
            if (blank[i]) {
                f.blankMask |= static_cast<std::uint16_t>(1u << k);
            }
        }
    }
    sink.add(f);
}

// A run of squares of one line that a word fills exactly, and the most that any
// placement on it could be worth.
struct Span {
    int bound = 0;
    std::uint8_t line = 0;
    std::uint8_t start = 0;
    std::uint8_t end = 0; // one past the last square
    std::uint8_t tiles = 0;
};

// The runs of a line that a word of the rack could fill: each begins after an
// empty square or the edge and ends before one, is 2 to 9 squares long, holds
// an anchor and 1 to 7 empty squares (no more than the rack's tiles), and
// every empty square of it allows a letter of the rack.
//
// Its bound is the count of the best case. A tile's value counts once for each
// word it is in: times its letter premium and the word premiums of the run in
// the main word, times its letter premium and its square's word premium in its
// crossing word; pairing the rack's highest values with the squares where a
// point is worth most gives the most the tiles can bring. To that come the fixed
// tiles of the run and of the crossing words, and the bonus when seven tiles
// are laid.
void spansOf(const Line& line, int lineNumber, std::uint32_t usable, const std::vector<int>& values,
             int bonus, std::vector<Span>& spans) {
    const std::array<Cell, kBoardSize>& cells = line.cells;
    const int rackTiles = static_cast<int>(values.size());
    // The first anchor at or after each square (kBoardSize for none).
    std::array<int, kBoardSize + 1> nextAnchor{};
    nextAnchor[kBoardSize] = kBoardSize;
    for (int i = kBoardSize - 1; i >= 0; --i) {
        nextAnchor[static_cast<std::size_t>(i)] =
            cells[static_cast<std::size_t>(i)].anchor ? i : nextAnchor[static_cast<std::size_t>(i + 1)];
    }
    for (int start = 0; start < kBoardSize; ++start) {
        if (nextAnchor[static_cast<std::size_t>(start)] >= start + kLongestWord) {
            if (nextAnchor[static_cast<std::size_t>(start)] == kBoardSize) {
                break;
            }
            continue;
        }
        if (start > 0 && cells[static_cast<std::size_t>(start - 1)].letter >= 0) {
            continue;
        }
        int tiles = 0;
        bool anchored = false;
        int fixed = 0;
        int factor = 1;
        int crossFixed = 0;
        std::array<int, kLongestWord> letterFactor{};
        std::array<int, kLongestWord> crossFactor{}; // the word premium of its crossing word, 0 when none
        for (int end = start; end < kBoardSize && end - start < kLongestWord; ++end) {
            const Cell& cell = cells[static_cast<std::size_t>(end)];
            if (cell.letter >= LexiconIndex::kLetters) {
                break;
            }
            if (cell.letter >= 0) {
                fixed += cell.value;
            } else {
                if (tiles == rackTiles || (cell.crossKnown && (cell.cross & usable) == 0)) {
                    break;
                }
                letterFactor[static_cast<std::size_t>(tiles)] = cell.letterFactor;
                crossFactor[static_cast<std::size_t>(tiles)] = cell.hasCross ? cell.wordFactor : 0;
                factor *= cell.wordFactor;
                crossFixed += cell.hasCross ? cell.crossSum * cell.wordFactor : 0;
                anchored = anchored || cell.anchor;
                ++tiles;
            }
            if (end == start || !anchored ||
                (end + 1 < kBoardSize && cells[static_cast<std::size_t>(end + 1)].letter >= 0)) {
                continue;
            }
            // The worth of a point on each empty square, highest first.
            std::array<int, kLongestWord> worth{};
            for (int t = 0; t < tiles; ++t) {
                const auto at = static_cast<std::size_t>(t);
                int w = letterFactor[at] * (factor + crossFactor[at]);
                int u = t;
                while (u > 0 && worth[static_cast<std::size_t>(u - 1)] < w) {
                    worth[static_cast<std::size_t>(u)] = worth[static_cast<std::size_t>(u - 1)];
                    --u;
                }
                worth[static_cast<std::size_t>(u)] = w;
            }
            int bound = fixed * factor + crossFixed + (tiles == kRackSize ? std::max(bonus, 0) : 0);
            for (int t = 0; t < tiles; ++t) {
                bound += values[static_cast<std::size_t>(t)] * worth[static_cast<std::size_t>(t)];
            }
            spans.push_back({bound, static_cast<std::uint8_t>(lineNumber), static_cast<std::uint8_t>(start),
                             static_cast<std::uint8_t>(end + 1), static_cast<std::uint8_t>(tiles)});
        }
    }
}

// The multisets of letters of the words that given fixed letters and rack tiles
// can make, with a given number of letters: found by walking the tree of the
// words' letter sets, the letters in A-Z order, so that each multiset is met
// once whatever the order of its letters on the board. The answers are kept for
// the other runs with the same fixed letters and length.
class LetterSets {
public:
    LetterSets(const LexiconIndex::Tree& sets, const RackState& rack) : m_sets(sets), m_rack(rack) {}

    // Whether some word fills the run with the rack's tiles.
    bool formable(const std::array<Cell, kBoardSize>& cells, const Span& span) {
        const Key key = keyOf(cells, span);
        for (const auto& [known, answer] : m_formable) {
            if (known == key.packed) {
                return answer;
            }
        }
        start(key);
        const bool answer = walk(LexiconIndex::kRoot, 0, key.length, key.fixedCount);
        m_formable.emplace_back(key.packed, answer);
        return answer;
    }

private:
    struct Key {
        std::uint64_t packed = 0; // the length, then the fixed letters in A-Z order, 5 bits each
        int length = 0;
        int fixedCount = 0;
        std::array<std::uint8_t, kLongestWord> fixed{};
    };

    const LexiconIndex::Tree& m_sets;
    const RackState& m_rack;
    std::vector<std::pair<std::uint64_t, bool>> m_formable;
    std::array<int, 26> m_fixed{};
    std::array<int, 26> m_counts{};
    std::uint32_t m_mask = 0; // letters with a tile in m_counts
    int m_blanks = 0;

    static Key keyOf(const std::array<Cell, kBoardSize>& cells, const Span& span) {
        Key key;
        for (int i = span.start; i < span.end; ++i) {
            const int letter = cells[static_cast<std::size_t>(i)].letter;
            if (letter >= 0) {
                int u = key.fixedCount++;
                while (u > 0 && key.fixed[static_cast<std::size_t>(u - 1)] > letter) {
                    key.fixed[static_cast<std::size_t>(u)] = key.fixed[static_cast<std::size_t>(u - 1)];
                    --u;
                }
                key.fixed[static_cast<std::size_t>(u)] = static_cast<std::uint8_t>(letter);
            }
        }
        key.length = span.end - span.start;
        key.packed = static_cast<std::uint64_t>(key.length);
        for (int k = 0; k < key.fixedCount; ++k) {
            key.packed = (key.packed << 5) | (key.fixed[static_cast<std::size_t>(k)] + 1u);
        }
        return key;
    }

    void start(const Key& key) {
        m_fixed = {};
        for (int k = 0; k < key.fixedCount; ++k) {
            ++m_fixed[key.fixed[static_cast<std::size_t>(k)]];
        }
        m_counts = m_rack.counts;
        m_mask = m_rack.mask;
        m_blanks = m_rack.blanks;
    }

    // From a node, `left` letters still to take, `fixedLeft` of them the fixed
    // letters not yet taken, each letter from `from` on: whether a multiset of
    // some word is found.
    bool walk(Node node, int from, int left, int fixedLeft) {
        if (((m_sets.lengthsAhead(node) >> left) & 1u) == 0 || fixedLeft > left) {
            return false;
        }
        if (left == 0) {
            return true;
        }
        // A fixed letter must be taken before any later letter: the first one
        // left closes the range. For the multiset, a fixed letter serves before
        // a tile and a tile before a blank.
        int firstFixed = LexiconIndex::kLetters;
        if (fixedLeft > 0) {
            firstFixed = from;
            while (m_fixed[static_cast<std::size_t>(firstFixed)] == 0) {
                ++firstFixed;
            }
        }
        std::uint32_t letters = m_sets.followers(node) & ~((1u << from) - 1) & ((2u << firstFixed) - 1);
        if (m_blanks == 0) {
            letters &= m_mask | (firstFixed < LexiconIndex::kLetters ? 1u << firstFixed : 0u);
        }
        for (; letters != 0; letters &= letters - 1) {
            const int c = __builtin_ctz(letters);
            const auto at = static_cast<std::size_t>(c);
            const Node child = m_sets.next(node, c);
            bool found = false;
            if (c == firstFixed) {
                --m_fixed[at];
                found = walk(child, c, left - 1, fixedLeft - 1);
                ++m_fixed[at];
            } else if (m_counts[at] > 0) {
                if (--m_counts[at] == 0) {
                    m_mask &= ~(1u << c);
                }
                found = walk(child, c, left - 1, fixedLeft);
                ++m_counts[at];
                m_mask |= 1u << c;
            } else {
                --m_blanks;
                found = walk(child, c, left - 1, fixedLeft);
                ++m_blanks;
            }
            if (found) {
                return true;
            }
        }
        return false;
    }
};

// The placements of one run: the squares filled one after the other along the
// word tree, going on only where a word of exactly the run's length lies ahead.
template <class Sink> class SpanSearch {
public:
    SpanSearch(const LexiconIndex& index, const Lines& lines, RackState& rack, int bonus, Sink& sink)
        : m_index(index), m_lines(lines), m_rack(rack), m_bonus(bonus), m_sink(sink) {
        for (int c = 0; c < 26; ++c) {
            m_valueCount[kLetterValues[static_cast<std::size_t>(c)]] +=
                rack.counts[static_cast<std::size_t>(c)];
        }
        m_valueCount[0] += rack.blanks;
        m_highestValue = *std::max_element(kLetterValues.begin(), kLetterValues.end());
    }

    // Every placement on the run that can still enter the sink.
    void run(const Span& span) {
        m_line = span.line;
        m_cells = &m_lines[span.line].cells;
        m_start = span.start;
        m_end = span.end;
        // The count of a placement on the run is linear in the values of its
        // tiles: a base (the fixed tiles of the main word times its word
        // premiums, those of the crossing words times theirs, the bonus) plus,
        // for each tile, its value times the worth of its square. What is not
        // laid yet is worth at most the highest values left on the worthiest
        // squares left.
        int factor = 1;
        int fixed = 0;
        int crossFixed = 0;
        for (int i = m_start; i < m_end; ++i) {
            const Cell& cell = (*m_cells)[static_cast<std::size_t>(i)];
            if (cell.letter >= 0) {
                fixed += cell.value;
            } else {
                factor *= cell.wordFactor;
                crossFixed += cell.hasCross ? cell.crossSum * cell.wordFactor : 0;
            }
        }
        m_base = fixed * factor + crossFixed + (span.tiles == kRackSize ? std::max(m_bonus, 0) : 0);
        m_worthLeft[static_cast<std::size_t>(m_end - m_start)] = {};
        m_worthCount[static_cast<std::size_t>(m_end - m_start)] = 0;
        for (int i = m_end - 1; i >= m_start; --i) {
            const auto k = static_cast<std::size_t>(i - m_start);
            const Cell& cell = (*m_cells)[static_cast<std::size_t>(i)];
            m_worthLeft[k] = m_worthLeft[k + 1];
            m_worthCount[k] = m_worthCount[k + 1];
            if (cell.letter < 0) {
                const int w = cell.letterFactor * (factor + (cell.hasCross ? cell.wordFactor : 0));
                m_worth[static_cast<std::size_t>(i)] = w;
                int u = m_worthCount[k]++;
                while (u > 0 && m_worthLeft[k][static_cast<std::size_t>(u - 1)] < w) {
                    m_worthLeft[k][static_cast<std::size_t>(u)] =
                        m_worthLeft[k][static_cast<std::size_t>(u - 1)];
                    --u;
                }
                m_worthLeft[k][static_cast<std::size_t>(u)] = w;
            }
        }
        fill(m_start, LexiconIndex::kRoot, 0, 1, 0, 0, 0);
    }

private:
    static constexpr int kValues = 32; // more than the highest letter value

    const LexiconIndex& m_index;
    const Lines& m_lines;
    RackState& m_rack;
    int m_bonus;
    Sink& m_sink;

    const std::array<Cell, kBoardSize>* m_cells = nullptr;
    int m_line = 0;
    int m_start = 0;
    int m_end = 0;
    int m_base = 0;
    std::array<int, kBoardSize> m_worth{}; // of each empty square of the run, by square of the line
    // The worths of the empty squares from each square of the run to its end, highest first.
    std::array<std::array<int, kLongestWord>, kLongestWord + 1> m_worthLeft{};
    std::array<int, kLongestWord + 1> m_worthCount{};
    std::array<int, kValues> m_valueCount{}; // the tiles left on the rack by value
    int m_highestValue = 0;
    std::array<char, kBoardSize> m_letter{};
    std::array<bool, kBoardSize> m_blank{};
    std::array<bool, kBoardSize> m_new{};

    // The most the tiles left can bring on the squares left from square i.
    int mostLeft(int i) const {
        const auto k = static_cast<std::size_t>(i - m_start);
        int total = 0;
        int value = m_highestValue;
        int left = m_valueCount[static_cast<std::size_t>(value)];
        for (int t = 0; t < m_worthCount[k]; ++t) {
            while (left == 0 && value > 0) {
                left = m_valueCount[static_cast<std::size_t>(--value)];
            }
            total += value * m_worthLeft[k][static_cast<std::size_t>(t)];
            --left;
        }
        return total;
    }

    // `gained`: the values of the tiles laid so far times the worth of their squares.
    void fill(int i, Node node, int sum, int factor, int crossPoints, int laid, int gained) {
        if (((m_index.lengthsAhead(node) >> (m_end - i)) & 1u) == 0) {
            return;
        }
        if (i == m_end) {
            recordWord(*m_cells, m_line, m_start, m_end, sum * factor + crossPoints, laid, m_bonus, m_letter,
                       m_blank, m_new, m_sink);
            return;
        }
        const auto at = static_cast<std::size_t>(i);
        const Cell& cell = (*m_cells)[at];
        if (cell.letter >= 0) {
            if ((m_index.followers(node) & (1u << cell.letter)) == 0) {
                return;
            }
            m_letter[at] = static_cast<char>('A' + cell.letter);
            m_new[at] = false;
            fill(i + 1, m_index.next(node, cell.letter), sum + cell.value, factor, crossPoints, laid, gained);
            return;
        }
        if (!m_sink.wants(m_base + gained + mostLeft(i))) {
            return;
        }
        // The rack's tiles from the highest value down, then the blanks: the
        // best placements tend to come first, and what they are worth leaves
        // out more of what follows.
        const std::uint32_t allowed = m_index.followers(node) & m_lines.cross(cell);
        m_new[at] = true;
        for (const std::uint32_t valueLetters : kLettersByValue) {
            for (std::uint32_t letters = allowed & m_rack.mask & valueLetters; letters != 0;
                 letters &= letters - 1) {
                const int c = __builtin_ctz(letters);
                const int value = kLetterValues[static_cast<std::size_t>(c)];
                m_letter[at] = static_cast<char>('A' + c);
                m_blank[at] = false;
                m_rack.take(c);
                --m_valueCount[static_cast<std::size_t>(value)];
                const int v = value * cell.letterFactor;
                const int cross = cell.hasCross ? (cell.crossSum + v) * cell.wordFactor : 0;
                fill(i + 1, m_index.next(node, c), sum + v, factor * cell.wordFactor, crossPoints + cross,
                     laid + 1, gained + value * m_worth[at]);
                ++m_valueCount[static_cast<std::size_t>(value)];
                m_rack.giveBack(c);
            }
        }
        if (m_rack.blanks > 0) {
            --m_rack.blanks;
            --m_valueCount[0];
            m_blank[at] = true;
            const int cross = cell.hasCross ? cell.crossSum * cell.wordFactor : 0;
            for (std::uint32_t letters = allowed; letters != 0; letters &= letters - 1) {
                const int c = __builtin_ctz(letters);
                m_letter[at] = static_cast<char>('A' + c);
                fill(i + 1, m_index.next(node, c), sum, factor * cell.wordFactor, crossPoints + cross,
                     laid + 1, gained);
            }
            ++m_valueCount[0];
            ++m_rack.blanks;
        }
        m_new[at] = false;
    }
};

// The search along one line, anchor after anchor, in the manner of Appel and
// Jacobson: the letters left of an anchor are either fixed tiles already there
// or a prefix made of rack tiles on empty squares that touch nothing; the word
// then goes on rightwards through the anchor.
template <class Sink> class LineSearch {
public:
    LineSearch(const LexiconIndex& index, const Line& line, int lineNumber, RackState& rack,
               const Prefixes& prefixes, int bonus, Sink& sink)
        : m_index(index), m_cells(line.cells), m_line(lineNumber), m_across(lineNumber < kBoardSize),
          m_rack(rack), m_prefixes(prefixes), m_bonus(bonus), m_sink(sink) {}

    void run() {
        for (const AnchorRoom& a : anchorsOf(m_cells)) {
            searchAnchor(a);
        }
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
    const Prefixes& m_prefixes;
    int m_bonus;
    Sink& m_sink;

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
        extend(anchor, node, sum, 1, 0, 0);
    }

    // Each prefix of rack tiles that fits on the free squares just left of the
    // anchor and can go on with a letter allowed on the anchor.
    void rackPrefixes(int room) {
        const Cell& anchor = m_cells[static_cast<std::size_t>(m_anchor)];
        for (int length = 0; length <= room; ++length) {
            const int first = m_anchor - length;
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
            const Cell& cell = m_cells[static_cast<std::size_t>(i)];
            const auto at = static_cast<std::size_t>(i);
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
        recordWord(m_cells, m_line, m_start, end, points, laid, m_bonus, m_letter, m_blank, m_new, m_sink);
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
    const Lines lines(index, board, !Sink::kSkipsAnchors);
    if constexpr (!Sink::kSkipsAnchors) {
        const Prefixes prefixes(index, rack);
        for (int k = 0; k < kLines; ++k) {
            LineSearch<Sink>(index, lines[k], k, rack, prefixes, options.sevenTileBonus, sink).run();
        }
    } else {
        // The runs from the most promising down, until none can reach the best
        // placement found so far (an equal score may still win on the word). A
        // run of three tiles or more is first checked to be made of the letters
        // of some word at all.
        std::vector<int> values;
        for (int c = 0; c < 26; ++c) {
            values.insert(values.end(), static_cast<std::size_t>(rack.counts[static_cast<std::size_t>(c)]),
                          kLetterValues[static_cast<std::size_t>(c)]);
        }
        values.resize(values.size() + static_cast<std::size_t>(rack.blanks), 0);
        std::sort(values.begin(), values.end(), std::greater<>());
        std::vector<Span> spans;
        spans.reserve(1024);
        for (int k = 0; k < kLines; ++k) {
            spansOf(lines[k], k, rack.usable(), values, options.sevenTileBonus, spans);
        }
        const auto lower = [](const Span& x, const Span& y) { return x.bound < y.bound; };
        std::make_heap(spans.begin(), spans.end(), lower);
        LetterSets sets(index.letterSets(), rack);
        SpanSearch<Sink> runs(index, lines, rack, options.sevenTileBonus, sink);
        for (auto end = spans.end(); end != spans.begin(); --end) {
            std::pop_heap(spans.begin(), end, lower);
            const Span& span = *(end - 1);
            if (!sink.wants(span.bound)) {
                break;
            }
            if (span.tiles >= 3) {
                if (!sets.formable(lines[span.line].cells, span)) {
                    continue;
                }
            }
            runs.run(span);
        }
    }
}

} // namespace

void BoardLetters::put(int square, char letter, std::uint8_t value) {
    letters[static_cast<std::size_t>(square)] = letter;
    values[static_cast<std::size_t>(square)] = value;
}

bool BoardLetters::empty() const {
    return std::all_of(letters.begin() + 1, letters.end(), [](char c) { return c == 0; });
}

BoardLetters BoardLetters::fixedTiles(const Table& table) {
    BoardLetters board;
    for (int t = 1; t <= kTileCount; ++t) {
        const Tile& tile = table.tiles[t];
        if (tile.movable || !place::inBoardArea(tile.place)) {
            continue;
        }
        const int n = place::squareOf(tile.place);
        if (n != 0) {
            board.put(n, tile.letter, table.lv[static_cast<std::size_t>(n)]);
        }
    }
    return board;
}

std::string playableRack(const Table& table, int player) {
    std::string rack;
    const auto add = [&](int t) { rack += isBlank(t) ? '?' : tileFace(t); };
    for (int k = 1; k <= kRackSize; ++k) {
        if (const int t = table.tiles.tileOnSlotByLeft(player, k); t != 0) {
            add(t);
        }
    }
    for (int t = 1; t <= kTileCount; ++t) {
        const Tile& tile = table.tiles[t];
        if (tile.movable && place::inBoardArea(tile.place) && place::squareOf(tile.place) != 0) {
            add(t);
        }
    }
    return rack;
}

std::string Placement::shownWord() const {
    std::string shown = word;
    const int step = across ? 1 : kBoardSize;
    for (const PlacedTile& tile : tiles) {
        const auto i = static_cast<std::size_t>((tile.square - firstSquare) / step);
        if (tile.blank && i < shown.size()) {
            shown[i] = static_cast<char>(tile.letter - 'A' + 'a');
        }
    }
    return shown;
}

std::string Placement::position() const {
    const char row = static_cast<char>('A' + squareRow(firstSquare) - 1);
    const std::string column = std::to_string(squareColumn(firstSquare));
    return across ? row + column : column + row;
}

bool betterPlacement(const Placement& a, const Placement& b) {
    if (a.points != b.points) {
        return a.points > b.points;
    }
    if (a.word != b.word) {
        return a.word < b.word;
    }
    if (a.across != b.across) {
        return a.across;
    }
    if (a.firstSquare != b.firstSquare) {
        return a.firstSquare < b.firstSquare;
    }
    return a.shownWord() < b.shownWord();
}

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
