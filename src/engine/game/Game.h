#pragma once

#include "engine/game/ComputerTurn.h"
#include "engine/game/DrawStep.h"
#include "engine/game/EndOfGame.h"
#include "engine/game/Exchange.h"
#include "engine/game/GameContext.h"
#include "engine/game/GameSetup.h"
#include "engine/game/Hint.h"
#include "engine/game/MoveClock.h"
#include "engine/game/MoveCount.h"
#include "engine/game/Placing.h"
#include "engine/game/Random.h"
#include "engine/game/SavedGameState.h"
#include "engine/game/Table.h"
#include "engine/game/TopFinder.h"
#include "engine/game/TopTurn.h"
#include "engine/game/Turns.h"
#include "engine/game/Unseen.h"

#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace lettrix {

class GameTestAccess;

// Where the turn of the player to move stands. Each operation of the turn is
// accepted in some phases only; any other is refused with a TurnOrderError.
enum class TurnPhase : std::uint8_t {
    Laying,               // tiles are laid and taken back; count, pass, exchange, time-out
    Counted,              // the count's messages are being shown
    AwaitingConfirmation, // the move's confirmation is asked
    AwaitingCredit,       // Duplicate: which player the move is credited to
    Drawing,              // the move is credited: the draw step comes next
    Over,                 // the game has ended
};

// The player's answer to the move's confirmation ("OUI", or anything else).
enum class Confirmation : std::uint8_t { Validate, Cancel };
// Duplicate: the player the move is credited to (the close box credits player 2).
enum class CreditTo : std::uint8_t { Player1, Player2 };

// The last word credited to a player: after its confirmation, and in Duplicate once
// the player is named. Numbered from the game object's start, so that each credit is
// told apart from the one before, even at the same points.
struct CreditedMove {
    std::uint32_t number = 0;
    int points = 0;
};

// An operation of the turn called out of its order.
class TurnOrderError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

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

    const Table& table() const { return m_table; }
    const GameState& state() const { return m_state; }
    const GameWindowState& turn() const { return m_turn; }
    const History& history() const { return m_history; }
    const Options& options() const { return m_options; }
    const WordList& words() const { return m_words; }
    TurnPhase phase() const { return m_phase; }
    // Goes up each time the turn may have gone to another player or begun anew (a
    // draw, a pass, a time-out, a game opened, a player handed to the computer).
    std::uint32_t turnNumber() const { return m_turnNumber; }
    // The count of the move under way (from count() to its confirmation's answer).
    const std::optional<MoveCount>& pendingCount() const { return m_pending; }
    const CreditedMove& lastCredit() const { return m_lastCredit; }

    // Choosing the game (the game-type window): a new game of a kind, or a game to be
    // opened from a file. start() returns the result code of the rules' start.
    int start(GameMode mode, const NameBoxes& names);
    void startToOpenSaved(const NameBoxes& names);
    // Classic against the computer: the player it plays (1 or 2; 0 for a game between
    // people) and its strength. A new game, or one opened from a file, starts between
    // people; opening a Classic game where a player is named as the computer hands
    // that player to the computer, at the strength it had.
    // The computer's letters are drawn for it: the manual draw is switched off.
    void setComputerOpponent(int player, Strength strength);
    // The computer is to move in a Classic game that is not over.
    bool computerToMove() const;
    // What the computer may see of the game to choose the move of the player to move.
    ComputerView computerView() const;
    // The computer's thinking is not the player's time: the move clock stops at zero.
    void holdClockForComputer();
    // The computer's decided move for the player to move, its whole turn: the tiles
    // laid from its rack, counted and confirmed at once (a move the count refuses
    // becomes a pass), or its exchange, or its pass; then its line in Info. The draw
    // step that follows is the caller's (startDraw).
    ComputerTurn playComputerMove(const ComputerMove& move);

    // What the windows set around a game: the folder of the save dialogs, the game
    // to open at start-up, a new game asked for, a line in Info, the history.
    void setSaveFolder(std::string folder);
    // Before the first game window: the save folder is the program's folder unless
    // one was kept.
    void enterStartUp(const std::string& programFolder);
    void setOpenSavedAtStart(bool open);
    void setNewGameRequested(bool requested);
    // The game window closes for a new game: no draw is under way any more.
    void leaveForNewGame();
    // The player chose to leave without the changes / a save on leaving failed.
    void dropUnsavedChanges();
    void keepUnsavedChanges();
    void showInfo(std::string text);
    // The countdown and its heading show in their colours, or fade into the background.
    void showTiming(bool shown);
    void clearHistory();
    // The name typed in the second Classic box, kept while the computer plays there.
    void rememberClassicName2(std::string name);

    // A fresh table for a new game window; its set-up (the announcement of a Classic
    // game's first player, if any), then the clock once the announcement is closed.
    void build();
    std::optional<Message> setUp();
    void finishSetUp();

    // Whether a rack can be laid anywhere, given by the program once it has a word
    // list to search (none: a blocked rack is never noticed). It must outlive the game.
    void setPlacementCheck(const PlacementCheck* check) { m_placementCheck = check; }
    // The top of each draw in "Duplicate contre le top", given by the program like the
    // check (none: no top is ever found). It must outlive the game.
    void setTopFinder(const TopFinder* finder) { m_topFinder = finder; }
    // "Duplicate contre le top": the last draw played, its top laid on the board (none
    // before the first draw of the game window).
    const std::optional<TopDraw>& lastTopDraw() const { return m_lastTopDraw; }

    // The draw step: tiles from the bag onto the rack of the player to move.
    DrawOutcome draw();
    // "Lettres restantes" (asked: the player pressed the button).
    RemainingOutcome remainingLetters(bool asked);

    // Placing tiles (only while laying). A blank that lands on the board needs its
    // letter before finishDrop(). The value grid follows the tiles.
    Drop dropOnSquare(int tile, int square);
    void giveBlankLetter(int tile, char letter);
    void finishDrop(int tile, int square);
    Drop dropOnSlot(int tile, int player, int slot);
    // One tile of the rack laid on a square, a blank with the letter given: a whole
    // drop. False when the drop is refused.
    bool layTile(int tile, int square, std::optional<char> blankLetter);
    // A whole placement laid from the rack of the player to move (a blank takes its
    // letter). Tiles lying on the board go back to the rack first; false (the tiles
    // back on the rack) when the rack does not hold them or a square is taken.
    bool layPlacement(const std::vector<PlacedTile>& tiles);
    void rebuildValues();
    // "Ranger les jetons".
    void tidyRack();

    // The turn of a move: "Compter les points" counts the tiles laid (while laying)
    // and hands back the messages to show; once they are shown, a refusal takes
    // effect (back to laying, no confirmation) or the confirmation's texts come
    // back; its answer validates or cancels the move; in Duplicate the credit's
    // answer follows. Counting once more is possible only after a tile moves.
    const MoveCount& count();
    std::optional<ConfirmationDialog> countMessagesShown();
    MoveValidation answerConfirmation(Confirmation answer);
    MoveValidation answerCredit(CreditTo player);
    // The count failed half-way: back to laying, no count before a tile moves.
    void countFailed();

    // "Passer son tour". True when the pass blocked the game and ended it: the
    // end of the game follows. In "Duplicate contre le top" ("Passer") the draw
    // scores 0, the top is laid and the draw step follows (phase Drawing).
    bool pass();
    // "Abandonner": in Classic, the player to move may resign once he has said yes to
    // resignQuestion(); never during the computer's turn. The game ends, the other
    // player wins; the end of the game follows.
    bool canResign() const;
    Message resignQuestion() const;
    void resign();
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
    // The content of a file about to be written in `folder`, which the save dialogs
    // open next time.
    SavedGame savedGameIn(std::string folder);
    void markSaved(const std::string& gameName);
    void cancelSave();
    Message restore(const SavedGame& saved, const std::string& gameName, const std::string& nameInCapitals,
                    const FileStamp& stamp);

    // "Annuler le coup": in Training and in Classic against the computer, the player's
    // last move (a word, an exchange or a pass; against the computer with its reply)
    // is taken back exactly, as if it had not been played, step after step back to
    // the game's first move. The tiles drawn after it come again if it is played
    // again. Not in Duplicate nor between two people.
    bool undoOffered() const;
    // There is a move to take back, and the player is to move with no tile counted.
    bool canUndo() const;
    int undoSteps() const { return static_cast<int>(m_undo.size()); }
    // Refused (TurnOrderError) when canUndo() is false.
    void undo();

    // "Indice": while the player lays his tiles, in Training and Classic (never for the
    // computer; not in Duplicate, where the top is what every player is measured
    // against). The top placement of his rack is given by the program; each call
    // tells one step more in Info (up to the whole placement) and returns its text.
    // The steps taken go into the history line of his move.
    bool hintOffered() const;
    std::string takeHint(const std::optional<Placement>& top);
    int hintSteps() const { return m_hintSteps; }

    // "Lettres non vues": what the player to move cannot see; against the computer,
    // what the person cannot see, whoever is to move.
    UnseenLetters unseen() const;

    // The manual draw: the window's last place, then the letters the player chose.
    std::optional<Place> openManualDraw();
    void takeChosenTiles(std::string_view letters);
    void closeManualDraw(Place windowPlace);

