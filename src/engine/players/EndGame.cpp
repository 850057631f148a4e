/*
 * Searches the end of a game, with both racks known, by iterative deepening over a negamax with
 * alpha-beta bounds. searchEndGame first picks the root placements. It then runs Search::negamax
 * below each one for depth 2, 3 and so on, up to the tiles left plus two, searching the last
 * depth's best placement first. Search caches one move list per board and rack, and throws
 * OutOfBudget once its list count or clock is spent; this ends the deepening and keeps the answer
 * of the last finished depth. Margins are always from the mover's side: a child's margin is
 * negated and the placement's points are added. m_cut records whether any horizon or trimmed list
 * was met, and the answer is exact only when none was.
 */
#include "engine/players/EndGame.h"

#include "engine/game/Tiles.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <unordered_map>
#include <vector>

namespace lettrix {
namespace {

// Sums letterValue over every character, '?' included as letterValue rates it; used for the final
// transfer and for the estimate at the horizon.
int rackPoints(const std::string& rack) {
    int points = 0;
    for (char c : rack) {
        points += letterValue(c);
    }
    return points;
}

// Takes out one rack character per laid tile, '?' for a blank, else its letter, first match only:
// 'AAB' less one A gives 'AB'. A tile with no match is skipped.
std::string without(const std::string& rack, const Placement& p) {
    std::string left = rack;
    for (const PlacedTile& t : p.tiles) {
        const std::size_t at = left.find(t.blank ? '?' : t.letter);
        if (at != std::string::npos) {
            left.erase(at, 1);
        }
    }
    return left;
}

// A copy of the board with the tiles laid; a blank is put with a value of 0, a letter with its
// letterValue.
BoardLetters with(const BoardLetters& board, const Placement& p) {
    BoardLetters next = board;
    for (const PlacedTile& t : p.tiles) {
        next.put(t.square, t.letter, t.blank ? 0 : letterValue(t.letter));
    }
    return next;
}

// Thrown from moves() to unwind the whole search once the budget is spent; searchEndGame catches
// it once per depth.
struct OutOfBudget {};

// The state of one searchEndGame call: the move-list cache, the count of lists made, the clock
// start and the two flags the caller sets and reads.
class Search {
public:
    Search(const MoveGenerator& generator, const EndGameLimits& limits, int sevenTileBonus)
        : m_generator(generator), m_limits(limits), m_options{sevenTileBonus},
          m_start(std::chrono::steady_clock::now()) {}

    // truncated is true when at least one generated placement was left out, which makes any margin
    // built on this list inexact.
    struct MoveList {
        std::vector<Placement> placements;
        bool truncated = false;
    };

    // The placements looked at for a rack, best first, computed once for each
    // board and rack: every one when few tiles remain, else the best few and
    // every placement that empties the rack.
    const MoveList& moves(const BoardLetters& board, const std::string& rack, std::size_t tilesLeft) {
        // Sorting makes the key ignore tile order: racks 'EAT' and 'TEA' on the same board share
        // one list.
        std::string sorted = rack;
        std::sort(sorted.begin(), sorted.end());
        std::string key(board.letters.begin(), board.letters.end());
        key += sorted;
        // A cached list is returned even once the budget is spent; only a new list costs budget.
        if (auto it = m_cache.find(key); it != m_cache.end()) {
            return it->second;
        }
        // m_mayStop is false during depth 2, so that depth always finishes; later depths throw
        // here, before the generator runs, once moveLists lists are made or the clock passes the
        // limit.
        if (m_mayStop && (m_lists >= m_limits.moveLists || elapsedMs() > m_limits.milliseconds)) {
            throw OutOfBudget{};
        }
        ++m_lists;
        MoveList list;
        // tilesLeft counts both racks: with exactTiles 6, racks of 3 and 3 keep every placement,
        // while racks of 4 and 3 keep the first `width` and every placement using the whole rack.
        const bool everything = static_cast<int>(tilesLeft) <= m_limits.exactTiles;
        for (Placement& p : m_generator.all(board, rack, m_options)) {
            if (everything || static_cast<int>(list.placements.size()) < m_limits.width ||
                p.tiles.size() == rack.size()) {
                list.placements.push_back(std::move(p));
            } else {
                list.truncated = true;
            }
        }
        // The returned reference stays valid while deeper calls insert into the cache, because
        // unordered_map does not move its elements on rehash; negamax loops over it while
        // recursing.
        return m_cache.emplace(std::move(key), std::move(list)).first->second;
    }

