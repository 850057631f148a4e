// Learns what the letters kept on the rack are worth, by self-play, and writes
// them as the leave file the computer players read (data/reliquats.txt).
//
//   LearnLeaves [--seed N] [--games G] [--generations K] [--threads T] [--out FILE]
//
// Each generation plays G seeded games between two Champion players that rank
// their moves by the values of the generation before (the first generation
// starts from the program's hand-set values). A game is played on a plain board
// and bag, from the first move until the bag is empty (the end of the game is
// searched, not valued by leaves). After every move that leaves the bag with
// enough tiles to refill the rack, the letters kept are one sample; its target
// is what the same player gains at his next turn: the points of that move plus
// the value (by the current values) of what he keeps then. A ridge regression of
// the targets on the features of the leaves (LeaveValues::addFeatures) gives the
// next generation's values. The same seed always gives the same file.

#include "engine/game/Tiles.h"
#include "engine/players/ComputerPlayer.h"
#include "engine/players/LeaveValues.h"
#include "engine/players/LexiconIndex.h"
#include "engine/words/WordList.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace lettrix;

constexpr int kFeatures = LeaveValues::kFeatureCount;

struct Sample {
    std::string leave;
    std::string nextLeave; // empty and unused when `bootstrap` is false
    double points = 0;     // the points of the next move
    bool bootstrap = false;
};

struct Turn {
    int player = 0;
    std::string leave;
    int points = 0;
    bool refilled = false; // the bag held enough tiles to fill the rack again after it
};

// One game between two players with the same values, until the bag is empty.
std::vector<Sample> selfPlay(const ComputerPlayer& player, std::uint64_t seed) {
    std::mt19937_64 random(seed);
    std::string bag;
    for (int t = 1; t <= kTileCount; ++t) {
        bag += tileFace(t);
    }
    std::shuffle(bag.begin(), bag.end(), random);
    std::string racks[2];
    auto draw = [&bag](std::string& rack) {
        while (rack.size() < static_cast<std::size_t>(kRackSize) && !bag.empty()) {
            rack += bag.back();
            bag.pop_back();
        }
    };
    draw(racks[0]);
    draw(racks[1]);
    ComputerView view;
    std::vector<Turn> turns;
    int passes = 0;
    for (int n = 0; !bag.empty() && passes < 4 && n < 200; ++n) {
        const int p = n % 2;
        view.rack = racks[p];
        view.exchangeAllowed = true;
        view.bagTiles = static_cast<int>(bag.size());
        view.unseen = bag + racks[1 - p];
        std::sort(view.unseen.begin(), view.unseen.end());
        const ComputerMove move = player.choose(view, seed + static_cast<std::uint64_t>(n));
        Turn turn;
        turn.player = p;
        switch (move.kind) {
        case ComputerMove::Kind::Place:
            for (const PlacedTile& t : move.tiles) {
                view.board.put(t.square, t.letter, t.blank ? 0 : letterValue(t.letter));
            }
            racks[p] = rackAfter(racks[p], move.tiles);
            turn.points = move.points;
            passes = 0;
            break;
        case ComputerMove::Kind::Exchange: {
            std::string given;
            for (char c : move.exchangeLetters) {
                racks[p].erase(racks[p].find(c), 1);
                given += c;
            }
            draw(racks[p]);
            // The letters given back go into the bag after the new ones are drawn.
            bag += given;
            std::shuffle(bag.begin(), bag.end(), random);
            passes = 0;
            break;
        }
        case ComputerMove::Kind::Pass:
            ++passes;
            break;
        }
        turn.leave = move.kind == ComputerMove::Kind::Exchange ? std::string() : racks[p];
        if (move.kind == ComputerMove::Kind::Exchange) {
            // What was kept: the rack without the letters just drawn is not known
            // any more, so the rack as it was less what went back.
            turn.leave = view.rack;
            for (char c : move.exchangeLetters) {
                turn.leave.erase(turn.leave.find(c), 1);
            }
        }
        turn.refilled = bag.size() >= static_cast<std::size_t>(kRackSize) - turn.leave.size();
        turns.push_back(turn);
        draw(racks[p]);
    }
    std::vector<Sample> samples;
    for (std::size_t i = 0; i + 2 < turns.size(); ++i) {
        const Turn& now = turns[i];
        const Turn& next = turns[i + 2];
        if (!now.refilled) {
            continue;
        }
        Sample s;
        s.leave = now.leave;
        s.points = next.points;
        s.bootstrap = next.refilled;
        if (s.bootstrap) {
            s.nextLeave = next.leave;
        }
        samples.push_back(std::move(s));
    }
    return samples;
}

