/*
 * Runs the turn operations of Game. Each public method first checks the turn phase through
 * require() or answering(), hands the rule itself to a free lettrix function that takes the table
 * and a GameContext built from the members, then updates m_phase, m_turnNumber and
 * controls.computerPlays. A move runs count(), countMessagesShown(), answerConfirmation(), then
 * answerCredit() in Duplicate, then draw(); settle() is the shared tail after any step that may
 * hand over the turn. Taking back works on snapshots: settle() remembers a person's turn start,
 * keepTurnStart() pushes it onto m_undo when his move ends, and undo() pops and restores it. Hint
 * steps are counted per turn and appended to the history line the move writes.
 */
#include "engine/game/Game.h"

#include "engine/game/ClubDraw.h"
#include "engine/game/ManualDraw.h"
#include "engine/game/Places.h"
#include "engine/records/Text.h"

#include <algorithm>

namespace lettrix {
namespace {

// Text for the TurnOrderError messages; the switch has no default, so the final "?" covers a value
// outside the enumerators.
const char* phaseName(TurnPhase phase) {
    switch (phase) {
    case TurnPhase::Laying:
        return "laying";
    case TurnPhase::Counted:
        return "counted";
    case TurnPhase::AwaitingConfirmation:
        return "awaiting the confirmation";
    case TurnPhase::AwaitingCredit:
        return "awaiting the credit";
    case TurnPhase::Drawing:
        return "drawing";
    case TurnPhase::Over:
        return "over";
    }
    return "?";
}

// The phases in which the player is answering about a counted move: nothing else
// of the turn may happen until the answer comes.
bool answering(TurnPhase phase) {
    // These three phases lie between count() and the last answer about it. Drops, layPlacement,
    // draw() and the time-out refuse or ignore themselves while one of them holds.
    return phase == TurnPhase::Counted || phase == TurnPhase::AwaitingConfirmation ||
           phase == TurnPhase::AwaitingCredit;
}

} // namespace

// Options and the word list are held by reference and must outlive the game; m_random is built
// over the random source given.
Game::Game(Options& options, const WordList& words, RandomSource& random)
    : m_options(options), m_words(words), m_random(random) {}

// Training always offers it; Classic only when a computer player is set; Duplicate, Top and
// Classic between people never do.
bool Game::undoOffered() const {
    return m_state.gameMode == GameMode::Training ||
           (m_state.gameMode == GameMode::Classic && m_state.computerPlayer != 0);
}

// Also false once the game is over and during the computer's turn, so no snapshot is taken for the
// computer's own turns.
bool Game::personToMoveWithUndo() const {
    return undoOffered() && !m_state.gameOver && !computerToMove();
}

// Phase Laying means no count is under way, so a take-back never lands in the middle of a count's
// dialogs.
bool Game::canUndo() const {
    return !m_undo.empty() && m_phase == TurnPhase::Laying && personToMoveWithUndo();
}

// The count of random values used is kept so undo() can rewind the chance and the same tiles are
// drawn if the move is played again.
void Game::rememberTurnStart() {
    m_turnStart = Snapshot{m_table, m_state, m_turn, m_history, m_random.used()};
}

// Does nothing when no turn start was remembered, for instance when the turn began while taking
// back was not offered.
void Game::keepTurnStart() {
    if (m_turnStart) {
        m_undo.push_back(std::move(*m_turnStart));
        m_turnStart.reset();
    }
}

// Run before a new or opened game so no step can go back into an earlier game; the hint steps go
// too.
void Game::forgetUndo() {
    m_undo.clear();
    m_turnStart.reset();
    m_state.movesTakenBack = false;
    m_hintSteps = 0;
}

void Game::undo() {
    if (!canUndo()) {
        throw TurnOrderError(
            std::string("the undo refused: ") +
            (m_undo.empty() ? "no move to take back" : "the turn is not the player's to lay"));
    }
    // The stack is last-in first-out, so each call goes back one more turn.
    Snapshot back = std::move(m_undo.back());
    m_undo.pop_back();
    // What outlasts the game, or belongs to the window rather than to the moves, stays.
    const GameState now = m_state;
    const GameWindowState turnNow = m_turn;
    m_table = back.table;
    m_state = back.state;
    m_turn = back.turn;
    m_history = back.history;
    m_state.saveFolder = now.saveFolder;
    m_state.openSavedAtStart = now.openSavedAtStart;
    m_state.newGameRequested = now.newGameRequested;
    m_state.beforeGameWindow = now.beforeGameWindow;
    m_state.manualDrawTop = now.manualDrawTop;
    m_state.manualDrawLeft = now.manualDrawLeft;
    m_state.manualDrawPlaced = now.manualDrawPlaced;
    // The game now differs from anything saved, and movesTakenBack records that moves were taken
    // back.
    m_state.unsavedChanges = true;
    m_state.movesTakenBack = true;
    m_turn.dragTile = turnNow.dragTile;
    m_turn.grabX = turnNow.grabX;
    m_turn.grabY = turnNow.grabY;
    m_turn.saveCancelled = turnNow.saveCancelled;
    m_turn.unnamedGameCount = turnNow.unnamedGameCount;
    m_turn.timeLimitHeld = turnNow.timeLimitHeld;
    // The chance goes back to where it stood when this turn began, so the draws that follow
    // repeat.
    m_random.rewindTo(back.chanceUsed);
    m_phase = TurnPhase::Laying;
    m_pending.reset();
    m_hintSteps = 0;
    // The restored snapshot, with the kept fields, becomes the current turn start: a new move
    // pushes it back onto m_undo, and a further undo pops the step before it.
    back.state = m_state;
    back.turn = m_turn;
    m_turnStart = std::move(back);
    // The turn began anew, so the turn number goes up as settle() would make it.
    ++m_turnNumber;
    m_table.controls.computerPlays = computerToMove();
}

UnseenLetters Game::unseen() const {
    const bool againstComputer = m_state.gameMode == GameMode::Classic && m_state.computerPlayer != 0;
    // With the computer as player 1 the person is 2, otherwise 1.
    const int person = m_state.computerPlayer == 1 ? 2 : 1;
    return unseenLetters(m_table, m_state, againstComputer ? person : rackOfPlayerToMove(m_state));
}

bool Game::hintOffered() const {
    return m_phase == TurnPhase::Laying && !m_state.gameOver &&
           (m_state.gameMode == GameMode::Training || m_state.gameMode == GameMode::Classic) &&
           !computerToMove();
}

// Refused outside hintOffered(). With no top placement Info says so and the step count stays as it
// was.
std::string Game::takeHint(const std::optional<Placement>& top) {
    if (!hintOffered()) {
        throw TurnOrderError(std::string("the hint refused: the turn is ") + phaseName(m_phase));
    }
    if (!top) {
        m_table.info = kNoHintText;
        return m_table.info;
    }
    // Each call tells one step more, capped at kHintSteps. The first call gives step 1, the second
    // step 2, and so on until the cap.
    m_hintSteps = std::min(m_hintSteps + 1, kHintSteps);
    m_table.info = hintText(*top, m_hintSteps);
    return m_table.info;
}

// The note goes only onto a line the turn wrote itself: the history must have grown past
// linesBefore. The last line is edited through a copy of all lines handed back to restore(). The
// step count is zeroed in every case.
void Game::noteHints(int linesBefore) {
    if (m_hintSteps > 0 && m_history.count() > linesBefore) {
        std::vector<std::string> lines = m_history.lines();
        lines.back() += hintNote(m_hintSteps);
        m_history.restore(std::move(lines));
    }
    m_hintSteps = 0;
}

void Game::require(std::initializer_list<TurnPhase> phases, const char* operation) const {
    if (std::find(phases.begin(), phases.end(), m_phase) == phases.end()) {
        throw TurnOrderError(std::string(operation) + " refused: the turn is " + phaseName(m_phase));
    }
}

// settle() is skipped on purpose: no turn start is remembered and the computer does not play until
// the end is run.
void Game::endTurnWithTheGame() {
    m_phase = TurnPhase::Over;
    ++m_turnNumber;
    m_table.controls.computerPlays = false;
}

// A game over forces Over. Over and Drawing become Laying, so the next turn may begin; an
// answering phase is left as it is.
void Game::settle() {
    if (m_state.gameOver) {
        m_phase = TurnPhase::Over;
    } else if (m_phase == TurnPhase::Over || m_phase == TurnPhase::Drawing) {
        m_phase = TurnPhase::Laying;
    }
    ++m_turnNumber;
    m_table.controls.computerPlays = computerToMove();
    // A new turn: no hint taken yet; a person's turn may be taken back to here.
    m_hintSteps = 0;
    // Only a person's laying turn in a game offering take-back gets a snapshot.
    if (m_phase == TurnPhase::Laying && personToMoveWithUndo()) {
        rememberTurnStart();
    }
}

// Undo steps and the chance's record are dropped, and the computer player is cleared, before
// startGame runs, so the new game begins between people. settle() then takes its first turn start.
// The result is startGame's code.
int Game::start(GameMode mode, const NameBoxes& names) {
    forgetUndo();
    m_random.forget();
    m_state.computerPlayer = 0;
    m_phase = TurnPhase::Laying;
    m_pending.reset();
    const int emptyBox = startGame(context(), mode, names, m_random);
    settle();
    return emptyBox;
}

void Game::startToOpenSaved(const NameBoxes& names) {
    forgetUndo();
    m_random.forget();
    m_state.computerPlayer = 0;
    m_phase = TurnPhase::Laying;
    m_pending.reset();
    startGameToOpenSaved(context(), names);
    settle();
}

// Any player other than 1 or 2 means no computer. settle() recomputes the computer's control and
// may take a turn start for the person.
void Game::setComputerOpponent(int player, Strength strength) {
    m_state.computerPlayer = static_cast<std::uint8_t>(player == 1 || player == 2 ? player : 0);
    m_state.computerStrength = strength;
    if (m_state.computerPlayer != 0) {
        m_options.manualDraw = 0;
    }
    settle();
}

bool Game::computerToMove() const {
    return m_state.gameMode == GameMode::Classic && !m_state.gameOver && m_state.computerPlayer != 0 &&
           m_state.currentPlayer == m_state.computerPlayer;
}

ComputerView Game::computerView() const {
    return lettrix::computerView(m_table, m_state, m_options);
}

void Game::holdClockForComputer() {
    m_turn.clockRunning = false;
    resetMoveClock(m_table, m_turn);
}

// Only while laying. The move is applied through the same public steps a person uses, so their
// phase rules hold here too.
ComputerTurn Game::playComputerMove(const ComputerMove& move) {
    require({TurnPhase::Laying}, "the computer's move");
    ComputerTurn turn;
    turn.played = move;
    switch (move.kind) {
    case ComputerMove::Kind::Pass:
        break;
    case ComputerMove::Kind::Exchange: {
        // A letter missing from the rack leaves the exchange open for another answer, so it is
        // ended here and the draw number comes back. Every other refusal is ended by
        // answerExchange itself.
        const ExchangeStart start = beginExchange();
        const ExchangeResult result = answerExchange(start, move.exchangeLetters);
        if (result.askAgain) {
            endExchangeUnchanged(start);
        }
        turn.startDraw = result.startDraw;
        turn.refused = !result.startDraw;
        break;
    }
    case ComputerMove::Kind::Place:
        // If the count refuses the move, countMessagesShown() returns no dialog after
        // countFailed() has put the phase back to laying, and the move falls through to refused.
        if (layPlacement(move.tiles)) {
            const MoveCount& counted = count();
            const int points = counted.total();
            if (countMessagesShown()) {
                // Its history line holds the time of its own turn, not what the move
                // clock last showed.
                const int seconds = m_turn.computerTurnSeconds;
                // The time is written as minutes and seconds, the minutes taken mod 100. For
                // example, 125 s gives "02:05".
                m_table.moveTime = text::twoDigits(seconds / 60 % 100) + ":" + text::twoDigits(seconds % 60);
                // The computer confirms its own move at once.
                turn.startDraw = answerConfirmation(Confirmation::Validate).startDraw;
                turn.points = points;
                break;
            }
        }
        turn.refused = true;
        break;
    }
    if (turn.refused) {
        // Not expected: the computer offers only what the rules accept. It passes instead.
        tidyRack();
        turn.played = ComputerMove{};
    }
    if (turn.played.kind == ComputerMove::Kind::Pass) {
        // pass() ends the game when the turn blocks it; it also runs settle() or
        // endTurnWithTheGame() itself.
        turn.endOfGame = pass();
    }
    // What it did comes first in Info, before the line that says who plays next.
    const std::string said = computerMoveSummary(kComputerName, turn.played);
    std::string& info = m_table.info;
    // If Info already holds text, the summary goes before it, joined by a CRLF unless that text
    // already begins with one. Info "\r\nNext: B" becomes the summary followed by "\r\nNext: B".
    info = info.empty() ? said : said + (info.starts_with(text::kCrLf) ? "" : text::kCrLf) + info;
    // After a pass no draw follows: the player's move clock starts at once.
    m_turn.computerTurnSeconds = 0;
    // After a game-ending pass the phase is already Over, and settle() is not run again.
    if (turn.endOfGame) {
        return turn;
    }
    if (turn.played.kind == ComputerMove::Kind::Pass) {
        restartMoveClock();
    }
    // After a placement or an exchange the phase is Drawing, which settle() turns into Laying. The
    // caller then runs the draw step when startDraw is set.
    settle();
    return turn;
}

void Game::setSaveFolder(std::string folder) {
    m_state.saveFolder = std::move(folder);
}

void Game::enterStartUp(const std::string& programFolder) {
    // A save folder already set is kept.
    if (m_state.saveFolder.empty()) {
        m_state.saveFolder = programFolder;
    }
    m_state.beforeGameWindow = true;
}

void Game::setOpenSavedAtStart(bool open) {
    m_state.openSavedAtStart = open;
}

void Game::setNewGameRequested(bool requested) {
    m_state.newGameRequested = requested;
}

void Game::leaveForNewGame() {
    m_state.drawNumber = 0;
}

void Game::dropUnsavedChanges() {
    m_state.unsavedChanges = false;
}

void Game::keepUnsavedChanges() {
    // A failed save on leaving: the cancel flag is cleared and the game counts as unsaved.
    m_turn.saveCancelled = false;
    m_state.unsavedChanges = true;
}

void Game::showInfo(std::string text) {
    m_table.info = std::move(text);
}

void Game::showTiming(bool shown) {
    m_table.timingShown = shown;
}

void Game::clearHistory() {
    m_history.clear();
    // The history count in the game variables is zeroed with the lines.
    m_state.historyCount = 0;
}

void Game::rememberClassicName2(std::string name) {
    m_options.classicName2 = std::move(name);
}

// A fresh table starts in laying; settle() recomputes the computer's control and may remember the
// first turn start.
void Game::build() {
    buildGameWindow(context(), m_table);
    m_phase = TurnPhase::Laying;
    m_pending.reset();
    settle();
}

std::optional<Message> Game::setUp() {
    return setUpGame(context(), m_table);
}

void Game::finishSetUp() {
    lettrix::finishSetUp(context(), m_table);
}

DrawOutcome Game::draw() {
    // require() with Drawing alone always throws for these phases. The draw is therefore refused
    // while an answer about a count is awaited, and accepted from laying, drawing or over.
    if (answering(m_phase)) {
        require({TurnPhase::Drawing}, "the draw");
    }
    const DrawOutcome outcome = drawStep(m_table, context(), m_random, m_placementCheck);
    // An ended game goes straight to Over without settle(). Otherwise Drawing is set only so that
    // settle() moves it on to Laying, counting a new turn.
    if (outcome.endOfGame) {
        m_phase = TurnPhase::Over;
    } else {
        m_phase = TurnPhase::Drawing;
        settle();
    }
    m_table.controls.computerPlays = computerToMove();
    return outcome;
}

RemainingOutcome Game::remainingLetters(bool asked) {
    if (asked) {
        // Only a press of the button sets the flag; other calls leave it as it was.
        m_turn.remainingLettersAsked = true;
    }
    return remainingLettersStep(m_table, context());
}

Drop Game::dropOnSquare(int tile, int square) {
    if (answering(m_phase)) {
        // Drops are ignored while a count's answers are awaited, so the counted tiles cannot move
        // under the dialogs.
        return Drop::Ignored;
    }
    return lettrix::dropOnSquare(m_table, tile, square);
}

void Game::giveBlankLetter(int tile, char letter) {
    lettrix::giveBlankLetter(m_table, tile, letter);
}

void Game::finishDrop(int tile, int square) {
    finishBoardDrop(m_table, context(), tile, square);
    // The value grid is rebuilt after every board drop.
    lettrix::rebuildValues(m_table);
}

Drop Game::dropOnSlot(int tile, int player, int slot) {
    if (answering(m_phase)) {
        return Drop::Ignored;
    }
    const Drop drop = lettrix::dropOnSlot(m_table, tile, player, slot);
    // The grid is rebuilt only when the tile actually landed on the slot.
    if (drop == Drop::Placed) {
        lettrix::rebuildValues(m_table);
    }
    return drop;
}

bool Game::layTile(int tile, int square, std::optional<char> blankLetter) {
    const Drop drop = dropOnSquare(tile, square);
    if (drop == Drop::Ignored) {
        return false;
    }
    // The blank letter is applied only when the drop asks for one; a letter given with an ordinary
    // tile is not used.
    if (drop == Drop::NeedsBlankLetter && blankLetter) {
        giveBlankLetter(tile, *blankLetter);
    }
    finishDrop(tile, square);
    return true;
}

bool Game::layPlacement(const std::vector<PlacedTile>& tiles) {
    if (answering(m_phase)) {
        return false;
    }
    // Tiles lying on the board go back to the rack first, so the placement is laid onto an empty
    // board move.
    tidyRack();
    const int player = rackOfPlayerToMove(m_state);
    std::vector<int> taken;
    for (const PlacedTile& placed : tiles) {
        int tile = 0;
        // Slots are searched from 1 to kRackSize for the first tile that matches: any blank for a
        // blank, or an ordinary tile with the same letter.
        for (int k = 1; k <= kRackSize && tile == 0; ++k) {
            const int t = m_table.tiles.tileOnSlot(player, k);
            if (t != 0 &&
                (placed.blank ? isBlank(t) : !isBlank(t) && m_table.tiles[t].letter == placed.letter)) {
                tile = t;
            }
        }
        if (tile == 0 || !layTile(tile, placed.square, placed.letter)) {
            // On any miss or refused drop, every tile laid so far goes back to the rack.
            tidyRack();
            return false;
        }
    }
    return true;
}

void Game::rebuildValues() {
    lettrix::rebuildValues(m_table);
}

void Game::tidyRack() {
    try {
        lettrix::tidyRack(m_table, m_state);
    } catch (...) {
        // Half-tidied: nothing can be counted or tidied before a tile moves again.
        m_table.controls.countEnabled = false;
        m_table.controls.tidyEnabled = false;
        throw;
    }
}

const MoveCount& Game::count() {
    require({TurnPhase::Laying}, "the count");
    try {
        // A throw from the count resets the pending count and the phase before it is passed on.
        m_pending = countMoveBeforeMessages(m_table, context());
    } catch (...) {
        countFailed();
        throw;
    }
    // Only in Top, for an accepted count that found missing words and has messages to show.
    if (m_state.gameMode == GameMode::Top && m_pending->accepted() && !m_pending->missingWords.empty() &&
        !m_pending->messages.empty()) {
        // The missing-word notice is the last message of an accepted count.
        Message& notice = m_pending->messages.back();
        notice.text += std::string(text::kCrLf) + text::kCrLf + kTopMissingWordNote;
    }
    m_phase = TurnPhase::Counted;
    // The reference stays valid until the pending count is reset by a cancel, a failure or the Top
    // draw.
    return *m_pending;
}

std::optional<ConfirmationDialog> Game::countMessagesShown() {
    require({TurnPhase::Counted}, "the end of the count's messages");
    try {
        // A refusal takes effect once its message is closed: until then the move
        // clock stays stopped and Info keeps its text.
        lettrix::finishRefusal(m_table, context(), *m_pending);
        if (!m_pending->accepted()) {
            countFailed();
            return std::nullopt;
        }
        m_phase = TurnPhase::AwaitingConfirmation;
        ConfirmationDialog dialog = openConfirmation(m_state, *m_pending);
        if (m_state.gameMode == GameMode::Top && !m_pending->missingWords.empty()) {
            // In Top a move with a missing word scores nothing, so the dialog shows 0 points.
            dialog.points = "0";
        }
        return dialog;
    } catch (...) {
        countFailed();
        throw;
    }
}

MoveValidation Game::answerConfirmation(Confirmation answer) {
    require({TurnPhase::AwaitingConfirmation}, "the confirmation's answer");
    // Top skips confirmMove. The draw is played at once and scores points, which is 0 when a word
    // is missing, while the credit notes the full counted total.
    if (m_state.gameMode == GameMode::Top && answer == Confirmation::Validate) {
        // A word missing from the list scores nothing in this kind of game.
        const int points = m_pending->missingWords.empty() ? m_pending->total() : 0;
        const std::string word = m_pending->mainWord;
        const int counted = m_pending->total();
        m_state.dialogAnswer = 1;
        try {
            playTopDraw(TopAnswer::Word, word, points);
        } catch (...) {
            countFailed();
            throw;
        }
        noteCredit(counted);
        MoveValidation validation;
        validation.startDraw = true;
        return validation;
    }
    // Taken before confirmMove, which may hand the turn over: whether a person moved, and how long
    // the history was for noteHints().
    const bool person = personToMoveWithUndo();
    const int lines = m_history.count();
    try {
        const MoveValidation validation =
            confirmMove(m_table, context(), *m_pending, answer == Confirmation::Validate ? 1 : 2);
        if (answer == Confirmation::Validate) {
            if (person) {
                keepTurnStart();
            }
            noteHints(lines);
        }
        // The same tiles are counted once: the next count waits for a tile to move.
        m_table.controls.countEnabled = false;
        // A cancel returns to laying with the count dropped. A Duplicate move waits for its
        // credit, keeping the count. Any other move is credited and the draw comes next.
        if (answer == Confirmation::Cancel) {
            m_phase = TurnPhase::Laying;
            m_pending.reset();
        } else if (validation.askDuplicateCredit) {
            m_phase = TurnPhase::AwaitingCredit;
        } else {
            m_phase = TurnPhase::Drawing;
            noteCredit(m_pending->total());
        }
        m_table.controls.computerPlays = computerToMove();
        return validation;
    } catch (...) {
        countFailed();
        throw;
    }
}

MoveValidation Game::answerCredit(CreditTo player) {
    require({TurnPhase::AwaitingCredit}, "the credit's answer");
    try {
        const MoveValidation validation =
            creditDuplicateMove(m_table, context(), *m_pending, player == CreditTo::Player1 ? 1 : 2);
        m_phase = TurnPhase::Drawing;
        noteCredit(m_pending->total());
        return validation;
    } catch (...) {
        countFailed();
        throw;
    }
}

void Game::countFailed() {
    // The same tiles are counted once: the next count waits for a tile to move.
    m_table.controls.countEnabled = false;
    m_pending.reset();
    // Only an answering phase goes back to laying; a failure in another phase keeps its phase.
    if (answering(m_phase)) {
        m_phase = TurnPhase::Laying;
    }
}

bool Game::pass() {
    require({TurnPhase::Laying}, "the pass");
    // In Top a pass plays the draw at 0 points and never ends the game.
    if (m_state.gameMode == GameMode::Top) {
        playTopDraw(TopAnswer::Pass, "", 0);
        return false;
    }
    // Taken before passTurn, which may hand the turn over.
    const bool person = personToMoveWithUndo();
    const int lines = m_history.count();
    const bool ended = passTurn(m_table, context());
    if (person) {
        keepTurnStart();
    }
    noteHints(lines);
    if (ended) {
        // The second turn in a row without a word, the bag empty: the end follows.
        endTurnWithTheGame();
    } else {
        settle();
    }
    return ended;
}

void Game::playTopDraw(TopAnswer answer, std::string word, int points) {
    // The marks of a counted move go; its tiles go back to the rack.
    restoreMarks(m_table.squareMarks);
    m_pending.reset();
    m_phase = TurnPhase::Laying;
    // The move time shown is kept as the validated one before the clock is reset below.
    m_table.validatedMoveTime = m_table.moveTime;
    tidyRack();
    TopDraw draw;
    draw.rack = rackLettersOf(m_table);
    draw.answer = answer;
    draw.playerWord = std::move(word);
    draw.playerPoints = points;
    draw.moveTime = m_table.moveTime;
    // With no finder the draw keeps no top, and it is handled as a draw with no placement.
    if (m_topFinder != nullptr) {
        draw.top = m_topFinder->top(BoardLetters::fixedTiles(m_table), draw.rack, m_options.sevenTileBonus);
    }
    if (draw.top && !layPlacement(draw.top->tiles)) {
        draw.top.reset(); // not expected: the generator offers only what the rack holds
    }
    if (draw.top) {
        fixMoveTiles(m_table);
        rebuildValues();
    } else if (!bagIsEmpty(m_state)) {
        // No placement at all: the draw is refused and its letters go back to the bag.
        returnRackToBag(m_table, m_state);
    }
    creditTopDraw(m_table, context(), draw);
    // The move clock goes back to zero and stays stopped until the next draw.
    resetMoveClock(m_table, m_turn);
    m_table.moveTime = "00:00";
    m_turn.clockRunning = false;
    m_lastTopDraw = std::move(draw);
    // The draw step comes next; the computer never plays in Top.
    m_phase = TurnPhase::Drawing;
    m_table.controls.computerPlays = false;
}

bool Game::canResign() const {
    // Also needs a draw already made (drawNumber above 0), so no resigning before the first rack.
    return m_phase == TurnPhase::Laying && m_state.gameMode == GameMode::Classic && !m_state.gameOver &&
           m_state.drawNumber > 0 && !computerToMove();
}

Message Game::resignQuestion() const {
    return lettrix::resignQuestion(m_state);
}

void Game::resign() {
    if (!canResign()) {
        throw TurnOrderError("resigning is for the player to move in a Classic game");
    }
    resignClassic(m_table, context());
    endTurnWithTheGame();
}

bool Game::endIfBlockedWhenOpened() {
    // The game ends only when the bag is empty and the rack fits nowhere; otherwise nothing
    // changes.
    if (!soloBlocked(m_table, m_state, m_placementCheck)) {
        return false;
    }
    endBlockedSolo(m_table, context());
    endTurnWithTheGame();
    return true;
}

ExchangeStart Game::beginExchange() {
    // The phase stays Laying for the whole exchange; only answerExchange moves it on.
    require({TurnPhase::Laying}, "the exchange");
    return lettrix::beginExchange(m_table, context());
}

void Game::endExchangeUnchanged(const ExchangeStart& start) {
    lettrix::endExchangeUnchanged(m_table, context(), start);
}

ExchangeResult Game::answerExchange(const ExchangeStart& start, const std::string& answer) {
    require({TurnPhase::Laying}, "the exchange's letters");
    const bool person = personToMoveWithUndo();
    const int lines = m_history.count();
    const ExchangeResult result = lettrix::answerExchange(m_table, context(), start, answer);
    // The phase and the undo step change only when tiles actually went back to the bag.
    if (result.startDraw) {
        m_phase = TurnPhase::Drawing;
        if (person) {
            keepTurnStart();
        }
        noteHints(lines);
    }
    m_table.controls.computerPlays = computerToMove();
    return result;
}

void Game::exchangeFailed() {
    // Clears the draw number kept during the exchange, so "Tirage" shows the real number again.
    m_table.drawShownDuringExchange.reset();
}

SecondTick Game::everySecond() {
    return lettrix::everySecond(m_table, context());
}

void Game::restartMoveClock() {
    lettrix::restartMoveClock(m_table, m_turn);
}

TimeOutOutcome Game::afterTimeLimitNotice() {
    // As in draw(), require() throws for every answering phase, so a time-out is refused while a
    // count's answer is awaited.
    if (answering(m_phase)) {
        require({TurnPhase::Laying}, "the time-out");
    }
    if (m_state.gameMode == GameMode::Top) {
        // The draw ends at zero: 0 points, the top is laid, the next draw follows.
        TimeOutOutcome outcome;
        // In Top only a laying turn of a live game plays the draw; otherwise an empty outcome
        // returns.
        if (m_phase == TurnPhase::Laying && !m_state.gameOver) {
            playTopDraw(TopAnswer::TimeOut, "", 0);
            outcome.startDraw = true;
        }
        return outcome;
    }
    const TimeOutOutcome outcome = lettrix::afterTimeLimitNotice(m_table, context());
    if (outcome.endOfGame) {
        endTurnWithTheGame();
    } else {
        settle();
    }
    return outcome;
}

void Game::beginEnd() {
    m_phase = TurnPhase::Over;
    m_table.controls.remainingEnabled = false;
    beginEndOfGame(m_state);
    m_table.controls.computerPlays = computerToMove();
}

EndOfGame Game::end() {
    return endOfGame(m_table, context());
}

void Game::finishEnd() {
    finishEndOfGame(m_state);
    m_phase = TurnPhase::Over;
    m_table.controls.computerPlays = computerToMove();
}

std::string Game::suggestSaveName() {
    return lettrix::suggestSaveName(m_table, m_state, m_turn);
}

SavedGame Game::savedGame() {
    return savedGameOf(m_table, context());
}

SavedGame Game::savedGameIn(std::string folder) {
    // The cancel flag is cleared and the folder becomes the one the dialogs open next time.
    m_turn.saveCancelled = false;
    m_state.saveFolder = std::move(folder);
    return savedGame();
}

void Game::markSaved(const std::string& gameName) {
    lettrix::markSaved(m_table, context(), gameName);
}

void Game::cancelSave() {
    lettrix::cancelSave(context());
}

Message Game::restore(const SavedGame& saved, const std::string& gameName, const std::string& nameInCapitals,
                      const FileStamp& stamp) {
    // Undo steps and the chance's record are dropped before the file's game replaces the current
    // one.
    forgetUndo();
    m_random.forget();
    Message presented = restoreSavedGame(saved, gameName, nameInCapitals, stamp, m_table, context());
    // The computer plays under its own name: player 2 when it was given that place,
    // else player 1.
    m_state.computerPlayer = 0;
    if (m_state.gameMode == GameMode::Classic) {
        // Player 2 is checked first, so a game naming the computer twice gives it place 2.
        if (m_state.playerName2 == kComputerName) {
            m_state.computerPlayer = 2;
        } else if (m_state.playerName1 == kComputerName) {
            m_state.computerPlayer = 1;
        }
    }
    m_phase = TurnPhase::Laying;
    m_pending.reset();
    // settle() may remember the opened game's first turn start for taking back.
    settle();
    return presented;
}

std::optional<Place> Game::openManualDraw() {
    return loadManualDraw(m_table, m_state);
}

void Game::takeChosenTiles(std::string_view letters) {
    lettrix::takeChosenTiles(m_table, m_state, letters);
    // The turn begins with the rack the player chose.
    if (m_phase == TurnPhase::Laying && personToMoveWithUndo()) {
        rememberTurnStart();
    }
}

void Game::closeManualDraw(Place windowPlace) {
    lettrix::closeManualDraw(m_state, windowPlace);
}

} // namespace lettrix
