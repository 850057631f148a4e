// The move generator on boards from the middle of a game, beside a naive search
// that tries every way to lay the rack along every row and column, looks the
// words up and counts the placements that pass with the game's own count.

#include "engine/game/MoveCount.h"
#include "engine/game/Places.h"
#include "engine/game/StandaloneGame.h"
#include "engine/game/Table.h"
#include "engine/game/Tiles.h"
#include "engine/players/LexiconIndex.h"
#include "engine/players/MoveGenerator.h"
#include "engine/words/WordList.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace lettrix;

const WordList& words() {
    static const WordList* list = [] {
        auto* l = new WordList();
        l->load(std::filesystem::path(LETTRIX_SOURCE_DATA_DIR) / "Odmdic.ret");
        return l;
    }();
    return *list;
}

const LexiconIndex& index() {
    static const LexiconIndex* i = new LexiconIndex(LexiconIndex::ofList(words()));
    return *i;
}

struct Position {
    BoardLetters board;
    std::string rack;
    int tilesOnBoard = 0;
};

// A game played from a shuffled bag, the best placement each time, for `moves`
// moves; then a rack of 7 drawn from the rest of the bag with the given number
// of blanks.
Position midGame(unsigned seed, int moves, int blanks) {
    std::mt19937 random(seed);
    std::string bag;
    for (int t = 1; t <= kTileCount; ++t) {
        bag += tileFace(t);
    }
    std::shuffle(bag.begin(), bag.end(), random);
    const MoveGenerator generator(index());
    Position p;
    std::string rack;
    for (int m = 0; m < moves; ++m) {
        while (rack.size() < 7 && !bag.empty()) {
            rack += bag.back();
            bag.pop_back();
        }
        const auto best = generator.best(p.board, rack);
        if (!best) {
            bag.insert(bag.begin(), rack.begin(), rack.end());
            rack.clear();
            continue;
        }
        for (const PlacedTile& t : best->tiles) {
            p.board.put(t.square, t.letter, t.blank ? 0 : letterValue(t.letter));
            rack.erase(rack.find(t.blank ? '?' : t.letter), 1);
            ++p.tilesOnBoard;
        }
    }
    bag += rack;
    std::string drawn(static_cast<std::size_t>(blanks), '?');
    for (char c : bag) {
        if (c != '?' && drawn.size() < 7) {
            drawn += c;
        }
    }
    p.rack = drawn;
    return p;
}

// Twelve moves of a game: about fifty tiles on the board.
const std::vector<Position>& positions(int blanks) {
    static std::vector<Position> cache[3];
    std::vector<Position>& list = cache[blanks];
    if (list.empty()) {
        for (unsigned seed = 1; seed <= 16; ++seed) {
            list.push_back(midGame(seed, 12, blanks));
        }
    }
    return list;
}

void addBoardCounters(benchmark::State& st, const std::vector<Position>& list) {
    double tiles = 0;
    for (const Position& p : list) {
        tiles += p.tilesOnBoard;
    }
    st.counters["tiles_on_board"] = tiles / static_cast<double>(list.size());
}

// One call per iteration, the sixteen positions in turn.
template <class Call> void overPositions(benchmark::State& st, int blanks, Call call) {
    const std::vector<Position>& list = positions(blanks);
    const MoveGenerator generator(index());
    std::size_t k = 0;
    for (auto _ : st) {
        const Position& p = list[k++ % list.size()];
        call(generator, p);
    }
    addBoardCounters(st, list);
}

void BM_BestPlacement(benchmark::State& st) {
    overPositions(st, static_cast<int>(st.range(0)), [](const MoveGenerator& g, const Position& p) {
        benchmark::DoNotOptimize(g.best(p.board, p.rack));
    });
}
BENCHMARK(BM_BestPlacement)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_Top20(benchmark::State& st) {
    overPositions(st, static_cast<int>(st.range(0)), [](const MoveGenerator& g, const Position& p) {
        benchmark::DoNotOptimize(g.top(p.board, p.rack, 20));
    });
}
BENCHMARK(BM_Top20)
    ->Arg(0)
    ->Arg(2)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_AllPlacements(benchmark::State& st) {
    std::size_t found = 0;
    std::size_t calls = 0;
    overPositions(st, static_cast<int>(st.range(0)), [&](const MoveGenerator& g, const Position& p) {
        const auto all = g.all(p.board, p.rack);
        found += all.size();
        ++calls;
        benchmark::DoNotOptimize(all.data());
    });
    st.counters["placements"] =
        static_cast<double>(found) / static_cast<double>(std::max<std::size_t>(calls, 1));
}
BENCHMARK(BM_AllPlacements)
    ->Arg(0)
    ->Arg(2)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// ---------------------------------------------------------------------------
