#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace lettrix {

// The player's settings, read from option.ret at start-up and written back each
// time the game window closes.
struct Options {
    std::string soloName = "Ilvan";
    std::string classicName1 = "Orla";
    std::string classicName2 = "Piet";
    std::string duplicateName1 = "Marceu";
    std::string duplicateName2 = "Soline";
    std::uint8_t wordCheck = 1;      // 1 = every word is looked up, 2 = no lookup
    std::uint8_t boardColour = 1;    // 1 Ardoise, 2 Gris, 3 Vert, 4 Bleu
    std::uint8_t rackPattern = 1;    // 1 Pierre, 2 Bois, 3 Texture
    std::uint8_t timingOn = 0;       // move clock countdown and time limit
    std::string timeLimit = "00:00"; // "mm:ss"
    std::uint8_t timeLimitPass = 1;  // Classic: a player out of time passes
    std::uint8_t soundOn = 0;        // coucou.wav when the time is up
    std::int16_t sevenTileBonus = 50;
    std::uint8_t tileAspect = 1;   // 1 Normal, 2 3D, 3 Metal
    std::uint8_t squareColour = 1; // 1 Unie, 2 Gris foncé, 3 Gris clair, 4 Texture
    std::int16_t manualDraw = 0;   // 1 = the players choose their tiles
    std::uint8_t boldValues = 0;   // 1 = tile values in bold

    bool operator==(const Options&) const = default;
};

inline constexpr const char* kOptionsFileName = "option.ret";
inline constexpr const char* kOptionsLoadFailed = "Impossible de charger le fichier Option.ret.";

// Reads option.ret. Any failure (missing file, missing field, a value that is not
// a number or does not fit) gives every field its default and returns false.
bool readOptions(const std::filesystem::path& path, Options& options);

// The same from the file's bytes.
bool parseOptions(std::string bytes, Options& options);

// The 17 lines of option.ret, Windows-1252, CR LF.
std::string optionsFileBytes(const Options& options);

// Replaces option.ret as a whole; throws RuntimeError when it cannot be written.
void writeOptions(const std::filesystem::path& path, const Options& options);

// A player name as stored in a field: double quotes become apostrophes, and a name
// that the field reader would split or trim (a comma, a leading blank) is quoted.
// Control characters (a line break pasted with a name) become blanks.
std::string nameField(const std::string& name);

// A text field read back from a file as the program keeps it: control characters
// made blanks, double quotes made apostrophes (as the writer does) and a byte
// that Windows-1252 leaves unassigned made '?' (as it is written back).
std::string cleanFieldText(std::string_view read);

} // namespace lettrix
