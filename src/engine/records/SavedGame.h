#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace lettrix {

// Where one tile picture lay when the game was saved, in twips.
struct SavedTilePlace {
    int top = 0;
    int left = 0;
    bool operator==(const SavedTilePlace&) const = default;
};

// The contents of a saved game (*.par), field by field, as the game window shows
// them. A text file, Windows-1252, CR LF:
//   1          1 when the game is over, else 0
//   2..205     Top then Left of each tile 1..102
//   206        52 equal signs
//   207..227   draw number, first player, player to move, kind of game, manual
//              draw, the two names, the moves credited in Duplicate, the game's
//              duration, the window's player to move, the three point totals,
//              the letters drawn onto each rack, the three averages (full stop),
//              the letters of the two blanks
//   228        52 equal signs
//   229..      the history, one line each (the average's comma as a full stop)
struct SavedGame {
    static constexpr int kTiles = 102;
    // More history lines than any game can play (the game counts them in 16 bits):
    // a file holding more is refused as damaged.
    static constexpr int kMaxHistoryLines = 30000;

    int gameOver = 0;
    std::array<SavedTilePlace, kTiles + 1> tiles{}; // 1..102
    int drawNumber = 1;
    std::string firstPlayerName;
    int currentPlayer = 1;
    int gameMode = 1; // 1 Training, 2 Classic, 3 Duplicate, 4 Duplicate against the top
    int manualDraw = 0;
    std::string playerName1;
    std::string playerName2;
    int movesPlayer1 = 0;
    int movesPlayer2 = 0;
    std::string gameDuration = "00:00:00";
    int turnPlayer = 0;
    int total1 = 0;
    int total2 = 0;
    int total = 0;
    std::string rackLetters1;
    std::string rackLetters2;
    // As the score table shows them, with the decimal comma ("12,50").
    std::string average1 = "0,00";
    std::string average2 = "0,00";
    std::string average = "0,00";
    char blankLetter1 = '?'; // '?' while the blank has no letter
    char blankLetter2 = '?';
    // The history lines. Written as the list holds them; read back without their
    // leading blank and with one blank at their end, as the list then shows them.
    std::vector<std::string> history;

    bool operator==(const SavedGame&) const = default;
};

inline constexpr const char* kSavedGameSeparator = "====================================================";
inline constexpr const char* kSavedGameExtension = ".par";
// A saved game is a few kilobytes; a larger file is refused unread.
inline constexpr std::size_t kMaxSavedGameBytes = std::size_t{1} << 20;

// The bytes of the file: every line ended by CR LF.
std::string savedGameBytes(const SavedGame& game);
// Writes the file whole (a temporary file renamed over the old one); throws
// RuntimeError when it cannot be written.
void writeSavedGame(const std::filesystem::path& path, const SavedGame& game);

// Reads a whole saved game with the field reader. Nothing is returned unless
// every field up to the second separator is there and holds what it should; a
// damaged file throws RuntimeError with the usual number, its description telling
// which line failed. The history is every line up to the end of the file, however
// long the game was.
SavedGame readSavedGame(std::string bytes);
// Reads the file at path (53 when it is missing).
SavedGame readSavedGameFile(const std::filesystem::path& path);

// Deletes a saved game; throws RuntimeError (53 missing, 70 refused, 75 otherwise).
void deleteSavedGameFile(const std::filesystem::path& path);

// A history line as the file holds it: the comma of a move's average becomes a
// full stop (for every line the game writes that is the line's first comma). A line
// that still holds a comma (a name with a comma) is quoted, its double quotes
// turned into apostrophes, so that the field reader gives it back whole.
std::string historyFileLine(std::string_view line);
// A history field read back: the average of a move line gets its comma again,
// then one blank is appended.
std::string historyListLine(std::string_view field);

// The name of a saved game from its file name: without its ".par" (any case).
std::string savedGameName(std::string_view fileName);

} // namespace lettrix