// The naive baseline: every run of empty squares along every line, every way
// to lay the rack on it, the main word looked up in the word list, then the
// crossing words; what passes is counted by the game's count on a game table.

class NaiveSearch {
public:
    explicit NaiveSearch(const Position& p) : m_board(p.board) {
        state.words = words();
        int t = 1;
        for (int n = 1; n <= kSquareCount; ++n) {
            if (m_board.letters[static_cast<std::size_t>(n)] != 0) {
                Tile& tile = table.tiles[t++];
                tile.letter = m_board.letters[static_cast<std::size_t>(n)];
                tile.place = place::onSquare(n);
                tile.movable = false;
                table.squareMarks.set(n, 9);
                table.squareValues[static_cast<std::size_t>(n)] = m_board.values[static_cast<std::size_t>(n)];
                tile.value =
                    m_board.values[static_cast<std::size_t>(n)]; // the count rebuilds Lv from the tiles
            }
        }
        m_free = t;
        state.window.wordOnBoard = t > 1 ? 1 : 0;
        for (char c : p.rack) {
            c == '?' ? ++m_blanks : ++m_counts[static_cast<std::size_t>(c - 'A')];
        }
    }

    int best() {
        m_best = -1;
        for (int line = 0; line < 2 * kBoardSize; ++line) {
            m_across = line < kBoardSize;
            m_line = line;
            for (int first = 0; first < kBoardSize; ++first) {
                if (!empty(first)) {
                    continue;
                }
                m_squares.clear();
                for (int last = first; last < kBoardSize && m_squares.size() < 7; ++last) {
                    if (empty(last)) {
                        m_squares.push_back(square(last));
                        m_tiles.resize(m_squares.size());
                        lay(0);
                    }
                }
            }
        }
        return m_best;
    }

    Table table;
    StandaloneGame state;

private:
    BoardLetters m_board;
    std::array<int, 26> m_counts{};
    int m_blanks = 0;
    int m_free = 1;
    bool m_across = true;
    int m_line = 0;
    int m_best = -1;
    std::vector<int> m_squares;
    std::vector<PlacedTile> m_tiles;

    int square(int i) const {
        return m_across ? squareAt(m_line + 1, i + 1) : squareAt(i + 1, m_line - kBoardSize + 1);
    }
    bool empty(int i) const { return m_board.letters[static_cast<std::size_t>(square(i))] == 0; }
    char letterAt(int n) const {
        for (const PlacedTile& t : m_tiles) {
            if (t.square == n) {
                return t.letter;
            }
        }
        return m_board.letters[static_cast<std::size_t>(n)];
    }
    // The word through square n along a direction, with the tiles being tried.
    std::string wordThrough(int n, bool across) const {
        const int step = across ? 1 : kBoardSize;
        const auto before = [&](int m) { return across ? squareColumn(m) > 1 : squareRow(m) > 1; };
        const auto after = [&](int m) {
            return across ? squareColumn(m) < kBoardSize : squareRow(m) < kBoardSize;
        };
        int first = n;
        while (before(first) && letterAt(first - step) != 0) {
            first -= step;
        }
        std::string w;
        for (int m = first;; m += step) {
            w += letterAt(m);
            if (!after(m) || letterAt(m + step) == 0) {
                break;
            }
        }
        return w;
    }

    void lay(std::size_t k) {
        if (k == m_squares.size()) {
            check();
            return;
        }
        for (int c = 0; c < 26; ++c) {
            m_tiles[k] = {m_squares[k], static_cast<char>('A' + c), false};
            if (m_counts[static_cast<std::size_t>(c)] > 0) {
                --m_counts[static_cast<std::size_t>(c)];
                lay(k + 1);
                ++m_counts[static_cast<std::size_t>(c)];
            }
            if (m_blanks > 0) {
                --m_blanks;
                m_tiles[k].blank = true;
                lay(k + 1);
                ++m_blanks;
            }
        }
    }

