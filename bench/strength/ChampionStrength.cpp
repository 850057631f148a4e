// Plays seeded Classic games through the game's own operations between a
// strength and another player, in both seatings, and prints the mean margin a
// game with its standard error, the share of games won, and the processor time
// of the strength's choices (99th percentile and slowest, bag holding letters
// and bag empty).
//
//   ChampionStrength [--games N] [--first SEED] [--threads T] [--pairing P]...
//
// N seeds per pairing (500 by default), each played twice with the seats
// swapped: 2 N games. The pairings (all by default):
//   beginner-greedy amateur-greedy expert-greedy champion-greedy champion-expert
// where "greedy" always takes the highest score and thinks of nothing else.

#include "engine/game/StandaloneGame.h"
#include "engine/players/ComputerGame.h"
#include "engine/players/ComputerPlayer.h"
#include "engine/players/LexiconIndex.h"
#include "engine/words/WordList.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace lettrix;

// Reads the processor time used by the calling thread only, so games played on other threads do
// not inflate the timing of a choice; seconds are scaled by 1e3 and nanoseconds divided by 1e6 to
// give milliseconds.
double threadMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// When againstGreedy is set, the opponent always takes highestScoreMove and other is ignored,
// which is why the greedy rows below simply repeat the strength there.
struct Pairing {
    const char* name;
    Strength strength;
    bool againstGreedy;
    Strength other;
};

struct GameOutcome {
    int margin = 0; // the strength's total less the other's
    // Timings of the measured strength's choices, split by whether the bag still held tiles when
    // it chose.
    std::vector<double> midMs;
    std::vector<double> endMs;
};

// Nearest-rank percentile on a sorted copy, 0 for no samples: with 250 timings and p = 0.99,
// ceil(247.5) = 248 gives index 247, and p = 1.0 always gives the slowest.
double percentile(std::vector<double> v, double p) {
    if (v.empty()) {
        return 0;
    }
    std::sort(v.begin(), v.end());
    const auto k = static_cast<std::size_t>(std::ceil(p * static_cast<double>(v.size()))) - 1;
    return v[std::min(k, v.size() - 1)];
}

// Only the measured strength goes through the timed chooser; swapping which chooser takes the
// first seat changes seating, and the totals are then read from the matching seat.
GameOutcome playOne(StandaloneGame& state, const LexiconIndex& index, const Pairing& pairing,
                    std::uint64_t seed, bool strengthFirst) {
    GameOutcome outcome;
    const ComputerPlayer player(index, pairing.strength);
    const ComputerPlayer other(index, pairing.other);
    // Captures outcome by reference, so each timing lands in this game's own outcome.
    const ComputerChooser timed = [&](const ComputerView& view, std::uint64_t s) {
        const double start = threadMs();
        ComputerMove move = player.choose(view, s);
        (view.bagTiles > 0 ? outcome.midMs : outcome.endMs).push_back(threadMs() - start);
        return move;
    };
    const ComputerChooser opponent = [&](const ComputerView& view, std::uint64_t s) {
        return pairing.againstGreedy ? highestScoreMove(index, view) : other.choose(view, s);
    };
    const ComputerGameResult result =
        playComputerGame(state.options, state.words, strengthFirst ? timed : opponent,
                         strengthFirst ? opponent : timed, "OrdiUn", "OrdiDeux", seed);
    const Table& table = result.table;
    const int mine = strengthFirst ? table.scores.total1 : table.scores.total2;
    const int theirs = strengthFirst ? table.scores.total2 : table.scores.total1;
    outcome.margin = mine - theirs;
    return outcome;
}

} // namespace

