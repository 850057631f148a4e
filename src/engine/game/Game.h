#pragma once

#include "engine/game/ComputerTurn.h"
#include "engine/game/DrawStep.h"
#include "engine/game/EndOfGame.h"
#include "engine/game/Exchange.h"
#include "engine/game/GameContext.h"
#include "engine/game/GameSetup.h"
#include "engine/game/MoveClock.h"
#include "engine/game/MoveCount.h"
#include "engine/game/Placing.h"
#include "engine/game/Random.h"
#include "engine/game/SavedGameState.h"
#include "engine/game/Table.h"
#include "engine/game/Turns.h"

#include <optional>
#include <string>
#include <string_view>

namespace lettrix {

// One game of Motrelle from its set-up to its end: the table the players see, the
// game's variables, the turn variables and the history. Every rule of the game is
// one of its operations; each returns what the player must be told or asked, and
// leaves the table ready to be shown. The game reads the player's options and the
// word list, and draws with the random source it was given; it knows nothing of
// windows.
//
// The object lives for the whole run: a new game rebuilds its table (build()),
// while the variables that outlast a game (the save folder, where the manual draw
// window was) stay.
class Game {
public:
    Game(Options& options, const WordList& words, RandomSource& random);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    Table& table() { return m_table; }
    const Table& table() const { return m_table; }
    GameState& state() { return m_state; }
    const GameState& state() const { return m_state; }
    GameWindowState& turn() { return m_turn; }
    const GameWindowState& turn() const { return m_turn; }
    History& history() { return m_history; }
    const History& history() const { return m_history; }
    Options& options() { return m_options; }
    const Options& options() const { return m_options; }
    const WordList& words() const { return m_words; }
    // The references the rules are written against.
    GameContext context() { return {m_state, m_turn, m_history, m_options, m_words}; }

    // Choosing the game (the game-type window): a new game of a kind, or a game to be
    // opened from a file. start() returns the result code of the rules' start.
    int start(GameMode mode, const NameBoxes& names);
    void startToOpenSaved(const NameBoxes& names);
    // Classic against the computer: the player it plays (1 or 2; 0 for a game between
    // people) and its strength. A new game, or one opened from a file, starts between
    // people; opening a Classic game where a player is named as the computer hands
    // that player to the computer, at the strength it had.
    void setComputerOpponent(int player, Strength strength);
    // The computer is to move in a Classic game that is not over.
    bool computerToMove() const;
    // The computer's decided move for the player to move: played through the same
    // rules as a person's, confirmed at once. The draw step that follows is the caller's.
    ComputerTurn playComputerMove(const ComputerMove& move);

    // A fresh table for a new game window; its set-up (the announcement of a Classic
    // game's first player, if any), then the clock once the announcement is closed.
    void build();
    std::optional<Message> setUp();
    void finishSetUp();

    // Whether a rack can be laid anywhere, given by the program once it has a word
    // list to search (none: a blocked rack is never noticed). It must outlive the game.
    void setPlacementCheck(const PlacementCheck* check) { m_placementCheck = check; }

    // The draw step: tiles from the bag onto the rack of the player to move.
    DrawOutcome draw();
    // "Lettres restantes" (asked: the player pressed the button).
    RemainingOutcome remainingLetters(bool asked);

    // Placing tiles. A blank that lands on the board needs its letter before
    // finishDrop(). The value grid follows the tiles.
    Drop dropOnSquare(int tile, int square);
    void giveBlankLetter(int tile, char letter);
    void finishDrop(int tile, int square);
    Drop dropOnSlot(int tile, int player, int slot);
    void rebuildValues();
    // "Ranger les jetons".
    void tidyRack();

    // "Compter les points": the count, with the messages to show before the refusal
    // (if any) takes effect in finishRefusal(). Counting once more is possible only
    // after a tile moves.
    MoveCount count();
    void finishRefusal(const MoveCount& count);
    // The move's confirmation: its texts, then the player's answer; in Duplicate the
    // credit question may follow, answered by creditDuplicate().
    ConfirmationDialog confirmation(const MoveCount& count);
    MoveValidation confirm(const MoveCount& count, int dialogResult);
    MoveValidation creditDuplicate(const MoveCount& count, int dialogResult);
    // The count is over (answered, refused or failed): no count is possible before
    // a tile moves.
    void finishCount();

    // "Passer son tour". True when the pass blocked the game and ended it: the
    // end of the game follows.
    bool pass();
    // A game just opened from a file: a Training or Duplicate game whose bag is
    // empty and whose rack can be laid nowhere ends, as the draw step would have
    // ended it. True when it ended: the end of the game follows.
    bool endIfBlockedWhenOpened();
    // "Echanger lettres": the confirmation, the letters asked, the end.
    ExchangeStart beginExchange();
    void endExchangeUnchanged(const ExchangeStart& start);
    ExchangeResult answerExchange(const ExchangeStart& start, const std::string& answer);
    // An exchange that failed half-way: the draw number shows again.
    void exchangeFailed();

    // The clocks, every second; the move clock from zero again; the end of the
    // time-limit notice. The time limit is not enforced while it is held (the
    // player is changing the options).
    SecondTick everySecond();
    void restartMoveClock();
    TimeOutOutcome afterTimeLimitNotice();
    void holdTimeLimit(bool held) { m_turn.timeLimitHeld = held; }

    // The end of the game: "Lettres restantes" is of no use any more, the result
    // and the best-score line, then the game is over.
    void beginEnd();
    EndOfGame end();
    void finishEnd();

    // Saving and opening. savedGame() is the file's content; markSaved() records a
    // written file, cancelSave() a cancelled dialog.
    std::string suggestSaveName();
    SavedGame savedGame();
    void markSaved(const std::string& gameName);
    void cancelSave();
    Message restore(const SavedGame& saved, const std::string& gameName, const std::string& nameInCapitals,
                    const FileStamp& stamp);

    // The manual draw: the window's last place, then the letters the player chose.
    std::optional<Place> openManualDraw();
    void takeChosenTiles(std::string_view letters);
    void closeManualDraw(Place windowPlace);

private:
    Options& m_options;
    const WordList& m_words;
    RandomSource& m_random;
    const PlacementCheck* m_placementCheck = nullptr;
    GameState m_state;
    GameWindowState m_turn;
    History m_history;
    Table m_table;
};

} // namespace lettrix
