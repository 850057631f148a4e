#include "engine/players/ComputerPlayer.h"

#include "engine/game/Exchange.h"
#include "engine/game/MoveCount.h"
#include "engine/game/Places.h"
#include "engine/game/Placing.h"
#include "engine/game/Tiles.h"
#include "engine/players/EndGame.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <map>
#include <random>

namespace lettrix {
namespace {

bool isVowel(char c) {
    return c == 'A' || c == 'E' || c == 'I' || c == 'O' || c == 'U' || c == 'Y';
}

// What one letter kept on the rack is worth by itself, A..Z: the letters that
// make many French words are worth keeping, the awkward ones are not.
constexpr std::array<double, 26> kKeepValue = {
    1.0,  // A
    -1.0, // B
    0.0,  // C
    0.0,  // D
    2.5,  // E
    -1.5, // F
    -1.5, // G
    -1.5, // H
    0.5,  // I
    -2.0, // J
    -5.0, // K
    1.0,  // L
    0.0,  // M
    1.0,  // N
    -0.5, // O
    -0.5, // P
    -6.0, // Q
    1.5,  // R
    7.0,  // S
    1.0,  // T
    -1.0, // U
    -3.0, // V
    -6.0, // W
    0.5,  // X
    -2.0, // Y
    0.0,  // Z
};

// Letters a beginner does not think of: the dear ones.
bool isRare(char c) {
    return letterValue(c) >= 4;
}

// The random draws of one choice, from its seed.
class Chance {
public:
    explicit Chance(std::uint64_t seed) : m_engine(seed) {}
    double uniform(double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(m_engine);
    }

private:
    std::mt19937_64 m_engine;
};

// The letters of the rack that are given back: every subset kept is weighed by
// its leave, and the best one kept; at least one tile goes back.
std::string lettersToExchange(std::string_view rack) {
    const int n = static_cast<int>(rack.size());
    double bestValue = -1e9;
    unsigned bestKept = 0;
    for (unsigned kept = 0; kept < (1u << n) - 1; ++kept) {
        std::string letters;
        for (int i = 0; i < n; ++i) {
            if ((kept & (1u << i)) != 0) {
                letters += rack[static_cast<std::size_t>(i)];
            }
        }
        const double value = leaveValue(letters);
        // The fuller leave wins a tie: fewer tiles go back for the same promise.
        if (value > bestValue + 1e-9 ||
            (std::abs(value - bestValue) < 1e-9 && std::popcount(kept) > std::popcount(bestKept))) {
            bestValue = value;
            bestKept = kept;
        }
    }
    std::string given;
    for (int i = 0; i < n; ++i) {
        if ((bestKept & (1u << i)) == 0) {
            given += rack[static_cast<std::size_t>(i)];
        }
    }
    return given;
}

// What remains on the rack after a placement, valued for the moves to come; once
// the bag is empty only the points left in hand matter (the other player wins
// them when he finishes first).
double leaveAfter(const ComputerView& view, const Placement& p) {
    const std::string left = rackAfter(view.rack, p.tiles);
    if (view.bagTiles == 0) {
        double points = 0;
        for (char c : left) {
            points += letterValue(c);
        }
        return -2.0 * points;
    }
    return leaveValue(left);
}

ComputerMove placeMove(const Placement& p, int top) {
    ComputerMove move;
    move.kind = ComputerMove::Kind::Place;
    move.tiles = p.tiles;
    move.word = p.word;
    move.points = p.points;
    move.topPoints = top;
    return move;
}

// Expert: the best score; between scores within a couple of points of it, the
// one that keeps the better rack.
const Placement& expertChoice(const ComputerView& view, const std::vector<Placement>& best) {
    const int top = best.front().points;
    const int tolerance = std::max(2, top / 25);
    const Placement* chosen = &best.front();
    double chosenLeave = leaveAfter(view, *chosen);
    for (const Placement& p : best) {
        if (p.points < top - tolerance) {
            break;
        }
        const double leave = leaveAfter(view, p);
        if (leave > chosenLeave + 1e-9) {
            chosen = &p;
            chosenLeave = leave;
        }
    }
    return *chosen;
}

// Amateur and beginner: a score aimed at a share of the top, drawn afresh each
// turn; the placement nearest to it, with the beginner's taste for short words
// of common letters and without blanks.
const Placement& aimedChoice(const ComputerView& view, const std::vector<Placement>& all, Strength strength,
                             Chance& chance) {
    const int top = all.front().points;
    const bool beginner = strength == Strength::Beginner;
    const double share = beginner ? chance.uniform(0.36, 0.72) : chance.uniform(0.58, 0.88);
    const double target = share * top;
    const Placement* chosen = &all.front();
    double chosenCost = 1e18;
    for (const Placement& p : all) {
        double cost = std::abs(p.points - target);
        if (beginner) {
            int rare = 0;
            int blanks = 0;
            for (const PlacedTile& t : p.tiles) {
                rare += isRare(t.letter) && !t.blank;
                blanks += t.blank;
            }
            // A beginner sees short words first and hardly ever lays his whole rack.
            const int length = static_cast<int>(p.word.size());
            cost += 4.0 * std::max(0, length - 4) + 2.0 * rare + 8.0 * blanks +
                    (p.tiles.size() >= 6 ? 40.0 : 0.0);
        } else {
            cost -= 0.25 * leaveAfter(view, p);
        }
        cost += chance.uniform(0.0, 0.5);
        if (cost < chosenCost) {
            chosenCost = cost;
            chosen = &p;
        }
    }
    return *chosen;
}

// The best placement scores so little that new letters promise more.
bool poorPlacement(const ComputerView& view, const Placement& best, const std::string& given,
                   Strength strength) {
    switch (strength) {
    case Strength::Beginner:
        return best.points < 6;
    case Strength::Amateur:
        return best.points < 9;
    case Strength::Champion:
    case Strength::Expert: {
        const std::string kept = rackAfter(view.rack, {});
        std::string keptAfterExchange = kept;
        for (char c : given) {
            keptAfterExchange.erase(keptAfterExchange.find(c), 1);
        }
        return best.points < 14 && best.points + leaveAfter(view, best) < leaveValue(keptAfterExchange) + 8.0;
    }
    }
    return false;
}

} // namespace

double leaveValue(std::string_view letters) {
    std::array<int, 27> counts{};
    int vowels = 0;
    int consonants = 0;
    double value = 0;
    for (char c : letters) {
        if (c == '?') {
            ++counts[26];
            value += 25.0;
            continue;
        }
        if (c < 'A' || c > 'Z') {
            continue;
        }
        const auto k = static_cast<std::size_t>(c - 'A');
        value += counts[k] == 0 ? kKeepValue[k] : (isVowel(c) ? -4.0 : -3.0);
        if (c == 'S' && counts[k] == 1) {
            value += 3.0; // a second S is still useful, less so
        }
        ++counts[k];
        (isVowel(c) ? vowels : consonants) += 1;
    }
    if (counts['Q' - 'A'] != 0 && counts['U' - 'A'] == 0) {
        value -= 4.0;
    }
    value -= 2.5 * std::max(0, std::abs(vowels - consonants) - 1);
    return value;
}

std::string rackAfter(std::string_view rack, const std::vector<PlacedTile>& tiles) {
    std::string left(rack);
    for (const PlacedTile& t : tiles) {
        const std::size_t at = left.find(t.blank ? '?' : t.letter);
        if (at != std::string::npos) {
            left.erase(at, 1);
        }
    }
    return left;
}

// Champion: every placement and the best exchange ranked by their equity, the
// points now plus the value of the letters kept; once the bag is empty the rest
// of the game is searched, both racks being known.
ComputerMove ComputerPlayer::championChoice(const ComputerView& view) const {
    const MoveGenerator generator(*m_index);
    const GeneratorOptions options{view.sevenTileBonus};
    if (view.bagTiles == 0 && !view.unseen.empty() && !view.rack.empty()) {
        EndGamePosition position;
        position.board = view.board;
        position.rack = view.rack;
        position.otherRack = view.unseen;
        position.sevenTileBonus = view.sevenTileBonus;
        const EndGameChoice end = searchEndGame(generator, position);
        if (!end.placement) {
            return ComputerMove{}; // a pass
        }
        const std::optional<Placement> top = generator.best(view.board, view.rack, options);
        return placeMove(*end.placement, top ? top->points : 0);
    }
    const EquityChoice best = bestByEquity(generator, *m_leaves, view);
    const int top = best.top ? best.top->points : 0;
    if (best.exchange) {
        ComputerMove move;
        move.kind = ComputerMove::Kind::Exchange;
        move.exchangeLetters = *best.exchange;
        move.topPoints = top;
        return move;
    }
    if (!best.placement) {
        return ComputerMove{}; // a pass
    }
    return placeMove(*best.placement, top);
}

EquityChoice bestByEquity(const MoveGenerator& generator, const LeaveValues& leaves,
                          const ComputerView& view) {
    const GeneratorOptions options{view.sevenTileBonus};
    const std::vector<Placement> placements = generator.all(view.board, view.rack, options);
    // Many placements leave the same letters: each leave is valued once.
    std::map<std::string, double> valued;
    auto leaveOf = [&](std::string left) {
        std::sort(left.begin(), left.end());
        auto [it, added] = valued.try_emplace(left, 0.0);
        if (added) {
            it->second = leaves.value(left);
        }
        return it->second;
    };
    // With few tiles left in the bag the letters kept count less: the end is near.
    const double weight = view.bagTiles >= kRackSize ? 1.0 : 0.5;
    const Placement* chosen = nullptr;
    double chosenEquity = -1e18;
    for (const Placement& p : placements) {
        if (p.points == 0 && !placements.empty() && placements.front().points > 0) {
            continue;
        }
        const double equity = p.points + weight * leaveOf(rackAfter(view.rack, p.tiles));
        if (equity > chosenEquity + 1e-9) {
            chosenEquity = equity;
            chosen = &p;
        }
    }
    EquityChoice choice;
    if (!placements.empty()) {
        choice.top = placements.front();
    }
    const bool canExchange = view.exchangeAllowed && !view.rack.empty() && view.bagTiles >= kRackSize;
    if (canExchange) {
        // The best letters to keep by the same values; at least one tile goes back.
        const int n = static_cast<int>(view.rack.size());
        double bestKeep = -1e18;
        std::string given;
        for (unsigned kept = 0; kept < (1u << n) - 1; ++kept) {
            std::string letters;
            std::string back;
            for (int i = 0; i < n; ++i) {
                ((kept & (1u << i)) != 0 ? letters : back) += view.rack[static_cast<std::size_t>(i)];
            }
            const double value = leaveOf(letters);
            if (value > bestKeep + 1e-9) {
                bestKeep = value;
                given = back;
            }
        }
        if (chosen == nullptr || chosen->points == 0 || bestKeep > chosenEquity) {
            choice.exchange = given;
            choice.equity = bestKeep;
            return choice;
        }
    }
    if (chosen != nullptr) {
        choice.placement = *chosen;
        choice.equity = chosenEquity;
    }
    return choice;
}

ComputerMove ComputerPlayer::choose(const ComputerView& view, std::uint64_t seed) const {
    if (m_strength == Strength::Champion) {
        return championChoice(view);
    }
    Chance chance(seed);
    const MoveGenerator generator(*m_index);
    const GeneratorOptions options{view.sevenTileBonus};
    // The expert needs only the placements near the top; the others aim lower.
    const std::vector<Placement> placements = m_strength == Strength::Expert
                                                  ? generator.top(view.board, view.rack, 40, options)
                                                  : generator.all(view.board, view.rack, options);
    const bool canExchange = view.exchangeAllowed && !view.rack.empty() && view.bagTiles >= kRackSize;
    if (placements.empty() || placements.front().points == 0) {
        ComputerMove move;
        if (canExchange) {
            move.kind = ComputerMove::Kind::Exchange;
            move.exchangeLetters = lettersToExchange(view.rack);
            return move;
        }
        if (!placements.empty()) {
            return placeMove(placements.front(), 0);
        }
        return move; // a pass
    }
    const Placement& best = placements.front();
    if (canExchange) {
        const std::string given = lettersToExchange(view.rack);
        if (poorPlacement(view, best, given, m_strength)) {
            ComputerMove move;
            move.kind = ComputerMove::Kind::Exchange;
            move.exchangeLetters = given;
            move.topPoints = best.points;
            return move;
        }
    }
    if (m_strength == Strength::Expert) {
        return placeMove(expertChoice(view, placements), best.points);
    }
    return placeMove(aimedChoice(view, placements, m_strength, chance), best.points);
}

ComputerMove highestScoreMove(const LexiconIndex& index, const ComputerView& view) {
    const std::optional<Placement> best =
        MoveGenerator(index).best(view.board, view.rack, GeneratorOptions{view.sevenTileBonus});
    if (best) {
        return placeMove(*best, best->points);
    }
    ComputerMove move;
    if (view.exchangeAllowed && !view.rack.empty() && view.bagTiles >= kRackSize) {
        move.kind = ComputerMove::Kind::Exchange;
        move.exchangeLetters = view.rack;
    }
    return move;
}

} // namespace lettrix