    // The best margin of the player to move over the other from here to the end.
    int negamax(const BoardLetters& board, const std::string& mine, const std::string& theirs, int passes,
                int depth, int alpha, int beta) {
        if (depth == 0) {
            // Reaching the horizon means the game was not played out, so the result is not exact.
            m_cut = true;
            // Whoever is left holding letters is likely to lose them.
            return rackPoints(theirs) - rackPoints(mine);
        }
        // Both racks together are the tiles left, which decides whether this list is trimmed.
        const MoveList& list = moves(board, mine, mine.size() + theirs.size());
        m_cut = m_cut || list.truncated;
        // With no placement the mover passes: a second pass in a row ends the game with margin 0;
        // otherwise the other side moves with the pass counted and the window negated and swapped.
        if (list.placements.empty()) {
            if (passes >= 1) {
                return 0; // neither can play: the game stops as it is
            }
            return -negamax(board, theirs, mine, passes + 1, depth - 1, -beta, -alpha);
        }
        // Half of INT_MIN, like the outer bounds, so that negating a result or a bound never
        // overflows.
        int best = std::numeric_limits<int>::min() / 2;
        for (const Placement& p : list.placements) {
            int value = 0;
            // Emptying the rack ends the game: the mover gains the other rack's value and the
            // other loses it, so the margin counts it twice; 12 points against a rack worth 5 give
            // 22.
            if (p.tiles.size() == mine.size()) {
                value = p.points + 2 * rackPoints(theirs);
            } else {
                // The child's margin is from the other side, so value = points − child: value >
                // alpha means child < points − alpha, and value < beta means child > points −
                // beta, hence the shifted window. Passes restart at 0 after a placement.
                value = p.points - negamax(with(board, p), theirs, without(mine, p), 0, depth - 1,
                                           p.points - beta, p.points - alpha);
            }
            // best may fall outside the window; once alpha reaches beta the remaining placements
            // cannot change the parent's choice, so the loop stops.
            best = std::max(best, value);
            alpha = std::max(alpha, value);
            if (alpha >= beta) {
                break;
            }
        }
        return best;
    }

    // Measured from the Search's construction, so the limit covers all depths of one call
    // together.
    double elapsedMs() const {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - m_start).count();
    }

    const MoveGenerator& m_generator;
    EndGameLimits m_limits;
    GeneratorOptions m_options;
    std::chrono::steady_clock::time_point m_start;
    std::unordered_map<std::string, MoveList> m_cache;
    // Counts lists across every depth; it is never reset.
    int m_lists = 0;
    // Reset by searchEndGame at each depth, then read to set exact.
    bool m_cut = false;
    bool m_mayStop = false;
};

} // namespace

