#include "engine/game/ManualDraw.h"

#include "engine/records/Text.h"

#include <algorithm>

namespace lettrix {
namespace {

// The entry is handled character by character, so it is kept as code points;
// the window hands it over and reads it back in UTF-8.
// The characters the entry accepts: the letters in either case and "?" for a blank.
bool acceptedCharacter(char32_t c) {
    return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || c == U'?';
}

std::u32string upperCase(std::u32string text) {
    for (char32_t& c : text) {
        if (c >= U'a' && c <= U'z') {
            c = c - U'a' + U'A';
        }
    }
    return text;
}

int length(const std::u32string& text) {
    return static_cast<int>(text.size());
}

} // namespace

char drawButtonLetter(int k) {
    return k == kBlankCounter ? '?' : static_cast<char>('A' + k - 1);
}

int drawCounterOf(char32_t c) {
    if (c >= U'A' && c <= U'Z') {
        return static_cast<int>(c - U'A') + 1;
    }
    return c == U'?' ? kBlankCounter : 0;
}

std::optional<Place> loadManualDraw(Table& table, GameState& game) {
    game.manualDrawOpen = true;
    std::optional<Place> remembered;
    if (game.manualDrawPlaced) {
        remembered = Place{game.manualDrawLeft, game.manualDrawTop};
    }
    game.manualDrawPlaced = true;
    if (game.gameMode == GameMode::Classic) {
        // Only the rack being filled is on view: the other player must not see it.
        for (int t = 1; t <= kTileCount; ++t) {
            if (table.tiles[t].place.left > place::kBoardLine) {
                table.tiles[t].shown = false;
            }
        }
        const int player = game.manualDrawPlayer;
        if (player == 1 || player == 2) {
            table.rack1Shown = player == 1;
            table.rack2Shown = player == 2;
            for (int t = 1; t <= kTileCount; ++t) {
                if (place::slotByLeft(player, table.tiles[t].place) != 0) {
                    table.tiles[t].shown = true;
                }
            }
        }
    }
    return remembered;
}

void takeChosenTiles(Table& table, GameState& game, std::string_view letters) {
    const int player = game.manualDrawPlayer == 2 ? 2 : 1;
    for (const char c : letters) {
        int taken = 0;
        for (int t = 1; t <= kTileCount && taken == 0; ++t) {
            if (table.tiles[t].place.left > kManualDrawTakeFrom && tileFace(t) == c) {
                taken = t;
            }
        }
        if (taken == 0) {
            continue;
        }
        for (int k = 1; k <= kRackSize; ++k) {
            if (table.tiles.tileOnSlotByLeft(player, k) == 0) {
                Tile& tile = table.tiles[taken];
                tile.place = place::slot(player, k);
                tile.shown = true;
                game.inBag[static_cast<std::size_t>(taken)] = 0;
                break;
            }
        }
    }
}

void closeManualDraw(GameState& game, Place windowPlace) {
    game.manualDrawOpen = false;
    game.manualDrawTop = windowPlace.top;
    game.manualDrawLeft = windowPlace.left;
}

std::u32string changeCharacter(const std::u32string& text, std::u32string_view oldChar,
                               std::u32string_view newChar) {
    if (oldChar.empty() || text.find_first_not_of(U' ') == std::u32string::npos) {
        return text;
    }
    const std::size_t at = text.find(oldChar);
    if (at == std::u32string::npos) {
        return text;
    }
    std::u32string changed = text;
    changed.replace(at, oldChar.size(), newChar);
    return changed;
}

int countCharacter(const std::u32string& text, char32_t character) {
    return static_cast<int>(std::count(text.begin(), text.end(), character));
}

Message ManualDraw::invalidCharacterMessage(std::string_view character) {
    return Message{"Le caractère '' " + std::string(character) + " '' n'est pas valide.            ",
                   "ATTENTION", MessageIcon::Critical, MessageButtons::Ok};
}

Message ManualDraw::tooManyTilesMessage(char letter) {
    const std::string letterLine =
        letter == '?' ? std::string(23, ' ') + "'' joker ''" : std::string(25, ' ') + "'' " + letter + " ''";
    const std::string nl = text::kCrLf;
    return Message{"Vous avez  sélectionné  plus  de jetons            " + nl + letterLine + nl +
                       " qu'il n'y en a de disponibles dans le sac.",
                   "ATTENTION", MessageIcon::Warning, MessageButtons::Ok};
}

ManualDraw::ManualDraw(int emptySlots) : m_emptySlots(emptySlots) {}

void ManualDraw::setCounters(const std::array<int, 26>& letters, int blanks) {
    std::copy(letters.begin(), letters.end(), m_counters.begin());
    m_counters[index(kBlankCounter)] = blanks;
}

void ManualDraw::show() {
    m_lettersLeft = 0;
    for (std::size_t i = 0; i < m_counters.size(); ++i) {
        m_initialCounts[i] = static_cast<std::int16_t>(m_counters[i]);
        m_lettersLeft += m_counters[i];
    }
    m_totalText = std::to_string(m_lettersLeft) + " lettre(s) en reste.";
}

int ManualDraw::requiredCount() const {
    return std::min(m_lettersLeft, m_emptySlots);
}

std::string ManualDraw::entry() const {
    return text::fromCodePoints(m_entry);
}

void ManualDraw::keyPressed() {
    m_countLock = 0;
}

std::vector<Message> ManualDraw::clickLetter(int k) {
    m_messages.clear();
    m_countLock = 0;
    entryChanged(m_entry + static_cast<char32_t>(drawButtonLetter(k)));
    return std::move(m_messages);
}

std::vector<Message> ManualDraw::changeEntry(std::string_view text) {
    m_messages.clear();
    const std::u32string changed = text::toCodePoints(text);
    if (changed != m_entry) {
        entryChanged(changed);
    }
    return std::move(m_messages);
}

// The entry fires its change again whenever this handling changes its text (as a
// text box does), so each round sees the text that the box then holds. The rounds
// run one after the other: a long paste of refused characters costs one round
// each, never one level of the stack each.
void ManualDraw::entryChanged(std::u32string text) {
    for (;;) {
        m_entry = std::move(text);
        const auto refused =
            std::find_if(m_entry.begin(), m_entry.end(), [](char32_t c) { return !acceptedCharacter(c); });
        if (refused != m_entry.end()) {
            const std::u32string character(1, *refused);
            m_messages.push_back(invalidCharacterMessage(text::fromCodePoints(character)));
            text = changeCharacter(m_entry, character, U"");
            if (text == m_entry) {
                return;
            }
            continue;
        }
        m_okEnabled = length(m_entry) == requiredCount();
        text = upperCase(m_entry);
        if (text != m_entry) {
            // The change to upper case does the rest, once, on the final text.
            continue;
        }
        break;
    }
    if (length(m_entry) < m_previousLength) {
        recount();
    } else if (length(m_entry) > m_previousLength) {
        letterCheck();
    }
    m_previousLength = length(m_entry);
    m_totalEmphasised = true;
    m_totalText = std::to_string(length(m_entry)) + " / " + std::to_string(requiredCount());
}

void ManualDraw::letterCheck() {
    if (m_countLock == 1) {
        return;
    }
    // The positions are those of the entry as it was lengthened; a deletion
    // shortens it and the positions past its end are passed over.
    const std::size_t positions = m_entry.size();
    for (std::size_t i = 0; i < positions; ++i) {
        m_countLock = 1;
        if (i >= m_entry.size()) {
            continue;
        }
        const char32_t x = m_entry[i];
        const int k = drawCounterOf(x);
        if (k == 0) {
            continue;
        }
        int& counter = m_counters[index(k)];
        counter = m_initialCounts[index(k)] - countCharacter(m_entry, x);
        if (counter == -1) {
            counter = 0;
            m_messages.push_back(tooManyTilesMessage(drawButtonLetter(k)));
            std::u32string without = changeCharacter(m_entry, std::u32string(1, x), U"");
            if (without != m_entry) {
                entryChanged(std::move(without));
            }
        }
    }
}

void ManualDraw::recount() {
    for (std::size_t i = 0; i < m_counters.size(); ++i) {
        m_counters[i] = m_initialCounts[i];
    }
    for (const char32_t c : m_entry) {
        m_countLock = 1;
        const int k = drawCounterOf(c);
        if (k != 0) {
            --m_counters[index(k)];
        }
    }
}

ManualDraw::Validation ManualDraw::validate() {
    m_messages.clear();
    Validation result;
    if (!m_okEnabled) {
        return result;
    }
    // Text pasted with the mouse is not checked letter by letter: refuse here what
    // no tile of the bag could answer, one character at a time, as the checks do.
    for (const char32_t c : m_entry) {
        const int k = drawCounterOf(c);
        const bool inBag = k != 0 && countCharacter(m_entry, c) <= m_initialCounts[index(k)];
        if (!inBag) {
            m_messages.push_back(k == 0 ? invalidCharacterMessage(text::fromCodePoints(std::u32string(1, c)))
                                        : tooManyTilesMessage(drawButtonLetter(k)));
            std::u32string without = m_entry;
            without.erase(without.find(c), 1);
            entryChanged(std::move(without));
            result.messages = std::move(m_messages);
            return result;
        }
    }
    result.letters = text::fromCodePoints(m_entry);
    return result;
}

} // namespace lettrix
