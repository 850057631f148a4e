#pragma once

#include "engine/game/GameContext.h"
#include "engine/game/Places.h"
#include "engine/game/Table.h"
#include "engine/records/Message.h"

#include <cstdint>
#include <optional>
#include <string>

namespace lettrix {

// The letter exchange ("Echanger lettres"): the player to move gives back some or
// all of his tiles, they go back to the bag, a history line is written and the
// draw step refills the rack. In Classic the turn then goes to the other player.
// The exchange asks questions along the way; the window asks them and hands the
// answers back.

// An input box for the window to show.
struct InputRequest {
    std::string prompt;
    std::string title;
    std::string defaultText;
    // Where the box goes, in twips from the game window's top-left corner; none:
    // the toolkit's own place.
    std::optional<Place> offset;
    bool operator==(const InputRequest&) const = default;
};

// The exchange once begun: the tiles laid on the board are back on the rack and
// the draw number is set aside.
struct ExchangeStart {
    // Given back to drawNumber when the exchange ends without returning tiles.
    std::int16_t drawNumberBefore = 0;
    // Classic: ask first (Yes / No); on No call endExchangeUnchanged.
    std::optional<Message> confirmation;
    // The question: the letters to give back, the rack's letters offered.
    InputRequest question;
};

// Begins an exchange: "Ranger les jetons", then at draw 1 the draw number
// becomes 0 for the time of the exchange, so that a completed exchange at draw 1
// leaves it at 1 in Training. "Tirage" goes on showing the number it showed
// (table.drawShownDuringExchange) until the exchange ends.
ExchangeStart beginExchange(Table& table, GameContext state);

// The exchange ends without returning any tile (No, or the question cancelled):
// the draw number gets back its value.
void endExchangeUnchanged(Table& table, GameContext state, const ExchangeStart& start);

// What an answer to the question gave.
struct ExchangeResult {
    // To show first: a refused character, a letter missing from the rack, or an
    // answer longer than a rack.
    std::optional<Message> message;
    // A letter missing from the rack: ask again, the answer offered.
    std::optional<InputRequest> askAgain;
    // The tiles went back to the bag, the history line is written (and in Classic
    // the turn has passed and the move clock is back at zero): start the draw
    // step (TimJeton, 100 ms).
    bool startDraw = false;
    int tilesReturned = 0;
};

// The answer typed in the question (empty when cancelled). An empty answer, a
// character that is neither a letter nor '?', or more than seven characters end
// the exchange unchanged; a letter missing from the rack asks again; otherwise
// the tiles go back to the bag.
ExchangeResult answerExchange(Table& table, GameContext state, const ExchangeStart& start,
                              const std::string& answer);

// The letters of the rack of the player to move, slot 1 to 7, a blank giving '?'.
std::string rackLettersInSlotOrder(const Table& table, const GameState& game);

} // namespace lettrix