    void check() {
        const std::string main = wordThrough(m_tiles.front().square, m_across);
        if (main.size() >= 2 && !words().contains(main)) {
            return;
        }
        for (const PlacedTile& t : m_tiles) {
            const std::string cross = wordThrough(t.square, !m_across);
            if (cross.size() >= 2 && !words().contains(cross)) {
                return;
            }
        }
        int t = m_free;
        for (const PlacedTile& p : m_tiles) {
            Tile& tile = table.tiles[t++];
            tile.letter = p.letter;
            tile.place = place::onSquare(p.square);
            table.squareValues[static_cast<std::size_t>(p.square)] = p.blank ? 0 : letterValue(p.letter);
            tile.value = p.blank ? 0 : letterValue(p.letter);
        }
        state.game.longWord.clear();
        const MoveCount c = countMove(table, state);
        restoreMarks(table.squareMarks);
        for (int u = m_free; u < t; ++u) {
            table.tiles[u].place = place::home(u);
        }
        for (const PlacedTile& p : m_tiles) {
            table.squareValues[static_cast<std::size_t>(p.square)] = 0;
        }
        if (c.accepted() && c.missingWords.empty() && state.game.longWord.empty()) {
            m_best = std::max(m_best, c.total());
        }
    }
};

void BM_NaiveBestPlacement(benchmark::State& st) {
    const std::vector<Position>& list = positions(static_cast<int>(st.range(0)));
    const MoveGenerator generator(index());
    std::size_t k = 0;
    for (auto _ : st) {
        const Position& p = list[k++ % list.size()];
        NaiveSearch naive(p);
        const int best = naive.best();
        st.PauseTiming();
        const auto fast = generator.best(p.board, p.rack);
        if ((fast ? fast->points : -1) != best) {
            st.SkipWithError("the naive search and the generator disagree");
            break;
        }
        st.ResumeTiming();
    }
    addBoardCounters(st, list);
}
BENCHMARK(BM_NaiveBestPlacement)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(4);

// ---------------------------------------------------------------------------
// The index itself

long residentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    statm >> size >> resident;
    return resident * 4;
}

void BM_BuildIndex(benchmark::State& st) {
    const WordList& list = words();
    std::size_t bytes = 0;
    std::size_t nodes = 0;
    for (auto _ : st) {
        const LexiconIndex built(list);
        bytes = built.memoryBytes();
        nodes = built.nodeCount();
        benchmark::DoNotOptimize(nodes);
    }
    st.counters["index_MB"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
    st.counters["nodes"] = static_cast<double>(nodes);
}
BENCHMARK(BM_BuildIndex)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The index of the loaded list as a program makes it the first time, once the
// list is loaded: the check that the list is the shipped one, then the index
// written into the program at build time (LexiconIndex::ofList keeps it, so a
// second call of the program costs nothing).
void BM_IndexOfLoadedList(benchmark::State& st) {
    const WordList& list = words();
    bool shipped = false;
    for (auto _ : st) {
        const bool same = LexiconIndex::fingerprintOf(list) == LexiconIndex::shippedFingerprint();
        const LexiconIndex ready = same ? LexiconIndex::shipped() : LexiconIndex(list);
        shipped = ready.isShipped();
        benchmark::DoNotOptimize(ready);
    }
    st.counters["shipped"] = shipped ? 1 : 0;
}
BENCHMARK(BM_IndexOfLoadedList)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Resident memory that building and keeping one index adds to the process.
void BM_IndexResidentMemory(benchmark::State& st) {
    const WordList& list = words();
    double added = 0;
    for (auto _ : st) {
        const long before = residentKilobytes();
        auto* kept = new LexiconIndex(list);
        added = static_cast<double>(residentKilobytes() - before) / 1024.0;
        benchmark::DoNotOptimize(kept);
        st.PauseTiming();
        delete kept;
        st.ResumeTiming();
    }
    st.counters["resident_MB"] = added;
}
BENCHMARK(BM_IndexResidentMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

// Resident memory of what a program holds for its words once started with the
// shipped list: the loaded list, every word of it looked up once (so that the
// whole membership table has been read), and the index made for it.
void BM_ListAndIndexResidentMemory(benchmark::State& st) {
    double added = 0;
    for (auto _ : st) {
        const long before = residentKilobytes();
        auto* list = new WordList();
        list->load(std::filesystem::path(LETTRIX_SOURCE_DATA_DIR) / "Odmdic.ret");
        std::size_t found = 0;
        for (int i = 1; i <= list->wordCount(); ++i) {
            found += list->contains(list->entry(i)) ? 1 : 0;
        }
        const bool same = LexiconIndex::fingerprintOf(*list) == LexiconIndex::shippedFingerprint();
        auto* kept = new LexiconIndex(same ? LexiconIndex::shipped() : LexiconIndex(*list));
        added = static_cast<double>(residentKilobytes() - before) / 1024.0;
        benchmark::DoNotOptimize(found);
        st.PauseTiming();
        delete kept;
        delete list;
        st.ResumeTiming();
    }
    st.counters["resident_MB"] = added;
}
BENCHMARK(BM_ListAndIndexResidentMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