// Solves a x = b (a symmetric positive definite, n x n) by Gaussian elimination.
std::vector<double> solve(std::vector<double> a, std::vector<double> b, int n) {
    for (int c = 0; c < n; ++c) {
        int pivot = c;
        for (int r = c + 1; r < n; ++r) {
            if (std::abs(a[static_cast<std::size_t>(r * n + c)]) >
                std::abs(a[static_cast<std::size_t>(pivot * n + c)])) {
                pivot = r;
            }
        }
        for (int k = 0; k < n; ++k) {
            std::swap(a[static_cast<std::size_t>(c * n + k)], a[static_cast<std::size_t>(pivot * n + k)]);
        }
        std::swap(b[static_cast<std::size_t>(c)], b[static_cast<std::size_t>(pivot)]);
        const double d = a[static_cast<std::size_t>(c * n + c)];
        for (int r = c + 1; r < n; ++r) {
            const double f = a[static_cast<std::size_t>(r * n + c)] / d;
            if (f == 0) {
                continue;
            }
            for (int k = c; k < n; ++k) {
                a[static_cast<std::size_t>(r * n + k)] -= f * a[static_cast<std::size_t>(c * n + k)];
            }
            b[static_cast<std::size_t>(r)] -= f * b[static_cast<std::size_t>(c)];
        }
    }
    std::vector<double> x(static_cast<std::size_t>(n));
    for (int r = n - 1; r >= 0; --r) {
        double s = b[static_cast<std::size_t>(r)];
        for (int k = r + 1; k < n; ++k) {
            s -= a[static_cast<std::size_t>(r * n + k)] * x[static_cast<std::size_t>(k)];
        }
        x[static_cast<std::size_t>(r)] = s / a[static_cast<std::size_t>(r * n + r)];
    }
    return x;
}

// The ridge regression of the targets on the leave features, with an intercept
// (the average gain of a turn, not part of a leave's value).
LeaveValues fit(const std::vector<Sample>& samples, const LeaveValues& current, double ridge, double* r2) {
    constexpr int n = kFeatures + 1;
    std::vector<double> xtx(static_cast<std::size_t>(n * n));
    std::vector<double> xty(static_cast<std::size_t>(n));
    std::vector<double> targets;
    std::vector<std::array<double, kFeatures>> rows;
    for (const Sample& s : samples) {
        std::array<double, kFeatures> f{};
        LeaveValues::addFeatures(s.leave, f);
        const double y = s.points + (s.bootstrap ? current.value(s.nextLeave) : 0.0);
        std::array<double, n> x{};
        std::copy(f.begin(), f.end(), x.begin());
        x[kFeatures] = 1.0;
        for (int i = 0; i < n; ++i) {
            if (x[static_cast<std::size_t>(i)] == 0) {
                continue;
            }
            for (int j = 0; j < n; ++j) {
                xtx[static_cast<std::size_t>(i * n + j)] +=
                    x[static_cast<std::size_t>(i)] * x[static_cast<std::size_t>(j)];
            }
            xty[static_cast<std::size_t>(i)] += x[static_cast<std::size_t>(i)] * y;
        }
        targets.push_back(y);
        rows.push_back(f);
    }
    for (int i = 0; i < kFeatures; ++i) {
        xtx[static_cast<std::size_t>(i * n + i)] += ridge;
    }
    const std::vector<double> w = solve(xtx, xty, n);
    LeaveValues values;
    for (int i = 0; i < kFeatures; ++i) {
        values.weights()[static_cast<std::size_t>(i)] = w[static_cast<std::size_t>(i)];
    }
    double mean = 0;
    for (double y : targets) {
        mean += y;
    }
    mean /= static_cast<double>(std::max<std::size_t>(1, targets.size()));
    double total = 0;
    double residual = 0;
    for (std::size_t k = 0; k < targets.size(); ++k) {
        double predicted = w[kFeatures];
        for (int i = 0; i < kFeatures; ++i) {
            predicted += rows[k][static_cast<std::size_t>(i)] * w[static_cast<std::size_t>(i)];
        }
        total += (targets[k] - mean) * (targets[k] - mean);
        residual += (targets[k] - predicted) * (targets[k] - predicted);
    }
    *r2 = total > 0 ? 1.0 - residual / total : 0.0;
    return values;
}

} // namespace

