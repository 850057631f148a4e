/*
 * Reads and writes the player's settings file, which holds key=value lines. parseSettings walks
 * the lines and takes the last readable value for each known key; it ignores comments, unknown
 * keys and values it cannot read, so a damaged line loses only itself. readSettings falls back to
 * the defaults when the file cannot be read at all. settingsFileBytes writes a normalised form
 * back: strength names as listed, an unknown scale replaced by the default, and each remembered
 * saved game as its strength then its escaped path. rememberSavedGameStrength keeps that list free
 * of repeated paths and bounded, and the parser feeds every savedGameStrength line through it, so
 * the same rules hold on reading.
 */
#include "engine/records/Settings.h"

#include "engine/records/TextFile.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <optional>

namespace lettrix {
namespace {

// A settings file is a few lines, at most fifty saved games' paths (each up to the
// system's 4096 bytes, escaped): anything much larger is not ours.
constexpr std::size_t kMaxSettingsBytes = std::size_t{1} << 20;

// Keys are compared exactly after trimming, so their case matters, unlike that of the values.
constexpr std::string_view kPlayAgainstComputerKey = "playAgainstComputer";
constexpr std::string_view kComputerStrengthKey = "computerStrength";
constexpr std::string_view kDisplayScaleKey = "displayScale";
constexpr std::string_view kSavedGameKey = "savedGameStrength";
constexpr std::string_view kHighContrastKey = "highContrast";

// Carriage returns count as blanks so that a file with CR LF line ends reads like one with LF; a
// line feed never reaches here because parseSettings splits on it.
std::string_view trimmed(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && blank(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && blank(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

// Lower-case ASCII with the accented e of "Débutant" made a plain e, so that a
// name typed by hand without its accent or in capitals is still recognised.
std::string folded(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        // The bounds test keeps a lead byte at the very end from reading past the view; such a
        // byte is copied unchanged.
        if (c == '\xC3' && i + 1 < s.size() && (s[i + 1] == '\xA9' || s[i + 1] == '\x89')) {
            out += 'e'; // é or É
            ++i;
        } else if (c >= 'A' && c <= 'Z') {
            out += static_cast<char>(c - 'A' + 'a');
        } else {
            out += c;
        }
    }
    return out;
}

// Anything other than these words gives no value, and parseSettings then keeps whatever the key
// held before.
std::optional<bool> readFlag(std::string_view value) {
    const std::string v = folded(value);
    if (v == "true" || v == "1" || v == "yes" || v == "oui") {
        return true;
    }
    if (v == "false" || v == "0" || v == "no" || v == "non") {
        return false;
    }
    return std::nullopt;
}

std::optional<int> readScale(std::string_view value) {
    int percent = 0;
    const char* end = value.data() + value.size();
    // The whole value must be the number: "150%", "+150" or an empty value fail, as does any
    // number that isDisplayScaleSetting refuses.
    const auto [last, error] = std::from_chars(value.data(), end, percent);
    if (error != std::errc{} || last != end || !isDisplayScaleSetting(percent)) {
        return std::nullopt;
    }
    return percent;
}

// A path as one line of the file: a backslash is doubled, a control character (a
// line break, a carriage return, a tab) and a blank at either end are written as
// \xHH, so that the line holds the whole path and reads back to it.
std::string escapedPath(std::string_view path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const auto c = static_cast<unsigned char>(path[i]);
        // Only the outer blanks need escaping because parseSettings trims the value; " x" is
        // written \x20x and reads back with its leading blank.
        const bool edgeBlank = c == ' ' && (i == 0 || i + 1 == path.size());
        if (c == '\\') {
            out += "\\\\";
        } else if (c < 0x20 || c == 0x7F || edgeBlank) {
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

// Both cases are accepted, so a line holding lower-case hex digits reads too, though escapedPath
// writes upper case.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

// The path escapedPath() wrote. A backslash that starts neither form stays as it
// is (a path written by hand).
std::string unescapedPath(std::string_view line) {
    std::string out;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // Tested before the \xHH form: a path holding \x is written \\x, and this branch reads
        // that back as one backslash and a plain x.
        if (line[i] == '\\' && i + 1 < line.size() && line[i + 1] == '\\') {
            out += '\\';
            ++i;
        } else if (line[i] == '\\' && i + 3 < line.size() && line[i + 1] == 'x' &&
                   hexDigit(line[i + 2]) >= 0 && hexDigit(line[i + 3]) >= 0) {
            out += static_cast<char>(hexDigit(line[i + 2]) * 16 + hexDigit(line[i + 3]));
            i += 3;
        } else {
            out += line[i];
        }
    }
    return out;
}

} // namespace

// Returns the entry of kComputerStrengthNames in its listed spelling when its folded form equals
// the folded, trimmed text, else an empty string, which every caller treats as an unknown
// strength.
std::string computerStrengthName(std::string_view typed) {
    const std::string key = folded(trimmed(typed));
    for (const std::string_view name : kComputerStrengthNames) {
        if (folded(name) == key) {
            return std::string(name);
        }
    }
    return {};
}

// Zero is accepted besides the listed steps; readScale and settingsFileBytes both apply this test.
bool isDisplayScaleSetting(int percent) {
    return percent == 0 || std::find(kDisplayScaleSteps.begin(), kDisplayScaleSteps.end(), percent) !=
                               kDisplayScaleSteps.end();
}

Settings parseSettings(std::string_view bytes) {
    Settings settings;
    if (bytes.starts_with("\xEF\xBB\xBF")) { // a byte-order mark left by an editor
        bytes.remove_prefix(3);
    }
    while (!bytes.empty()) {
        // With no line feed left, find gives npos and min turns it into the rest of the view, so a
        // last line without an ending is still read; the min below keeps remove_prefix inside the
        // view.
        const std::size_t end = std::min(bytes.find('\n'), bytes.size());
        const std::string_view line = trimmed(bytes.substr(0, end));
        bytes.remove_prefix(std::min(end + 1, bytes.size()));
        const std::size_t equals = line.find('=');
        if (line.empty() || line.front() == '#' || line.front() == ';' || equals == std::string_view::npos) {
            continue;
        }
        const std::string_view key = trimmed(line.substr(0, equals));
        const std::string_view value = trimmed(line.substr(equals + 1));
        if (key == kPlayAgainstComputerKey) {
            if (const auto flag = readFlag(value)) {
                settings.playAgainstComputer = *flag;
            }
        } else if (key == kComputerStrengthKey) {
            if (std::string name = computerStrengthName(value); !name.empty()) {
                settings.computerStrength = std::move(name);
            }
        } else if (key == kDisplayScaleKey) {
            if (const auto percent = readScale(value)) {
                settings.displayScale = *percent;
            }
        } else if (key == kHighContrastKey) {
            if (const auto flag = readFlag(value)) {
                settings.highContrast = *flag;
            }
        } else if (key == kSavedGameKey) {
            // Everything after the first blank is the path, so blanks inside a path need no
            // escape; an unknown name or empty path makes rememberSavedGameStrength forget any
            // earlier entry for that path.
            const std::size_t space = value.find(' ');
            if (space != std::string_view::npos) {
                rememberSavedGameStrength(settings, unescapedPath(trimmed(value.substr(space + 1))),
                                          computerStrengthName(value.substr(0, space)));
            }
        }
    }
    return settings;
}

Settings readSettings(const std::filesystem::path& path) {
    try {
        // Whatever reading or parsing throws is swallowed and the defaults returned.
        return parseSettings(readFileWhole(path, kMaxSettingsBytes));
    } catch (const std::exception&) {
        return Settings{};
    }
}

std::string settingsFileBytes(const Settings& settings) {
    const Settings defaults;
    // An unknown strength is written as the default one.
    std::string strength = computerStrengthName(settings.computerStrength);
    if (strength.empty()) {
        strength = defaults.computerStrength;
    }
    const int scale =
        isDisplayScaleSetting(settings.displayScale) ? settings.displayScale : defaults.displayScale;
    std::string bytes = "# Réglages de lettrix\n";
    bytes.append(kPlayAgainstComputerKey).append("=").append(settings.playAgainstComputer ? "true" : "false");
    bytes.append("\n").append(kComputerStrengthKey).append("=").append(strength);
    bytes.append("\n").append(kDisplayScaleKey).append("=").append(std::to_string(scale));
    bytes.append("\n").append(kHighContrastKey).append("=").append(settings.highContrast ? "true" : "false");
    bytes.append("\n");
    // Entries go out in list order, so reading them back through rememberSavedGameStrength
    // rebuilds the same order; those with an unknown strength or an empty path are left out.
    for (const SavedGameStrength& game : settings.savedGames) {
        const std::string name = computerStrengthName(game.strength);
        if (!name.empty() && !game.path.empty()) {
            bytes.append(kSavedGameKey).append("=").append(name).append(" ").append(escapedPath(game.path));
            bytes.append("\n");
        }
    }
    return bytes;
}

std::string savedGameStrength(const Settings& settings, std::string_view path) {
    for (const SavedGameStrength& game : settings.savedGames) {
        // Paths are compared byte for byte; the first match wins.
        if (game.path == path) {
            return computerStrengthName(game.strength);
        }
    }
    return {};
}

void rememberSavedGameStrength(Settings& settings, const std::string& path, std::string_view strength) {
    // Removing the old entry first means a path is held once and moves to the end when remembered
    // again; an empty name or path only forgets it.
    std::erase_if(settings.savedGames, [&path](const SavedGameStrength& game) { return game.path == path; });
    const std::string name = computerStrengthName(strength);
    if (path.empty() || name.empty()) {
        return;
    }
    settings.savedGames.push_back(SavedGameStrength{path, name});
    // One entry is added per call, so dropping the front one, the least recently remembered, keeps
    // the list within kRememberedSavedGames.
    if (settings.savedGames.size() > kRememberedSavedGames) {
        settings.savedGames.erase(settings.savedGames.begin());
    }
}

void writeSettings(const std::filesystem::path& path, const Settings& settings) {
    writeFileWhole(path, settingsFileBytes(settings));
}

} // namespace lettrix
