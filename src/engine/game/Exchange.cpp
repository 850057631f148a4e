/*
 * Runs a letter exchange in steps. beginExchange tidies the rack, saves the draw number and builds
 * the question, plus a confirmation in Classic. answerExchange checks the typed letters and then
 * ends the exchange unchanged, asks again, or sends the matching tiles back to the bag and writes
 * the history. endExchangeUnchanged restores the saved draw number when the exchange does not go
 * through. On success the turn passes in Classic, the draw number advances in the other modes, and
 * startDraw tells the window to run the draw step.
 */
#include "engine/game/Exchange.h"

#include "engine/game/HistoryLine.h"
#include "engine/game/Placing.h"
#include "engine/game/Turns.h"
#include "engine/records/Text.h"

#include <vector>

namespace lettrix {
namespace {

const std::string kSelectLetters = "Sélectionnez les lettres à échanger.";
const std::string kClassicWarning =
    "Attention : si vous changez une ou toutes les lettres de votre chevalet, vous "
    "passez un tour et ne marquez aucun points";
constexpr const char* kLetterChange = "Changement de lettre";

Message makeMessage(std::string body, const char* title, MessageIcon icon, MessageButtons buttons) {
    Message m;
    m.text = std::move(body);
    m.title = title;
    m.icon = icon;
    m.buttons = buttons;
    return m;
}

// The question of the exchange, with the given default text.
InputRequest question(const GameState& game, std::string defaultText) {
    const std::string nl = text::kCrLf;
    InputRequest request;
    request.defaultText = std::move(defaultText);
    if (game.gameMode == GameMode::Classic) {
        request.title = "Echanger une lettre";
        request.prompt = kSelectLetters + nl + nl + kClassicWarning + (game.currentPlayer == 2 ? ".." : ".");
    } else {
        request.title = kProgramTitle;
        request.prompt = nl + kSelectLetters;
        request.offset = Place{300, 300};
    }
    return request;
}

// Upper case as the player's code page knows it: a-z, the accented letters of
// Latin-1, and œ, š, ž, ÿ.
char32_t upper(char32_t c) {
    // Latin-1 a-z and 0xE0 to 0xFE sit 0x20 above their capitals, except 0xF7; the capital of ÿ
    // lies outside Latin-1, and œ, š and ž each sit one above their capital, hence c - 1.
    if ((c >= U'a' && c <= U'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) {
        return c - 0x20;
    }
    switch (c) {
    case 0xFF:
        return 0x178;
    case 0x153:
    case 0x161:
    case 0x17E:
        return c - 1;
    default:
        return c;
    }
}

// The answer, one upper-cased character an entry.
std::vector<char32_t> typedList(const std::string& answer) {
    // Example: "é?b" gives É, ?, B; the É then fails exchangeable in answerExchange.
    std::vector<char32_t> list;
    for (const char32_t c : text::toCodePoints(answer)) {
        list.push_back(upper(c));
    }
    return list;
}

bool exchangeable(char32_t c) {
    // Only unaccented capitals and '?' for a blank can be exchanged, so an upper-cased accented
    // letter is refused here.
    return (c >= U'A' && c <= U'Z') || c == U'?';
}

char rackLetter(const Table& table, int t) {
    return isBlank(t) ? '?' : table.tiles[t].letter;
}

// Sends back, slot by slot, each tile whose letter matches an entry not used yet.
int returnTiles(Table& table, GameState& game, const std::vector<char32_t>& typed) {
    // Each tile takes the first unused entry equal to its letter, and each entry serves one tile
    // only: with rack "AAE" and answer "A", only the first A goes back.
    const int rack = rackOfPlayerToMove(game);
    std::vector<bool> used(typed.size(), false);
    int returned = 0;
    for (int k = 1; k <= kRackSize; ++k) {
        const int t = table.tiles.tileOnSlot(rack, k);
        if (t == 0) {
            continue;
        }
        // Goes through unsigned char so that a letter above 127 does not sign-extend into a wrong
        // code point.
        const char32_t letter = static_cast<unsigned char>(rackLetter(table, t));
        for (std::size_t e = 0; e < typed.size(); ++e) {
            if (!used[e] && typed[e] == letter) {
                used[e] = true;
                Tile& tile = table.tiles[t];
                // The tile leaves the rack unseen, loses its mark and any letter given to a blank,
                // and is flagged back in the bag for the draw step to pick again.
                tile.place = place::kExchangeReturn;
                tile.shown = false;
                tile.mark.reset();
                table.tiles.resetBlank(t);
                game.inBag[static_cast<std::size_t>(t)] = 1;
                ++returned;
                break;
            }
        }
    }
    return returned;
}

void writeExchange(Table& table, GameContext state) {
    GameState& g = state.game;
    table.drawShownDuringExchange.reset();
    // Outside Classic the draw number only advances: a first draw set to 0 by beginExchange comes
    // back to 1, and draw 5 becomes 6.
    if (g.gameMode != GameMode::Classic) {
        appendHistoryLine(state, HistoryLine::trainingExchange(g.drawNumber));
        g.drawNumber = static_cast<std::int16_t>(g.drawNumber + 1);
        return;
    }
    appendHistoryLine(state, HistoryLine::classicExchange(g.drawNumber, playerName(g, g.currentPlayer)));
    // The turn passes: the next player's move clock starts from zero, as after a pass.
    resetMoveClock(table, state.window);
    // As at the end of a pass, the other player moves and the draw number advances for him.
    const int next = otherPlayer(g.currentPlayer);
    g.currentPlayer = static_cast<std::uint8_t>(next);
    state.window.turnPlayer = static_cast<std::uint8_t>(next);
    table.info = playsNextInfo(g, next);
    advanceDrawNumber(g, next);
}

ExchangeResult ended(Table& table, GameContext state, const ExchangeStart& start,
                     std::optional<Message> message = {}) {
    // Restores the draw number and the shown draw, then carries the message if any; no tile moves.
    endExchangeUnchanged(table, state, start);
    ExchangeResult result;
    result.message = std::move(message);
    return result;
}

} // namespace

// Empty slots are skipped, so a rack of five tiles gives five letters; a blank shows as '?'.
std::string rackLettersInSlotOrder(const Table& table, const GameState& game) {
    const int rack = rackOfPlayerToMove(game);
    std::string letters;
    for (int k = 1; k <= kRackSize; ++k) {
        const int t = table.tiles.tileOnSlot(rack, k);
        if (t != 0) {
            letters += rackLetter(table, t);
        }
    }
    return letters;
}

ExchangeStart beginExchange(Table& table, GameContext state) {
    GameState& g = state.game;
    tidyRack(table, g);
    ExchangeStart start;
    // Saved for endExchangeUnchanged, which puts it back when the exchange does not go through.
    start.drawNumberBefore = g.drawNumber;
    // "Tirage" keeps its number until the exchange writes its line.
    table.drawShownDuringExchange = g.drawNumber;
    // Alone, an exchange at the first draw draws the first rack again: the draw
    // after it is the first once more. In Classic the other player still has his
    // move of the first draw to play: the draw stays the first.
    if (g.drawNumber == 1 && g.gameMode != GameMode::Classic) {
        g.drawNumber = 0;
    }
    // Only Classic asks for a confirmation, since there the exchange costs the turn.
    if (g.gameMode == GameMode::Classic) {
        const std::string nl = text::kCrLf;
        start.confirmation =
            makeMessage("Si vous changez une ou toutes les lettres de votre chevalet,      " + nl +
                            "vous passez un tour et ne marquez aucun points." + nl + nl +
                            "                                Continuer ?",
                        "ATTENTION", MessageIcon::Critical, MessageButtons::YesNo);
    }
    // The rack's letters are offered as the default answer.
    start.question = question(g, rackLettersInSlotOrder(table, g));
    return start;
}

void endExchangeUnchanged(Table& table, GameContext state, const ExchangeStart& start) {
    state.game.drawNumber = start.drawNumberBefore;
    table.drawShownDuringExchange.reset();
}

ExchangeResult answerExchange(Table& table, GameContext state, const ExchangeStart& start,
                              const std::string& answer) {
    // An empty answer ends the exchange without a message.
    if (answer.empty()) {
        return ended(table, state, start);
    }
    const std::vector<char32_t> typed = typedList(answer);
    // One rack holds seven tiles: a longer answer is refused as a whole.
    if (typed.size() > kRackSize) {
        return ended(table, state, start,
                     makeMessage("Vous ne pouvez pas échanger plus de 7 lettres.", kLetterChange,
                                 MessageIcon::Warning, MessageButtons::Ok));
    }
    for (const char32_t c : typed) {
        if (!exchangeable(c)) {
            return ended(table, state, start,
                         makeMessage("Le caractère " + text::fromCodePoints(std::u32string(1, c)) +
                                         " n'est pas valide.",
                                     kLetterChange, MessageIcon::Warning, MessageButtons::Ok));
        }
    }
    const std::string rack = rackLettersInSlotOrder(table, state.game);
    for (const char32_t c : typed) {
        if (rack.find(static_cast<char>(c)) == std::string::npos) {
            // A letter not on the rack keeps the exchange open: no restore runs, and the question
            // comes again with the player's own answer as its default.
            ExchangeResult again;
            again.message =
                makeMessage(std::string("Erreur de saisie:") + text::kCrLf + "La lettre " +
                                text::fromCodePoints(std::u32string(1, c)) + " n'est pas présente.       ",
                            "Erreur", MessageIcon::Critical, MessageButtons::Ok);
            again.askAgain = question(state.game, answer);
            return again;
        }
    }
    ExchangeResult result;
    result.tilesReturned = returnTiles(table, state.game, typed);
    writeExchange(table, state);
    // The window runs the draw step next to refill the rack.
    result.startDraw = true;
    return result;
}

} // namespace lettrix
