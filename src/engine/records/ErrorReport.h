#pragma once

#include <cstdint>
#include <string>

namespace lettrix {

// The last failure caught by a handler, overwritten by each report.
struct ErrorReport {
    std::string errorDescription;
    int errorNumber = 0;
    std::string locationCode; // three digits, the handler's own code
    // A file that could not be written (the old one is whole): reported, never
    // counted toward ending the program, so that a full disk cannot cost the game.
    bool failedWrite = false;
};

// Where a report comes from: each handler that can fail has its own code.
namespace location {
inline constexpr const char* kLoadWordList = "101";
inline constexpr const char* kPass = "104";
inline constexpr const char* kExchange = "105";
inline constexpr const char* kResign = "119";
inline constexpr const char* kTidyRack = "106";
inline constexpr const char* kEndOfGame = "107";
inline constexpr const char* kCountMove = "108";
inline constexpr const char* kBuildGameWindow = "109";
inline constexpr const char* kGameStartTimer = "110";
inline constexpr const char* kDrawTiles = "112";
inline constexpr const char* kSaveGame = "114";
inline constexpr const char* kDeleteGame = "115";
inline constexpr const char* kOpenGame = "116";
inline constexpr const char* kTimeLimit = "117";
inline constexpr const char* kAllWordsDriver = "118";
inline constexpr const char* kTrainingScores = "127";
inline constexpr const char* kClassicScores = "128";
inline constexpr const char* kDuplicateScores = "129";
inline constexpr const char* kTopScores = "136"; // the table of "Duplicate contre le top"
inline constexpr const char* kPrintPreview = "135";
} // namespace location

// How many reports have been counted; the third counted report ends the program.
struct ErrorCounters {
    std::uint8_t windowClosedFlag = 0; // set when one of the listed windows closes
    std::uint8_t errorReportCount = 0; // never reset
};

// A file that could not be read or written (a device error, a full disk, a refused
// permission, a path that cannot be used or reached): the player can mend it, it
// is never the program's fault and never counts toward ending the program.
bool isFileFailure(const ErrorReport& report);
// A failure told in a plain message box with its own text rather than in the error
// window (which tells the player the program is at fault): a failed write, a full
// disk, a refused permission.
bool isToldPlainly(const ErrorReport& report);

// Counts one report unless a window was just closed (the flag is then consumed)
// or the report is of a file failure. Returns true when this report is the third
// counted one: the program must end.
bool countReport(ErrorCounters& counters, const ErrorReport& report = {});

// The text of the error window.
std::string errorWindowText(const ErrorReport& report);

} // namespace lettrix
