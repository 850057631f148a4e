#include "engine/records/Settings.h"

#include "engine/records/TextFile.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <optional>

namespace lettrix {
namespace {

// A settings file is a few lines: anything much larger is not ours.
constexpr std::size_t kMaxSettingsBytes = 64 * 1024;

constexpr std::string_view kPlayAgainstComputerKey = "playAgainstComputer";
constexpr std::string_view kComputerStrengthKey = "computerStrength";
constexpr std::string_view kDisplayScaleKey = "displayScale";
constexpr std::string_view kSavedGameKey = "savedGameStrength";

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
    const auto [last, error] = std::from_chars(value.data(), end, percent);
    if (error != std::errc{} || last != end || !isDisplayScaleSetting(percent)) {
        return std::nullopt;
    }
    return percent;
}

} // namespace

std::string computerStrengthName(std::string_view typed) {
    const std::string key = folded(trimmed(typed));
    for (const std::string_view name : kComputerStrengthNames) {
        if (folded(name) == key) {
            return std::string(name);
        }
    }
    return {};
}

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
        } else if (key == kSavedGameKey) {
            const std::size_t space = value.find(' ');
            if (space != std::string_view::npos) {
                rememberSavedGameStrength(settings, std::string(trimmed(value.substr(space + 1))),
                                          computerStrengthName(value.substr(0, space)));
            }
        }
    }
    return settings;
}

Settings readSettings(const std::filesystem::path& path) {
    try {
        return parseSettings(readFileWhole(path, kMaxSettingsBytes));
    } catch (const std::exception&) {
        return Settings{};
    }
}

std::string settingsFileBytes(const Settings& settings) {
    const Settings defaults;
    std::string strength = computerStrengthName(settings.computerStrength);
    if (strength.empty()) {
        strength = defaults.computerStrength;
    }
    const int scale =
        isDisplayScaleSetting(settings.displayScale) ? settings.displayScale : defaults.displayScale;
    std::string bytes = "# Réglages de lettrix\n";
    bytes.append(kPlayAgainstComputerKey).append("=").append(settings.playAgainstComputer ? "true" : "false");
    bytes.append("\n").append(kComputerStrengthKey).append("=").append(strength);
    bytes.append("\n").append(kDisplayScaleKey).append("=").append(std::to_string(scale)).append("\n");
    for (const SavedGameStrength& game : settings.savedGames) {
        const std::string name = computerStrengthName(game.strength);
        // A path that would not read back as one line is not kept.
        if (!name.empty() && !game.path.empty() && game.path.find_first_of("\r\n") == std::string::npos) {
            bytes.append(kSavedGameKey).append("=").append(name).append(" ").append(game.path).append("\n");
        }
    }
    return bytes;
}

std::string savedGameStrength(const Settings& settings, std::string_view path) {
    for (const SavedGameStrength& game : settings.savedGames) {
        if (game.path == path) {
            return computerStrengthName(game.strength);
        }
    }
    return {};
}

void rememberSavedGameStrength(Settings& settings, const std::string& path, std::string_view strength) {
    std::erase_if(settings.savedGames, [&path](const SavedGameStrength& game) { return game.path == path; });
    const std::string name = computerStrengthName(strength);
    if (path.empty() || name.empty()) {
        return;
    }
    settings.savedGames.push_back(SavedGameStrength{path, name});
    if (settings.savedGames.size() > kRememberedSavedGames) {
        settings.savedGames.erase(settings.savedGames.begin());
    }
}

void writeSettings(const std::filesystem::path& path, const Settings& settings) {
    writeFileWhole(path, settingsFileBytes(settings));
}

} // namespace lettrix