private:
    friend class GameTestAccess; // tests lay out positions directly
    GameContext context() { return {m_state, m_turn, m_history, m_options, m_words}; }
    // Refuses an operation called outside the phases it belongs to.
    void require(std::initializer_list<TurnPhase> phases, const char* operation) const;
    bool laying() const { return m_phase == TurnPhase::Laying; }
    // After a step that may have handed over the turn or ended the game: the phase,
    // the turn number and the computer's control.
    void settle();
    // The turn ended the game (a blocked game): nobody is to move until its end is run.
    void endTurnWithTheGame();
    // The game as it stood when the player's turn began: what a take-back returns to.
    struct Snapshot {
        Table table;
        GameState state;
        GameWindowState turn;
        History history;
        std::size_t chanceUsed = 0;
    };
    // The player to move is a person in a game that offers taking back.
    bool personToMoveWithUndo() const;
    void rememberTurnStart();
    // A person's move ends his turn: the turn's start becomes a step back.
    void keepTurnStart();
    void forgetUndo();
    // The hints taken this turn go into the line the turn just wrote.
    void noteHints(int linesBefore);
    // "Duplicate contre le top": the player's tiles back to his rack, the top laid
    // and fixed, both columns credited; the draw step comes next.
    void playTopDraw(TopAnswer answer, std::string word, int points);
    void noteCredit(int points) { m_lastCredit = {m_lastCredit.number + 1, points}; }

    Options& m_options;
    const WordList& m_words;
    // The game's chance, kept so that a move taken back and played again draws alike.
    ReplayableRandom m_random;
    const PlacementCheck* m_placementCheck = nullptr;
    const TopFinder* m_topFinder = nullptr;
    std::optional<TopDraw> m_lastTopDraw;
    GameState m_state;
    GameWindowState m_turn;
    History m_history;
    Table m_table;
    TurnPhase m_phase = TurnPhase::Laying;
    std::uint32_t m_turnNumber = 0;
    std::optional<MoveCount> m_pending;
    CreditedMove m_lastCredit;
    std::optional<Snapshot> m_turnStart;
    std::vector<Snapshot> m_undo;
    int m_hintSteps = 0;
};

} // namespace lettrix
