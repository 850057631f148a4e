// The time the analysis of a whole game takes: seeded Training games played to
// their end by the best placement (about twenty moves, the blanks among them),
// then every move weighed: one search of every placement of its rack, the top
// and the best by equity from it. The goal: under 100 ms a game would let the
// window weigh it on the GUI thread; it weighs on a worker thread all the same.

#include "engine/game/Game.h"
#include "engine/players/GameAnalysis.h"
#include "engine/players/LexiconIndex.h"
#include "engine/players/MoveGenerator.h"
#include "engine/words/WordList.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <vector>

namespace {

using namespace lettrix;

const WordList& words() {
    static const WordList* w = [] {
        auto* list = new WordList;
        list->load(std::filesystem::path(LETTRIX_SOURCE_DATA_DIR) / "Odmdic.ret");
        useLeaveFileFrom({LETTRIX_SOURCE_DATA_DIR});
        return list;
    }();
    return *w;
}

const LexiconIndex& index() {
    static const LexiconIndex* i = new LexiconIndex(words());
    return *i;
}

// The turns of a Training game played by the best placement until no word is left.
std::vector<TurnRecord> playedGame(std::uint64_t seed) {
    Options options;
    SeededRandom random(seed);
    Game game(options, words(), random);
    game.start(GameMode::Training, NameBoxes{"Ilvan", "", "", "", ""});
    game.build();
    game.setUp();
    game.finishSetUp();
    game.draw();
    const MoveGenerator generator(index());
    while (game.phase() == TurnPhase::Laying) {
        const Table& table = game.table();
        const std::optional<Placement> best =
            generator.best(BoardLetters::fixedTiles(table), playableRack(table, 1),
                           GeneratorOptions{options.sevenTileBonus});
        if (!best || !game.layPlacement(best->tiles) || !game.count().accepted() ||
            !game.countMessagesShown()) {
            break;
        }
        game.answerConfirmation(Confirmation::Validate);
        if (game.draw().endOfGame) {
            break;
        }
    }
    return game.turnRecords();
}

void WholeGame(benchmark::State& state) {
    std::vector<std::vector<TurnRecord>> games;
    std::size_t moves = 0;
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        games.push_back(playedGame(seed));
        moves += games.back().size();
    }
    const std::shared_ptr<const LeaveValues> leaves = leaveValuesInUse();
    std::size_t g = 0;
    for (auto _ : state) {
        const GameAnalysis analysis = analyseGame(index(), *leaves, games[g % games.size()], {}, "");
        benchmark::DoNotOptimize(analysis.lostPoints);
        ++g;
    }
    state.counters["moves_per_game"] = static_cast<double>(moves) / static_cast<double>(games.size());
}
BENCHMARK(WholeGame)->Unit(benchmark::kMillisecond)->Iterations(16);

} // namespace

BENCHMARK_MAIN();
