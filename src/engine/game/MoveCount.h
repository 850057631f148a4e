#pragma once

#include "engine/game/Board.h"
#include "engine/game/GameContext.h"
#include "engine/game/Table.h"
#include "engine/records/Message.h"

#include <array>
#include <string>
#include <vector>

namespace lettrix {

// Why "Compter les points" refused the move laid on the board.
enum class Refusal {
    None,
    Centre,         // the first word of the game does not cover the centre square
    Alignment,      // the new tiles are not all in one row or one column
    Gap,            // the new tiles are in separate pieces, an empty square between them
    NothingCounted, // the move forms no string of two letters or more
    Isolated,       // the move touches no tile of an earlier move
};

// What a count found, for the window to show and for the confirmation to credit.
struct MoveCount {
    Refusal refusal = Refusal::None;
    // The message boxes of the count, in the order they are shown: the seven-tile
    // notices (horizontal, then vertical), then either the refusal's message or,
    // for an accepted move, the missing-word notice when there is one.
    std::vector<Message> messages;
    // The text written into the Info label by a refusal; empty otherwise.
    std::string info;
    // The points of each direction, seven-tile bonus included; 0 after a refusal.
    int horizontalPoints = 0;
    int verticalPoints = 0;
    // The word named in the history line; empty after a refusal.
    std::string mainWord;
    // The letters of the marked squares of each row (index 0 = row 1) and column,
    // run together; what the dictionary check looks up. Filled up to the refusal.
    std::array<std::string, kBoardSize> rowStrings;
    std::array<std::string, kBoardSize> columnStrings;
    // Strings of 2 to 9 letters missing from the word list: rows from top to
    // bottom, then columns from left to right. Empty when the check is off.
    std::vector<std::string> missingWords;

    bool accepted() const { return refusal == Refusal::None; }
    int total() const { return horizontalPoints + verticalPoints; }
};

// Counts the move laid on the board: the tiles in the board area that can still
// be moved. The value grid is first rebuilt from the tiles where they lie now, so
// the count never depends on the rebuild that follows each drop. Stops the move
// clock (clockRunning 0) at the start.
// On a refusal: Lp is restored as before the count, clockRunning goes back to 1,
// the Info text is written into table.info (and returned in `info`).
// On success: Lp is left marked 1/2/3 for the confirmation that follows,
// state.game.longWord holds a string over 9 letters when the check met one, and
// state.window.missingWordNotices has gone up when a notice is shown.
// The tiles themselves are not touched. The caller disables CmdPoint afterwards
// whatever happens.
MoveCount countMove(Table& table, GameContext state);

// The same count for a window that shows the refusal's message first: on a
// refusal nothing is restored yet (Lp keeps the count's marks, the move clock
// stays stopped, Info is unchanged) until finishRefusal runs, once the player
// has closed the message.
MoveCount countMoveBeforeMessages(Table& table, GameContext state);
// After the refusal's message: Info, Lp restored, the move clock runs again from
// where it stopped. Does nothing for an accepted move.
void finishRefusal(Table& table, GameContext state, const MoveCount& count);

// The letter lying on each square (a blank carries the letter given to it); 0 on
// an empty square. Squares 1..225.
using SquareLetters = std::array<char, kSquareCount + 1>;

// A move is one word: the squares of the new tiles, all in one row or one column,
// form together with the tiles already lying between them one unbroken run. Two
// groups of new tiles with an empty square between them are two pieces, refused
// even when the letters of the line run together spell a word. No tile, or one
// tile, is one run.
bool formsOneRun(std::vector<int> newSquares, const SquareLetters& letters);

// After a refusal or a cancelled confirmation: marks 1 go back to 0, marks 2 and
// 3 back to 9.
void restoreMarks(MarkGrid& lp);

} // namespace lettrix
