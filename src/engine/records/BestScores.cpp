#include "engine/records/BestScores.h"

#include "engine/records/FieldReader.h"
#include "engine/records/RuntimeError.h"
#include "engine/records/Text.h"
#include "engine/records/TextFile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <system_error>

namespace lettrix {
namespace {

constexpr std::size_t kKeyChars = 4;
// Column 6 on: everything after the first points column.
constexpr std::size_t kAfterPoints = 5;
// Columns 37-40: the second points column, without its last blank.
constexpr std::size_t kSecondPoints = 36;

// The characters of a UTF-8 text from the (n + 1)-th on.
std::string_view fromChar(std::string_view utf8, std::size_t n) {
    return utf8.substr(text::leftChars(utf8, n).size());
}

int errorNumberFor(const std::error_code& ec) {
    if (ec == std::errc::permission_denied || ec == std::errc::operation_not_permitted ||
        ec == std::errc::read_only_file_system) {
        return errnum::kPermissionDenied;
    }
    return errnum::kPathFileAccess;
}

} // namespace

std::string scoreFileName(ScoreKind kind) {
    return "motrsco" + std::to_string(static_cast<int>(kind)) + ".ret";
}

std::string scoreKindText(ScoreKind kind, bool manualDraw) {
    const char* how = manualDraw ? "(manu)." : "(auto).";
    switch (kind) {
    case ScoreKind::Training:
        return std::string(" Entraînement") + how;
    case ScoreKind::Classic:
        return std::string(" Classique ") + how;
    case ScoreKind::Duplicate:
        return std::string(" Duplicate ") + how;
    case ScoreKind::Top:
        return std::string(" Contre le top ") + how;
    }
    throw RuntimeError(errnum::kInvalidCall);
}

std::string scoreLine(const ScoreEntry& entry, const LocalTime& moment, std::string_view gameDuration) {
    const std::string points = text::padRight(entry.points, 5);
    std::string average = entry.average;
    if (const std::size_t comma = average.find(','); comma != std::string::npos) {
        average[comma] = '.';
    }
    std::string line = points;
    line += text::lastTwoDigits(moment.day) + "/" + text::lastTwoDigits(moment.month) + "/" +
            text::lastTwoDigits(moment.year);
    line += "  " + text::lastTwoDigits(moment.hour) + ":" + text::lastTwoDigits(moment.minute) + "  ";
    // The name column holds ten characters: a longer name would push the points
    // out of their columns and spoil the file for good.
    // Appended rather than "literal" + string: GCC 12 at -O3 sees a false overlap there (-Wrestrict).
    std::string name = " ";
    name += text::leftChars(text::withoutControls(entry.name), 10);
    line += text::padRight(name, 11);
    line += "   " + points + " " + text::padRight(average, 6) + "  ";
    line += text::leftChars(gameDuration, 5);
    line += entry.kind;
    // One record, one line, whatever the texts handed over hold.
    return text::withoutControls(line);
}

std::string scoreFileWithLine(std::string bytes, const std::string& line) {
    // A last line left without its end (by another program) must not swallow the new one.
    if (!bytes.empty() && bytes.back() != '\n' && bytes.back() != '\r') {
        bytes += text::kCrLf;
    }
    return bytes + cp1252Lines({line});
}

void appendScoreLine(const std::filesystem::path& file, const ScoreEntry& entry, const LocalTime& moment,
                     std::string_view gameDuration) {
    std::string bytes;
    try {
        bytes = readFileWhole(file);
    } catch (const RuntimeError& failure) {
        if (failure.number() != errnum::kFileNotFound) {
            throw WriteError(failure.number(), file);
        }
    }
    // The whole file is written anew: the line is added whole or not at all.
    writeFileWhole(file, scoreFileWithLine(std::move(bytes), scoreLine(entry, moment, gameDuration)));
}

std::vector<std::string> scoreLinesOf(std::string_view bytes) {
    std::vector<std::string> lines;
    std::size_t pos = 0;
    while (pos < bytes.size() && lines.size() < kMaxScoreLines) {
        const std::size_t end = std::min(bytes.find_first_of("\r\n", pos), bytes.size());
        lines.push_back(text::fromCp1252(bytes.substr(pos, end - pos)));
        pos = end;
        if (pos < bytes.size() && bytes[pos] == '\r') {
            ++pos;
        }
        if (pos < bytes.size() && bytes[pos] == '\n') {
            ++pos;
        }
    }
    return lines;
}

std::vector<std::string> readScoreLines(const std::filesystem::path& file) {
    // A missing file holds no score yet: reading never creates it (the first score
    // does), so that looking at the scores changes nothing in the folder.
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::symlink_status(file, ec);
    if (status.type() == std::filesystem::file_type::not_found ||
        ec == std::errc::no_such_file_or_directory || ec == std::errc::not_a_directory) {
        return {};
    }
    if (std::filesystem::is_directory(file, ec)) {
        throw RuntimeError(errnum::kPathFileAccess);
    }
    return scoreLinesOf(readFileWhole(file));
}

bool scoreKey(std::string_view line, double& key) {
    if (!parseFieldNumber(text::leftChars(line, kKeyChars), key)) {
        return false;
    }
    key = std::fabs(key);
    return true;
}

ScoreRanking rankScoreLines(const std::vector<std::string>& lines) {
    ScoreRanking ranking;
    std::vector<double> keys(lines.size(), 0.0);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!scoreKey(lines[i], keys[i])) {
            ++ranking.damaged;
        } else if (keys[i] != 0) {
            ranking.order.push_back(i);
        }
    }
    std::stable_sort(ranking.order.begin(), ranking.order.end(),
                     [&keys](std::size_t a, std::size_t b) { return keys[a] > keys[b]; });
    return ranking;
}

std::string displayedScoreLine(std::size_t rank, std::string_view line) {
    char number[16];
    std::snprintf(number, sizeof number, "%03zu", rank);
    return std::string(number) + "  " + std::string(fromChar(line, kAfterPoints));
}

std::vector<std::string> displayedScores(const std::vector<std::string>& lines, const ScoreRanking& ranking) {
    std::vector<std::string> shown;
    for (std::size_t r = 0; r < ranking.order.size() && r < kShownScores; ++r) {
        shown.push_back(displayedScoreLine(r + 1, lines.at(ranking.order[r])));
    }
    return shown;
}

std::string keptScoreLine(std::string_view line) {
    const std::string points = text::leftChars(fromChar(line, kSecondPoints), kKeyChars);
    return points + " " + std::string(fromChar(line, kAfterPoints));
}

void rewriteScoreFile(const std::filesystem::path& file, const std::vector<std::string>& lines,
                      const ScoreRanking& ranking) {
    std::vector<std::string> kept;
    for (std::size_t r = 0; r < ranking.order.size() && r < kShownScores; ++r) {
        kept.push_back(keptScoreLine(lines.at(ranking.order[r])));
    }
    writeFileWhole(file, cp1252Lines(kept));
}

void clearScoreFile(const std::filesystem::path& file) {
    std::error_code ec;
    std::filesystem::remove(file, ec);
    if (ec) {
        throw RuntimeError(errorNumberFor(ec));
    }
}

} // namespace lettrix
