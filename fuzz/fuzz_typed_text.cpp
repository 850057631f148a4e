// Everything the player types: the manual-draw entry, the exchange answer, the
// blank's letter, the time limit, the options window's stored values, the word
// tools' letters and pattern. The input's first byte picks the event; the rest is
// the text.
#include "FuzzCheck.h"
#include "engine/game/Exchange.h"
#include "engine/game/ManualDraw.h"
#include "engine/game/MoveClock.h"
#include "engine/game/Placing.h"
#include "engine/game/StandaloneGame.h"
#include "engine/records/OptionChoices.h"
#include "engine/words/WordSearch.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace {

using namespace lettrix;

// Built once on first call and kept as a function-local static, so every input searches the same
// words, of two to nine letters.
const WordList& smallList() {
    static const WordList list = WordList::fromWords(
        {"AA", "ZE", "MER", "RUE", "AIME", "AIMER", "RAMIER", "MARIER", "ZOZOTER", "ABAISSER", "ZYGOMATIQ"});
    return list;
}

void manualDraw(std::uint8_t how, std::string_view typed) {
    std::array<int, 26> letters{};
    for (std::size_t k = 0; k < letters.size(); ++k) {
        // Each of the 26 counters gets (how + k) % 10: with how = 12, counter 0 holds 2, counter 7
        // holds 9 and counter 8 wraps to 0.
        letters[k] = static_cast<int>((how + k) % 10);
    }
    ManualDraw draw(how % 8);
    draw.setCounters(letters, how % 3);
    draw.show();
    draw.keyPressed();
    // The entry is set to the whole text and later to its first half, so the counters must follow
    // a shrinking entry; the byte cut can split a multi-byte character.
    draw.changeEntry(typed);
    // Bit 0x40 of the first byte decides whether a letter click comes between the two entries.
    if (how & 0x40) {
        draw.clickLetter(1 + how % kDrawCounters);
    }
    draw.changeEntry(typed.substr(0, typed.size() / 2));
    const ManualDraw::Validation done = draw.validate();
    // Whatever was typed or clicked, no counter may rise above the count it was given.
    for (int k = 1; k <= kDrawCounters; ++k) {
        FUZZ_CHECK(draw.counter(k) <= draw.initialCount(k));
    }
    if (done.letters) {
        // What "Valider" takes, the bag holds: a pasted text may have fooled the
        // counters, never the validation.
        std::array<int, kDrawCounters + 1> taken{};
        // Each validated letter must map to a counter, and its tally per counter may not pass that
        // counter's initial count.
        for (const char c : *done.letters) {
            const int k = drawCounterOf(static_cast<unsigned char>(c));
            FUZZ_CHECK(k != 0);
            ++taken[static_cast<std::size_t>(k)];
            FUZZ_CHECK(taken[static_cast<std::size_t>(k)] <= draw.initialCount(k));
        }
    }
}

