#pragma once

#include "engine/game/Board.h"
#include "engine/game/Tiles.h"

#include <cstdint>
#include <optional>
#include <string>

namespace lettrix {

// The points and averages shown in the score table.
struct ScoreBoard {
    int total1 = 0;                // LblTotJ1
    int total2 = 0;                // LblTotJ2
    int total = 0;                 // LblTotal: both players together
    std::string average1 = "0,00"; // LblMoyJ1
    std::string average2 = "0,00"; // LblMoyJ2
    std::string average = "0,00";  // LblMoyenne
    // Top: the player's total as a share of the top's ("87,5 %") and the points
    // lost to the top (le négatif, 0 or less).
    std::string share = "0,0 %";
    int negative = 0;

    bool operator==(const ScoreBoard&) const = default;
};

// Which command buttons the rules allow.
struct Controls {
    bool countEnabled = false;    // "Compter les points"
    bool tidyEnabled = false;     // "Ranger les jetons"
    bool exchangeEnabled = true;  // "Echanger lettres"
    bool passEnabled = true;      // "Passer son tour"
    bool saveEnabled = false;     // save button
    bool remainingEnabled = true; // "Lettres restantes": of no use once the game has ended
    // The computer is to move: while it plays, the player's commands wait.
    bool computerPlays = false;

    bool operator==(const Controls&) const = default;
};

// Everything a game window shows, in parts: each part is one piece of the window
// that repaints alone when it changes (the game model compares part by part and
// says which changed). A field belongs to one part, never to the table itself.

// The tiles: where each lies, its letter and its marks; the letter values and the
// marks of the squares, which follow the tiles.
struct TileLayout {
    TileSet tiles;
    ValueGrid squareValues{}; // the value of the letter on each square (0: empty)
    MarkGrid squareMarks;     // what lies on each square: fixed, laid this turn, premium
    bool operator==(const TileLayout&) const = default;
};

// Which racks show their slots.
struct RackSlots {
    bool rack1Shown = false; // the slots of player 1's rack
    bool rack2Shown = false;
    bool operator==(const RackSlots&) const = default;
};

// The score table and Info.
struct ScoreTexts {
    ScoreBoard scores;
    // LblTirage while an exchange has set the draw number aside: the number it
    // showed when the exchange began. Otherwise LblTirage shows the draw number.
    std::optional<std::int16_t> drawShownDuringExchange;
    std::string info;
    bool player2Shown = false; // name, points and average of player 2
    bool combinedShown = true; // combined total and average with their headings
    int secondRowGap = 585;    // twips between the two lines of the score table
    bool timingShown = true;   // the seconds-left countdown and its heading
    std::string rackLetters1;  // LblLJ1: letters drawn onto rack 1
    std::string rackLetters2;  // LblLJ2
    bool operator==(const ScoreTexts&) const = default;
};

// The clocks.
struct ClockTexts {
    std::string secondsLeft = "000";    // LblDecTps
    std::string moveClock = "00:00:00"; // lblCommunication
    std::string moveTime = "00:00";     // LblTps1
    std::string gameTime = "00:00:00";  // LblTps2
    // The time of the move being credited, taken from LblTps1 when the move is
    // validated, before the move clock goes back to zero: its history line shows
    // it even when the Duplicate credit is asked while the clock shows 00:00.
    std::string validatedMoveTime = "00:00";
    bool operator==(const ClockTexts&) const = default;
};

// The command buttons the rules allow.
struct CommandStates {
    Controls controls;
    bool operator==(const CommandStates&) const = default;
};

// The window itself: its title, and whether it shows (after the first draw).
struct WindowFrame {
    std::string caption = "Motrellographe";
    bool visible = false;
    bool operator==(const WindowFrame&) const = default;
};

// Built anew for every game; the rules change it and the window redraws from it.
struct Table : TileLayout, RackSlots, ScoreTexts, ClockTexts, CommandStates, WindowFrame {
    bool operator==(const Table&) const = default;
};

namespace detail {
struct TableParts : TileLayout, RackSlots, ScoreTexts, ClockTexts, CommandStates, WindowFrame {};
} // namespace detail
// A field added to the table itself would change unseen by the windows.
static_assert(sizeof(Table) == sizeof(detail::TableParts),
              "every field of the table belongs to one of its parts");

} // namespace lettrix
