// Plays seeded Classic games between computer players through the game's own
// operations and prints, for each strength, the average points per game and
// the share of the top: the points it scored over the points of the best
// placement of the same racks.
//
//   ComputerStrength [GAMES]        GAMES seeded games per strength (200 by default)
//
// Each strength plays GAMES games against itself (both players counted), then
// the expert plays GAMES games against the beginner and GAMES against the amateur.

#include "engine/game/StandaloneGame.h"
#include "engine/players/ComputerGame.h"
#include "engine/players/ComputerPlayer.h"
#include "engine/players/LexiconIndex.h"
#include "engine/words/WordList.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using namespace lettrix;

struct Tally {
    long games = 0;  // player-games
    long points = 0; // final totals, leftover transfer included
    long scored = 0; // points of the moves played
    long top = 0;    // points of the best placement of the same racks
    long moves = 0;  // placements
    long exchanges = 0;
    long passes = 0;
    long wins = 0;
    long blocked = 0;   // games stopped with no one able to play
    double seconds = 0; // time spent choosing
    long choices = 0;
    double worstMs = 0;
};

void add(Tally& tally, const ComputerGameResult& result, int player, int total, int otherTotal,
         bool countGame = true) {
    ++tally.games;
    tally.points += total;
    tally.wins += total > otherTotal;
    tally.blocked += result.blocked && countGame;
    for (const ComputerGameTurn& turn : result.turns) {
        if (turn.player != player) {
            continue;
        }
        tally.top += turn.move.topPoints;
        switch (turn.move.kind) {
        case ComputerMove::Kind::Place:
            ++tally.moves;
            tally.scored += turn.credited;
            break;
        case ComputerMove::Kind::Exchange:
            ++tally.exchanges;
            break;
        case ComputerMove::Kind::Pass:
            ++tally.passes;
            break;
        }
    }
}

void print(const char* label, const Tally& t) {
    const double games = static_cast<double>(t.games);
    std::printf("%-22s %6ld %10.1f %9.1f %%  %8.1f %8.2f %8.2f %6ld %6.1f %%\n", label, t.games,
                static_cast<double>(t.points) / games,
                100.0 * static_cast<double>(t.scored) / static_cast<double>(t.top),
                static_cast<double>(t.moves) / games, static_cast<double>(t.exchanges) / games,
                static_cast<double>(t.passes) / games, t.blocked,
                100.0 * static_cast<double>(t.wins) / games);
}

} // namespace

int main(int argc, char** argv) {
    const int games = argc > 1 ? std::atoi(argv[1]) : 200;
    StandaloneGame state;
    const std::filesystem::path list = std::filesystem::path(LETTRIX_SOURCE_DATA_DIR) / "Odmdic.ret";
    if (!state.words.load(list).ok()) {
        std::fprintf(stderr, "cannot load %s\n", list.string().c_str());
        return 1;
    }
    const LexiconIndex index(state.words);
    const Strength strengths[] = {Strength::Beginner, Strength::Amateur, Strength::Expert};
    std::printf("%-22s %6s %10s %11s  %8s %8s %8s %6s %8s\n", "", "games", "points", "top share", "moves",
                "exch.", "passes", "stuck", "wins");
    for (Strength s : strengths) {
        const ComputerPlayer player(index, s);
        Tally tally;
        const auto start = std::chrono::steady_clock::now();
        for (int g = 0; g < games; ++g) {
            const ComputerGameResult r =
                playComputerGame(state.options, state.words, player, player, "OrdiUn", "OrdiDeux",
                                 1000 + static_cast<std::uint64_t>(g));
            const Table& table = r.table;
            add(tally, r, 1, table.scores.total1, table.scores.total2);
            add(tally, r, 2, table.scores.total2, table.scores.total1, false);
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const std::string label = std::string(strengthName(s)) + " v. itself";
        print(label.c_str(), tally);
        std::printf("%-22s %.1f s for the games, choices included\n", "", seconds);
    }
    for (Strength weaker : {Strength::Beginner, Strength::Amateur}) {
        const ComputerPlayer expert(index, Strength::Expert);
        const ComputerPlayer other(index, weaker);
        Tally e;
        Tally w;
        for (int g = 0; g < games; ++g) {
            const bool expertFirst = g % 2 == 0;
            const ComputerGameResult r = playComputerGame(
                state.options, state.words, expertFirst ? expert : other, expertFirst ? other : expert,
                "OrdiUn", "OrdiDeux", 5000 + static_cast<std::uint64_t>(g));
            const int t1 = r.table.scores.total1;
            const int t2 = r.table.scores.total2;
            add(e, r, expertFirst ? 1 : 2, expertFirst ? t1 : t2, expertFirst ? t2 : t1);
            add(w, r, expertFirst ? 2 : 1, expertFirst ? t2 : t1, expertFirst ? t1 : t2);
        }
        print("Expert v. ", e);
        const std::string label = std::string("  v. ") + strengthName(weaker);
        print(label.c_str(), w);
    }
    return 0;
}