void exchange(std::uint8_t how, const std::string& answer) {
    Table table;
    StandaloneGame state;
    GameState& g = state.game;
    g.gameMode = how & 1 ? GameMode::Classic : GameMode::Training;
    g.currentPlayer = 1;
    g.playerName1 = "Orla";
    g.playerName2 = "Piet";
    g.drawNumber = 1 + how % 3;
    g.inBag.fill(1);
    // Tiles are numbered from 1, so index 0 of inBag is unused; every real tile starts in the bag.
    g.inBag[0] = 0;
    // Seven tiles on rack 1, spread over the alphabet and the blanks.
    for (int k = 1; k <= kRackSize; ++k) {
        // Always in 1..kTileCount; with how = 1 and k = 1 this is tile 21 whenever kTileCount
        // exceeds 20. Two values of k can give the same tile, which the test below skips, so the
        // rack may hold fewer than seven.
        const int t = 1 + (how * 7 + k * 13) % kTileCount;
        if (g.inBag[static_cast<std::size_t>(t)] == 1) {
            table.tiles[t].place = place::slot(1, k);
            table.tiles[t].shown = true;
            g.inBag[static_cast<std::size_t>(t)] = 0;
        }
    }
    const ExchangeStart start = beginExchange(table, state);
    const ExchangeResult result = answerExchange(table, state, start, answer);
    FUZZ_CHECK(result.tilesReturned >= 0 && result.tilesReturned <= kRackSize);
    int onRack = 0;
    // Whatever the answer, a tile ends in the bag or on a rack-1 slot, never both.
    for (int t = 1; t <= kTileCount; ++t) {
        const bool inBag = g.inBag[static_cast<std::size_t>(t)] == 1;
        const bool onSlot = place::slotByLeft(1, table.tiles[t].place) != 0;
        FUZZ_CHECK(!(inBag && onSlot));
        onRack += onSlot ? 1 : 0;
    }
    FUZZ_CHECK(onRack <= kRackSize);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::uint8_t how = data[0];
    const std::string typed(reinterpret_cast<const char*>(data) + 1, size - 1);
    // The first byte's remainder picks the event; its other bits still steer manualDraw and
    // exchange, and remainder 5 falls to the default case.
    switch (how % 6) {
    case 0:
        manualDraw(how, typed);
        break;
    case 1:
        exchange(how, typed);
        break;
    case 2: {
        const BlankLetterAnswer answer = checkBlankLetter(typed);
        // Exactly one of a letter or an error comes back.
        FUZZ_CHECK(answer.letter.has_value() != answer.error.has_value());
        FUZZ_CHECK(!answer.letter || (*answer.letter >= 'A' && *answer.letter <= 'Z'));
        break;
    }
    case 3: {
        // The time limit as option.ret stores it, and the clock's own times.
        const TimeLimitSetting limit = readTimeLimit(typed);
        FUZZ_CHECK(limit.minutes >= 0 && limit.minutes <= kMaxLimitMinutes);
        FUZZ_CHECK(limit.seconds >= 0 && limit.seconds <= kMaxLimitSeconds);
        // The limit must survive being written as text and read again.
        FUZZ_CHECK(readTimeLimit(timeLimitText(limit)) == limit);
        FUZZ_CHECK(nextSecond(typed).size() == 8);
        break;
    }
    case 4: {
        // The options window's stored values.
        int stored = 0;
        // Up to four bytes after the first are folded high byte first: bytes 0x01 0x02 give 258.
        // Shifting as unsigned keeps the arithmetic defined; four bytes starting at 0x80 or more
        // turn negative as int.
        for (std::size_t i = 1; i < size && i < 5; ++i) {
            stored = static_cast<int>((static_cast<unsigned>(stored) << 8) | data[i]);
        }
        const int bonus = shownBonus(stored);
        FUZZ_CHECK(bonus >= 0 && bonus <= kMaxBonus && bonus % kBonusStep == 0);
        FUZZ_CHECK(raiseBonus(bonus) >= 0 && raiseBonus(bonus) <= kMaxBonus);
        FUZZ_CHECK(lowerBonus(bonus) >= 0 && lowerBonus(bonus) <= kMaxBonus);
        const int choice = nearestChoice(stored, 1, 4);
        FUZZ_CHECK(choice >= 1 && choice <= 4);
        break;
    }
    default: {
        // The word tools: the letters of "all possible words" and a pattern.
        const WordSearch search(smallList());
        const std::string letters = WordSearch::searchText(typed);
        // Only the first nine bytes are searched, and the result is discarded: the call must just
        // not fail.
        search.allPossibleWords(letters.substr(0, 9));
        const std::string pattern = WordSearch::patternOf(letters);
        // Patterns of two to nine characters are searched; each match must have the pattern's
        // length.
        if (pattern.size() >= 2 && pattern.size() <= 9) {
            for (const std::string_view word : search.wordsMatching(pattern)) {
                FUZZ_CHECK(word.size() == pattern.size());
            }
        }
        FUZZ_CHECK(WordSearch::starLimit(static_cast<int>(pattern.size())) >= 0);
        break;
    }
    }
    return 0;
}
