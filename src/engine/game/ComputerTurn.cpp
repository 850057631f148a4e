#include "engine/game/ComputerTurn.h"

#include "engine/game/Places.h"
#include "engine/game/Placing.h"
#include "engine/game/Tiles.h"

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
    view.exchangeAllowed = table.controls.exchangeEnabled &&
                           (game.gameMode == GameMode::Classic || game.gameMode == GameMode::Training);
    for (int t = 1; t <= kTileCount; ++t) {
        view.bagTiles += game.inBag[static_cast<std::size_t>(t)] == 1;
    }
    view.sevenTileBonus = options.sevenTileBonus;
    return view;
}

std::string computerMoveSummary(const std::string& name, const ComputerMove& move) {
    switch (move.kind) {
    case ComputerMove::Kind::Place:
        return name + " a posé « " + move.word + " » : " + std::to_string(move.points) + " points.";
    case ComputerMove::Kind::Exchange: {
        const std::size_t n = move.exchangeLetters.size();
        return name + " a échangé " + std::to_string(n) + (n == 1 ? " lettre." : " lettres.");
    }
    case ComputerMove::Kind::Pass:
        break;
    }
    return name + " passe son tour.";
}

} // namespace lettrix
