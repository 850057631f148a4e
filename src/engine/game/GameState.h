#pragma once

#include "engine/game/Strength.h"
#include "engine/game/Tiles.h"

#include <array>
#include <cstdint>
#include <string>

namespace lettrix {

// Top: "Duplicate contre le top", one player against the best placement of every draw.
enum class GameMode : std::uint8_t { None = 0, Training = 1, Classic = 2, Duplicate = 3, Top = 4 };

// Program-wide variables of the game, shared by every window.
struct GameState {
    GameMode gameMode = GameMode::None;
    std::uint8_t currentPlayer = 0; // 1 or 2; always 1 in Training, Duplicate and Top
    std::string playerName1;        // at most 10 characters
    std::string playerName2;
    std::string firstPlayerName; // Classic: who began; a new draw starts when the turn comes back
    std::int16_t drawNumber = 0;
    std::array<std::uint8_t, kTileCount + 1> inBag{}; // per tile: 1 still in the bag
    bool unsavedChanges = false;
    bool gameOver = false;
    bool openSavedAtStart = false;
    bool newGameRequested = false;
    std::int16_t historyCount = 0;
    std::uint8_t manualDrawPlayer = 0;
    std::int16_t manualDrawCount = 0;
    bool manualDrawOpen = false;
    // Where the manual draw window was when it last closed (twips), kept for the run.
    int manualDrawTop = 0;
    int manualDrawLeft = 0;
    bool manualDrawPlaced = false; // once the manual draw window has been opened
    bool beforeGameWindow = false;
    std::string saveFolder;
    std::string longWord;          // a string over 9 letters met by the last dictionary check
    std::uint8_t dialogAnswer = 0; // last answer of the confirmation or Duplicate dialog
    // Classic against the computer: the player it plays (1 or 2; 0 in a game between
    // people) and its strength. Not written into a saved game: the computer is
    // recognised there by the name it plays under.
    std::uint8_t computerPlayer = 0;
    Strength computerStrength = Strength::Amateur;
    // A move of this game was taken back ("Annuler le coup"): its best-score entry says so.
    bool movesTakenBack = false;
};

// Why a game ended (its number as the history of the program has always written it).
enum class EndCause : std::int16_t {
    None = 0,
    TrainingRackEmptied = 11,  // Training: the rack is empty and the bag too
    Player1EmptiedRack = 21,   // Classic: player 1 laid his last letters, the bag empty
    Player2EmptiedRack = 22,   // Classic: player 2 likewise
    DuplicateRackEmptied = 31, // Duplicate: the rack is empty and the bag too
    TrainingBlocked = 12,      // Training: the bag empty, the rack laid nowhere
    BothBlocked = 23,          // Classic: the bag empty, two turns in a row without a word
    DuplicateBlocked = 32,     // Duplicate: the bag empty, the rack laid nowhere
    Player1Resigned = 24,      // Classic: player 1 resigned, player 2 wins
    Player2Resigned = 25,      // Classic: player 2 resigned, player 1 wins
    TopRackEmptied = 41,       // Top: the rack is empty and the bag too
    TopBlocked = 42,           // Top: the bag empty, the rack laid nowhere
    TopNoValidRack = 43,       // Top: the letters left cannot make a rack the draw accepts
};

// Variables of the game window. Building the window for a new game resets the
// fields that have a start value; the others keep their last value.
struct GameWindowState {
    bool wordOnBoard = false;
    std::uint8_t turnPlayer = 0;
    std::int16_t manualDrawGame = 0; // kept
    bool remainingLettersAsked = false;
    bool clockRunning = false;
    int clockHours = 0;
    int clockMinutes = 0;
    int clockSeconds = 0;
    std::string gameDuration = "00:00:00";
    std::uint8_t movesPlayer1 = 0;
    std::uint8_t movesPlayer2 = 0;
    std::uint8_t missingWordNotices = 0;
    // Seconds of the computer's turn so far: the time written in its history line.
    int computerTurnSeconds = 0;
    bool saveCancelled = false;         // kept
    EndCause endCause = EndCause::None; // kept
    std::string leftoverLetters;        // kept
    std::int16_t leftoverPoints = 0;    // kept
    int unnamedGameCount = 0;           // kept: games saved as "PartieN" in this run
    // While the player changes the options, the time limit is not enforced.
    bool timeLimitHeld = false; // kept

    // Gives the fields that have a start value their start value.
    void resetForNewWindow();
};

} // namespace lettrix
