// The time the computer player takes to choose its move, at each strength, on
// boards from the middle of a game, for a rack of 7 with no, one or two blanks.
// The goal: under 5 ms without a blank and under 50 ms with two blanks.
// And the Champion's search of the end of the game, the bag empty, both racks
// known: the goal is under 1 s for the slowest position.

#include "engine/game/Tiles.h"
#include "engine/players/ComputerPlayer.h"
#include "engine/players/LexiconIndex.h"
#include "engine/words/WordList.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <ctime>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace lettrix;

const LexiconIndex& index() {
    static const LexiconIndex* i = [] {
        WordList words;
        words.load(std::filesystem::path(LETTRIX_SOURCE_DATA_DIR) / "Odmdic.ret");
        useLeaveFileFrom({LETTRIX_SOURCE_DATA_DIR});
        return new LexiconIndex(words);
    }();
    return *i;
}

// The processor time of this thread, in milliseconds: on a shared machine the
// slowest choice measured by the wall clock mostly measures the other programs.
double threadMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// A shuffled bag played by the expert for `moves` moves, then a rack of 7 from
// the rest of the bag with the given number of blanks.
ComputerView midGame(unsigned seed, int moves, int blanks) {
    std::mt19937 random(seed);
    std::string bag;
    for (int t = 1; t <= kTileCount; ++t) {
        if (!isBlank(t)) {
            bag += tileFace(t);
        }
    }
    std::shuffle(bag.begin(), bag.end(), random);
    const ComputerPlayer expert(index(), Strength::Expert);
    ComputerView view;
    view.bagTiles = 60;
    std::string rack;
    for (int m = 0; m < moves; ++m) {
        while (rack.size() < 7 && !bag.empty()) {
            rack += bag.back();
            bag.pop_back();
        }
        view.rack = rack;
        const ComputerMove move = expert.choose(view, seed);
        if (move.kind != ComputerMove::Kind::Place) {
            bag.insert(bag.begin(), rack.begin(), rack.end());
            rack.clear();
            continue;
        }
        for (const PlacedTile& t : move.tiles) {
            view.board.put(t.square, t.letter, t.blank ? 0 : letterValue(t.letter));
        }
        rack = rackAfter(rack, move.tiles);
    }
    bag += rack;
    view.rack.assign(static_cast<std::size_t>(blanks), '?');
    view.rack += bag.substr(0, 7 - static_cast<std::size_t>(blanks));
    view.exchangeAllowed = true;
    view.bagTiles = 30;
    return view;
}

// A board played by the expert until the bag is empty: the rack to move and the
// other rack (the unseen letters), both of up to 7 tiles.
ComputerView endGame(unsigned seed) {
    std::mt19937 random(seed);
    std::string bag;
    for (int t = 1; t <= kTileCount; ++t) {
        bag += tileFace(t);
    }
    std::shuffle(bag.begin(), bag.end(), random);
    const ComputerPlayer expert(index(), Strength::Expert);
    ComputerView view;
    view.exchangeAllowed = true;
    std::string racks[2];
    int passes = 0;
    for (int m = 0; bag.size() > 0 && passes < 4; ++m) {
        std::string& rack = racks[m % 2];
        while (rack.size() < 7 && !bag.empty()) {
            rack += bag.back();
            bag.pop_back();
        }
        view.rack = rack;
        view.bagTiles = static_cast<int>(bag.size());
        const ComputerMove move = expert.choose(view, seed);
        if (move.kind != ComputerMove::Kind::Place) {
            ++passes;
            continue;
        }
        passes = 0;
        for (const PlacedTile& t : move.tiles) {
            view.board.put(t.square, t.letter, t.blank ? 0 : letterValue(t.letter));
        }
        rack = rackAfter(rack, move.tiles);
    }
    view.rack = racks[0];
    view.unseen = racks[1];
    view.bagTiles = 0;
    view.exchangeAllowed = false;
    return view;
}

// The Champion's choice with the bag empty, sixteen positions in turn; the
// slowest single choice (processor time) is reported beside the mean.
void BM_EndGame(benchmark::State& st) {
    static std::vector<ComputerView> list;
    if (list.empty()) {
        for (unsigned seed = 1; seed <= 16; ++seed) {
            list.push_back(endGame(seed));
        }
    }
    const ComputerPlayer player(index(), Strength::Champion);
    std::size_t k = 0;
    double slowest = 0;
    for (auto _ : st) {
        const double start = threadMs();
        benchmark::DoNotOptimize(player.choose(list[k % list.size()], k));
        slowest = std::max(slowest, threadMs() - start);
        ++k;
    }
    st.counters["slowest_cpu_ms"] = slowest;
}
BENCHMARK(BM_EndGame)->Unit(benchmark::kMillisecond)->Iterations(32);

const std::vector<ComputerView>& positions(int blanks) {
    static std::vector<ComputerView> cache[3];
    std::vector<ComputerView>& list = cache[blanks];
    if (list.empty()) {
        for (unsigned seed = 1; seed <= 16; ++seed) {
            list.push_back(midGame(seed, 12, blanks));
        }
    }
    return list;
}

// One choice per iteration, the sixteen positions in turn; the slowest single
// choice (processor time) is reported beside the mean.
void BM_Choice(benchmark::State& st) {
    const auto strength = static_cast<Strength>(st.range(0));
    const int blanks = static_cast<int>(st.range(1));
    const std::vector<ComputerView>& list = positions(blanks);
    const ComputerPlayer player(index(), strength);
    std::size_t k = 0;
    double slowest = 0;
    for (auto _ : st) {
        const double start = threadMs();
        benchmark::DoNotOptimize(player.choose(list[k % list.size()], k));
        slowest = std::max(slowest, threadMs() - start);
        ++k;
    }
    st.counters["slowest_cpu_ms"] = slowest;
    st.SetLabel(std::string(strengthName(strength)) + ", " + std::to_string(blanks) + " blank(s)");
}
BENCHMARK(BM_Choice)
    ->ArgsProduct({{static_cast<long>(Strength::Beginner), static_cast<long>(Strength::Amateur),
                    static_cast<long>(Strength::Expert), static_cast<long>(Strength::Champion)},
                   {0, 1, 2}})
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