EndGameChoice searchEndGame(const MoveGenerator& generator, const EndGamePosition& position,
                            const EndGameLimits& limits) {
    Search search(generator, limits, position.sevenTileBonus);
    EndGameChoice choice;
    // The root list is generated apart from the Search, untrimmed and uncached, and lives through
    // the whole call because roots point into it.
    const std::vector<Placement> all =
        generator.all(position.board, position.rack, GeneratorOptions{position.sevenTileBonus});
    const std::size_t tilesLeft = position.rack.size() + position.otherRack.size();
    // Racks of 4 and 3 tiles give depths 2 to 9.
    const int maxDepth = static_cast<int>(tilesLeft) + 2;
    // A pass leaves placement empty; the same deepening runs below the other side's reply.
    if (all.empty()) {
        // Nothing to lay: a pass; the margin is what the other player then makes.
        for (int depth = 2; depth <= maxDepth; ++depth) {
            search.m_mayStop = depth > 2;
            search.m_cut = false;
            try {
                // The mover's pass is counted, so if the other cannot lay anything either, the
                // margin is 0.
                choice.margin =
                    -search.negamax(position.board, position.otherRack, position.rack, 1, depth - 1,
                                    std::numeric_limits<int>::min() / 2, std::numeric_limits<int>::max() / 2);
            } catch (const OutOfBudget&) {
                // A depth cut short is dropped: the margin and depth of the last finished depth
                // stand.
                break;
            }
            choice.depth = depth;
            choice.exact = !search.m_cut;
            if (choice.exact) {
                break;
            }
        }
        return choice;
    }
    // The root's placements: the best scores, and the best once the letters kept
    // are counted against them.
    std::vector<const Placement*> roots;
    {
        std::vector<const Placement*> byKept;
        for (const Placement& p : all) {
            byKept.push_back(&p);
        }
        // Ranks by points less twice the kept letters' value, as if the leave were lost at the
        // end: 10 points keeping 4 ranks at 2, below 6 points keeping nothing. The sort is stable,
        // so ties keep generator order.
        std::stable_sort(byKept.begin(), byKept.end(), [&](const Placement* a, const Placement* b) {
            return a->points - 2 * rackPoints(without(position.rack, *a)) >
                   b->points - 2 * rackPoints(without(position.rack, *b));
        });
        const bool everything = static_cast<int>(tilesLeft) <= limits.exactTiles;
        // As in moves(): every placement, or the first widthAtRoot in generator order plus every
        // placement that empties the rack.
        for (const Placement& p : all) {
            if (everything || static_cast<int>(roots.size()) < limits.widthAtRoot ||
                p.tiles.size() == position.rack.size()) {
                roots.push_back(&p);
            }
        }
        // When the list was trimmed, the best widthAtRoot by the ranking above are added as well,
        // each at most once.
        if (roots.size() < all.size()) {
            for (int k = 0; k < limits.widthAtRoot && k < static_cast<int>(byKept.size()); ++k) {
                if (std::find(roots.begin(), roots.end(), byKept[static_cast<std::size_t>(k)]) ==
                    roots.end()) {
                    roots.push_back(byKept[static_cast<std::size_t>(k)]);
                }
            }
        }
    }
    // A trimmed root makes every depth inexact, so m_cut starts true at each depth.
    const bool rootTruncated = roots.size() < all.size();
    const Placement* best = roots.front();
    for (int depth = 2; depth <= maxDepth; ++depth) {
        search.m_mayStop = depth > 2;
        search.m_cut = rootTruncated;
        // The best placement of the last depth is searched first.
        std::vector<const Placement*> order = roots;
        // Searching the previous best first gives a high margin early, so that later placements
        // are cut sooner by the narrower window; stable_partition keeps the rest in order.
        std::stable_partition(order.begin(), order.end(), [&](const Placement* p) { return p == best; });
        const Placement* iterationBest = nullptr;
        int iterationMargin = std::numeric_limits<int>::min();
        try {
            for (const Placement* p : order) {
                int value = 0;
                if (p->tiles.size() == position.rack.size()) {
                    value = p->points + 2 * rackPoints(position.otherRack);
                } else {
                    // The window is fully open until a first placement is scored.
                    const int alpha = iterationMargin == std::numeric_limits<int>::min()
                                          ? std::numeric_limits<int>::min() / 2
                                          : iterationMargin;
                    // Only an upper bound is passed to the other side, points − alpha. A placement
                    // that cannot beat the current best is cut and comes back no better than it,
                    // and the strict > below rejects it, so ties keep the earlier placement.
                    value =
                        p->points - search.negamax(with(position.board, *p), position.otherRack,
                                                   without(position.rack, *p), 0, depth - 1,
                                                   std::numeric_limits<int>::min() / 2, p->points - alpha);
                }
                if (value > iterationMargin) {
                    iterationMargin = value;
                    iterationBest = p;
                }
            }
        } catch (const OutOfBudget&) {
            // A depth cut short is dropped; best and the margin from the previous depth stay.
            break;
        }
        best = iterationBest;
        choice.margin = iterationMargin;
        choice.depth = depth;
        choice.exact = !search.m_cut;
        if (choice.exact) {
            break;
        }
    }
    // Copied out, since `all` is destroyed on return.
    choice.placement = *best;
    return choice;
}

} // namespace lettrix
