/*
 * Copies what the computer may know of a game into a ComputerView, and words the computer's move
 * for the info line. The view is built from the tiles alone. The bag flags give the bag size, and
 * the unseen letters are found by subtracting the board and the rack from the full set.
 */
#include "engine/game/ComputerTurn.h"

#include "engine/game/Places.h"
#include "engine/game/Placing.h"
#include "engine/game/Tiles.h"

#include <algorithm>
#include <array>

namespace lettrix {

ComputerView computerView(const Table& table, const GameState& game, const Options& options) {
    ComputerView view;
    // The fixed tiles, each with its own value: the value grid may lag behind the
    // tiles, the tiles never do.
    for (int t = 1; t <= kTileCount; ++t) {
        const Tile& tile = table.tiles[t];
        if (tile.movable || !place::inBoardArea(tile.place)) {
            continue;
        }
        if (const int n = place::squareOf(tile.place); n != 0) {
            view.board.put(n, tile.letter, tileValue(t));
        }
    }
    view.rack = playableRack(table, rackOfPlayerToMove(game));
    // Exchange is offered only while its button is enabled, and only in Classic or Training.
    view.exchangeAllowed = table.controls.exchangeEnabled &&
                           (game.gameMode == GameMode::Classic || game.gameMode == GameMode::Training);
    for (int t = 1; t <= kTileCount; ++t) {
        view.bagTiles += game.inBag[static_cast<std::size_t>(t)] == 1;
    }
    view.sevenTileBonus = options.sevenTileBonus;
    // What it cannot see: every tile but those fixed on the board and those of its rack.
    std::array<int, 27> count{};
    for (int t = 1; t <= kTileCount; ++t) {
        const char face = tileFace(t);
        // Slots 0..25 count 'A'..'Z' and slot 26 counts the blanks, starting from every tile of
        // the set.
        ++count[face == '?' ? 26 : static_cast<std::size_t>(face - 'A')];
    }
    auto remove = [&count](char c) {
        // Any character other than 'A'..'Z' falls into the blank slot, and a count never goes
        // below zero.
        int& n = count[c == '?' ? 26 : c >= 'A' && c <= 'Z' ? static_cast<std::size_t>(c - 'A') : 26];
        n = std::max(0, n - 1);
    };
    for (int t = 1; t <= kTileCount; ++t) {
        const Tile& tile = table.tiles[t];
        if (!tile.movable && place::inBoardArea(tile.place) && place::squareOf(tile.place) != 0) {
            // A blank on the board takes away a '?', not the letter it stands for.
            remove(isBlank(t) ? '?' : tileFace(t));
        }
    }
    for (char c : view.rack) {
        remove(c);
    }
    for (std::size_t k = 0; k < count.size(); ++k) {
        view.unseen.append(static_cast<std::size_t>(count[k]), k == 26 ? '?' : static_cast<char>('A' + k));
    }
    return view;
}

std::string computerMoveSummary(const std::string& name, const ComputerMove& move) {
    switch (move.kind) {
    case ComputerMove::Kind::Place:
        return name + " a posé « " + move.word + " » : " + std::to_string(move.points) + " points.";
    case ComputerMove::Kind::Exchange: {
        // One letter reads « lettre »; any other count, zero included, reads « lettres ».
        const std::size_t n = move.exchangeLetters.size();
        return name + " a échangé " + std::to_string(n) + (n == 1 ? " lettre." : " lettres.");
    }
    case ComputerMove::Kind::Pass:
        break;
    }
    return name + " passe son tour.";
}

} // namespace lettrix