int main(int argc, char** argv) {
    std::uint64_t seed = 1;
    int games = 1000;
    int generations = 3;
    int threads = 2;
    std::filesystem::path out = std::filesystem::path(LETTRIX_SOURCE_DATA_DIR) / LeaveValues::kFileName;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        const char* value = argv[i + 1];
        if (option == "--seed") {
            seed = std::strtoull(value, nullptr, 10);
        } else if (option == "--games") {
            games = std::atoi(value);
        } else if (option == "--generations") {
            generations = std::atoi(value);
        } else if (option == "--threads") {
            threads = std::max(1, std::atoi(value));
        } else if (option == "--out") {
            out = value;
        } else {
            std::fprintf(stderr, "unknown option %s\n", option.c_str());
            return 2;
        }
    }
    if (argc % 2 == 0) {
        std::fprintf(stderr, "usage: LearnLeaves [--seed N] [--games G] [--generations K] [--threads T] "
                             "[--out FILE]\n");
        return 2;
    }
    WordList words;
    const std::filesystem::path list = std::filesystem::path(LETTRIX_SOURCE_DATA_DIR) / WordList::kFileName;
    if (!words.load(list).ok()) {
        std::fprintf(stderr, "cannot load %s\n", list.string().c_str());
        return 1;
    }
    const LexiconIndex index(words);
    auto values = std::make_shared<const LeaveValues>(LeaveValues::builtIn());
    const auto start = std::chrono::steady_clock::now();
    for (int generation = 1; generation <= generations; ++generation) {
        const ComputerPlayer player(index, Strength::Champion, values);
        std::vector<std::vector<Sample>> perGame(static_cast<std::size_t>(games));
        std::vector<std::thread> workers;
        for (int w = 0; w < threads; ++w) {
            workers.emplace_back([&, w] {
                for (int g = w; g < games; g += threads) {
                    perGame[static_cast<std::size_t>(g)] =
                        selfPlay(player, seed * 1000003u + static_cast<std::uint64_t>(generation) * 100000u +
                                             static_cast<std::uint64_t>(g));
                }
            });
        }
        for (std::thread& t : workers) {
            t.join();
        }
        std::vector<Sample> samples;
        for (std::vector<Sample>& s : perGame) {
            samples.insert(samples.end(), s.begin(), s.end());
        }
        double r2 = 0;
        const LeaveValues next = fit(samples, *values, 20.0, &r2);
        values = std::make_shared<const LeaveValues>(next);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("generation %d: %zu samples, R2 %.3f, ? %.1f, S %.1f, Q %.1f, %.0f s so far\n",
                    generation, samples.size(), r2, values->value("?"), values->value("S"),
                    values->value("Q"), seconds);
        std::fflush(stdout);
    }
    const std::vector<std::string> comments = {
        "lettrix: what the letters kept on the rack after a move are worth, in points.",
        "Learned by self-play: LearnLeaves --seed " + std::to_string(seed) + " --games " +
            std::to_string(games) + " --generations " + std::to_string(generations) +
            " (tools/leaves/LearnLeaves.cpp).",
        "A leave's value is the sum of the lines that apply to it:",
        "  letter X   each letter kept (? is a blank)",
        "  copy X     each further copy of a letter already kept",
        "  balance V C  V vowels (AEIOUY) and C consonants kept, blanks not counted",
        "  q-without-u  a Q kept without a U",
        "  pair X Y   both letters kept",
        "A line left out is worth 0; a file that does not read leaves the program's own values in use."};
    std::ofstream file(out, std::ios::binary);
    file << values->text(comments);
    if (!file) {
        std::fprintf(stderr, "cannot write %s\n", out.string().c_str());
        return 1;
    }
    std::printf("written %s\n", out.string().c_str());
    return 0;
}
