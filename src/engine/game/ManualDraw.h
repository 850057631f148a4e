#pragma once

#include "engine/game/GameState.h"
#include "engine/game/Places.h"
#include "engine/game/Table.h"
#include "engine/records/Message.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lettrix {

// The manual draw: instead of the random draw, the players say which tiles go
// onto the rack to fill, typing their letters or clicking letter buttons. The
// window keeps count of the tiles of each letter still in the bag and refuses
// more of a letter than the bag holds.

// The 27 counters and letter buttons, numbered 1..27: A..Z, then the blanks.
inline constexpr int kDrawCounters = 27;
inline constexpr int kBlankCounter = 27;

// The letter of button k (1..27): 'A'..'Z', '?' for the blanks.
char drawButtonLetter(int k);
// The counter of a character: 1..26 for 'A'..'Z', 27 for '?', 0 for anything else.
int drawCounterOf(char32_t c);

// Where the window opens the first time, from the game window's place.
inline constexpr Place kManualDrawOffset{8060, 3000};
// "Valider" takes tiles lying right of this line: the bag area, and the Limite2
// line itself where a Duplicate game with the manual draw puts back the tiles
// left on the rack.
inline constexpr int kManualDrawTakeFrom = 12000;

// Loading the window: manualDrawOpen ← 1; in a Classic game only the rack being
// filled stays on view. Returns the window's place when it was last closed, or
// nothing the first time in this run (the window then goes to the game window's
// place moved by kManualDrawOffset).
std::optional<Place> loadManualDraw(Table& table, GameState& game);

// "Valider": each character in turn takes the lowest-numbered tile of that
// letter ('?' a blank) lying right of kManualDrawTakeFrom and puts it on the
// first free slot of the rack of manualDrawPlayer, shown, out of the bag. A
// character no tile answers takes nothing; with the rack full a tile stays put.
void takeChosenTiles(Table& table, GameState& game, std::string_view letters);

// Closing the window: manualDrawOpen ← 0 and the window's place is remembered.
void closeManualDraw(GameState& game, Place windowPlace);

// The window's own working values: the counters, the entry and the checks made
// on every change of the entry. The window shows what this holds and shows the
// messages each event returns, in order.
class ManualDraw {
public:
    // Loading the window for a rack with emptySlots empty slots (manualDrawCount).
    explicit ManualDraw(int emptySlots);

    // The hand-over sets the counters: the tiles of each letter A..Z still in the
    // bag and the blanks lying in the bag area.
    void setCounters(const std::array<int, 26>& letters, int blanks);

    // Showing the window (TimDeb): the counters become the initial counts, whose
    // sum is the number of letters left.
    void show();

    // A key is pressed in the entry (before its text changes).
    void keyPressed();
    // Letter button k (1..27) is clicked: its letter is appended to the entry,
    // whatever the typing limit.
    std::vector<Message> clickLetter(int k);
    // The entry's text becomes `text` (UTF-8): typed, pasted or deleted.
    std::vector<Message> changeEntry(std::string_view text);

    // "Valider": the letters to take, or nothing when the entry asks for a tile
    // that the bag does not hold (possible only with text pasted by the mouse,
    // which no letter check follows): the entry then loses that character and
    // the messages say why.
    struct Validation {
        std::optional<std::string> letters;
        std::vector<Message> messages;
    };
    Validation validate();

    // What the window shows.
    std::string entry() const; // UTF-8, as T1 shows it
    int counter(int k) const { return m_counters[index(k)]; }
    int initialCount(int k) const { return m_initialCounts[index(k)]; }
    // A letter button is usable while its counter is not 0.
    bool letterEnabled(int k) const { return counter(k) != 0; }
    bool okEnabled() const { return m_okEnabled; }
    int lettersLeft() const { return m_lettersLeft; }
    // The number of characters the entry must hold for "Valider".
    int requiredCount() const;
    // The most characters that typing may put in the entry; 0: no limit.
    int typingLimit() const { return requiredCount(); }
    // LblTotal: "88 lettre(s) en reste." once shown, "3 / 7" (bold, dark red) after a change.
    const std::string& totalText() const { return m_totalText; }
    bool totalEmphasised() const { return m_totalEmphasised; }
    std::uint8_t countLock() const { return m_countLock; }
    int previousLength() const { return m_previousLength; }

    // The messages of the window.
    static Message invalidCharacterMessage(std::string_view character);
    static Message tooManyTilesMessage(char letter);

private:
    static std::size_t index(int k) { return static_cast<std::size_t>(k - 1); }
    // The handling of one change of the entry; a change it makes runs it again.
    void entryChanged(std::u32string text);
    // A letter typed: refused when none is left of it, else counted out.
    void letterCheck();
    // The counters again from the letters in the entry.
    void recount();

    int m_emptySlots = 0;
    std::array<int, kDrawCounters> m_counters{};
    std::array<std::int16_t, kDrawCounters> m_initialCounts{};
    int m_lettersLeft = 0;
    std::u32string m_entry;
    int m_previousLength = 0;
    std::uint8_t m_countLock = 0;
    bool m_okEnabled = false;
    std::string m_totalText;
    bool m_totalEmphasised = false;
    std::vector<Message> m_messages; // of the event being handled
};

// sChangeCaractere: the text with the first occurrence of oldChar replaced by
// newChar; unchanged when oldChar is empty or the text is empty or only spaces.
std::u32string changeCharacter(const std::u32string& text, std::u32string_view oldChar,
                               std::u32string_view newChar);
// CompteCaract: how many times the character occurs in the text.
int countCharacter(const std::u32string& text, char32_t character);

} // namespace lettrix