int main(int argc, char** argv) {
    int seeds = 500;
    std::uint64_t first = 100000;
    int threads = 1;
    std::vector<std::string> chosen;
    // Options come in name and value pairs; a trailing name with no value is ignored.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--games") {
            seeds = std::atoi(argv[i + 1]);
        } else if (option == "--first") {
            first = std::strtoull(argv[i + 1], nullptr, 10);
        } else if (option == "--threads") {
            // At least one worker thread, whatever the value given.
            threads = std::max(1, std::atoi(argv[i + 1]));
        } else if (option == "--pairing") {
            // May be repeated; each name must equal a pairing name exactly to be selected.
            chosen.emplace_back(argv[i + 1]);
        } else {
            std::fprintf(stderr, "unknown option %s\n", option.c_str());
            return 2;
        }
    }
    WordList words;
    const std::filesystem::path list = std::filesystem::path(LETTRIX_SOURCE_DATA_DIR) / WordList::kFileName;
    if (!words.load(list).ok()) {
        std::fprintf(stderr, "cannot load %s\n", list.string().c_str());
        return 1;
    }
    const std::filesystem::path leaves = useLeaveFileFrom({LETTRIX_SOURCE_DATA_DIR});
    std::printf("leave values: %s\n", leaves.empty() ? "the program's own" : leaves.string().c_str());
    // Built once and shared by every worker through a const reference.
    const LexiconIndex index(words);
    const Pairing pairings[] = {
        {"beginner-greedy", Strength::Beginner, true, Strength::Beginner},
        {"amateur-greedy", Strength::Amateur, true, Strength::Amateur},
        {"expert-greedy", Strength::Expert, true, Strength::Expert},
        {"champion-greedy", Strength::Champion, true, Strength::Champion},
        {"champion-expert", Strength::Champion, false, Strength::Expert},
    };
    std::printf("%-16s %6s %16s %14s %12s %12s %12s %12s\n", "pairing", "games", "margin", "wins",
                "p99 mid ms", "max mid ms", "p99 end ms", "max end ms");
    for (const Pairing& pairing : pairings) {
        if (!chosen.empty() && std::find(chosen.begin(), chosen.end(), pairing.name) == chosen.end()) {
            continue;
        }
        const int games = 2 * seeds;
        std::vector<GameOutcome> outcomes(static_cast<std::size_t>(games));
        // Workers take game numbers from this counter until none remain, so each slot of outcomes
        // is written by one thread only and needs no lock.
        std::atomic<int> next{0};
        std::vector<std::thread> workers;
        for (int w = 0; w < threads; ++w) {
            workers.emplace_back([&] {
                // Each worker keeps its own game state and its own copy of the words, since
                // playOne takes the state by non-const reference.
                StandaloneGame state;
                state.words = words;
                // Games 2k and 2k+1 share seed first + k: with g = 6 and 7, seed first + 3 is
                // played with the strength first, then second.
                for (int g = next++; g < games; g = next++) {
                    outcomes[static_cast<std::size_t>(g)] =
                        playOne(state, index, pairing, first + static_cast<std::uint64_t>(g / 2), g % 2 == 0);
                }
            });
        }
        for (std::thread& t : workers) {
            t.join();
        }
        double sum = 0;
        double wins = 0;
        std::vector<double> mid;
        std::vector<double> end;
        for (const GameOutcome& o : outcomes) {
            sum += o.margin;
            // A drawn game counts as half a win.
            wins += o.margin > 0 ? 1.0 : o.margin == 0 ? 0.5 : 0.0;
            mid.insert(mid.end(), o.midMs.begin(), o.midMs.end());
            end.insert(end.end(), o.endMs.begin(), o.endMs.end());
        }
        const double n = games;
        const double mean = sum / n;
        double squares = 0;
        for (const GameOutcome& o : outcomes) {
            squares += (o.margin - mean) * (o.margin - mean);
        }
        // Standard error of the mean margin: the sample variance, divided by n − 1, is divided
        // again by n before the square root.
        const double se = std::sqrt(squares / (n - 1) / n);
        const double share = wins / n;
        // Binomial standard error of the win share, draws counted as halves.
        const double shareSe = std::sqrt(share * (1 - share) / n);
        char marginText[40];
        char winText[40];
        std::snprintf(marginText, sizeof marginText, "%+.1f ± %.1f", mean, se);
        std::snprintf(winText, sizeof winText, "%.1f ± %.1f %%", 100 * share, 100 * shareSe);
        std::printf("%-16s %6d %16s %14s %12.1f %12.1f %12.1f %12.1f\n", pairing.name, games, marginText,
                    winText, percentile(mid, 0.99), percentile(mid, 1.0), percentile(end, 0.99),
                    percentile(end, 1.0));
        // Each row appears as soon as its pairing finishes, even when output is piped.
        std::fflush(stdout);
    }
    return 0;
}
