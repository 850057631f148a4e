#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace lettrix {

// The sizes the game window may be shown at, in percent of its own size.
inline constexpr std::array<int, 6> kDisplayScaleSteps = {100, 125, 150, 175, 200, 250};

// The strengths of the computer opponent, by the names the player sees.
inline constexpr std::array<std::string_view, 4> kComputerStrengthNames = {"Débutant", "Amateur", "Expert",
                                                                           "Champion"};

// The strength the computer played at in a game saved against it, by the saved
// file's full path.
struct SavedGameStrength {
    std::string path;
    std::string strength; // one of kComputerStrengthNames
    bool operator==(const SavedGameStrength&) const = default;
};
// The games remembered at most: the oldest is forgotten first.
inline constexpr std::size_t kRememberedSavedGames = 50;

// The program's own choices kept between runs, beside option.ret (which keeps its
// own format): the Classic opponent, the size of the game window and its contrast.
struct Settings {
    bool playAgainstComputer = false;
    // One of kComputerStrengthNames.
    std::string computerStrength = "Amateur";
    // 0 until the player (or the first start) has chosen; else one of kDisplayScaleSteps.
    int displayScale = 0;
    // The games saved against the computer, the most recent last.
    std::vector<SavedGameStrength> savedGames;
    // "Contraste élevé": the game window's texts and the tile values drawn so that they
    // stand out at least 4.5 to 1 from what lies behind them.
    bool highContrast = false;

    bool operator==(const Settings&) const = default;
};

// The strength remembered for a saved game's path; "" when it is not remembered.
std::string savedGameStrength(const Settings& settings, std::string_view path);
// Remembers (or forgets, for an empty strength) the strength of a game saved at a path.
void rememberSavedGameStrength(Settings& settings, const std::string& path, std::string_view strength);

// In the program's folder, next to option.ret.
inline constexpr const char* kSettingsFileName = "lettrix.ini";

// The strength name as the file keeps it ("Débutant", "Amateur" or "Expert") for
// the name itself or a hand-typed variant ("debutant", "EXPERT"); "" for any other text.
std::string computerStrengthName(std::string_view typed);
// 0 or one of kDisplayScaleSteps.
bool isDisplayScaleSetting(int percent);

// Reads the settings file. Never throws: a missing, unreadable or damaged file
// gives the defaults, field by field (a good line is kept even when another is
// damaged). Unknown keys and lines that are not "key=value" are ignored.
Settings readSettings(const std::filesystem::path& path);
// The same from the file's bytes (UTF-8, LF or CR LF).
Settings parseSettings(std::string_view bytes);

// The file's bytes: a comment line then one "key=value" line per field, UTF-8, LF;
// a remembered saved game is one "savedGameStrength=<strength> <path>" line.
// A value the reader would refuse is written as its default.
std::string settingsFileBytes(const Settings& settings);

// Replaces the file as a whole (a crash leaves the old file or the new one);
// throws WriteError when it cannot be written, the old file then left as it was.
void writeSettings(const std::filesystem::path& path, const Settings& settings);

} // namespace lettrix
