#include "engine/records/SavedGame.h"

#include "engine/records/FieldReader.h"
#include "engine/records/Options.h"
#include "engine/records/RuntimeError.h"
#include "engine/records/Text.h"
#include "engine/records/TextFile.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <sstream>
#include <system_error>
#include <type_traits>

namespace lettrix {
namespace {

// The largest values a real game can hold, with room to spare: a file holding more
// was not written by the game, and the game's sums must never overflow.
constexpr long long kMaxPoints = 99999;
constexpr std::size_t kMaxNameChars = 10; // names are cut to 10 characters when a game starts
constexpr std::size_t kDurationChars = 8; // "hh:mm:ss"
constexpr std::size_t kRackChars = 7;
constexpr std::size_t kMaxLineChars = 200; // a history line is about 60

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The score table's average ("12,50") with its comma as a full stop.
std::string fileAverage(const std::string& shown) {
    std::string out = shown;
    const std::size_t comma = out.find(',');
    if (comma != std::string::npos) {
        out[comma] = '.';
    }
    return out;
}

// A move line ends with the average column (6 characters, the average padded with
// blanks), one blank and the time of the move "mm:ss"; a line read back from a
// saved game also carries blanks after it. Returns the index of the average's
// decimal separator ('.' or ','), or npos when the line is not a move line with
// an average.
std::size_t averageSeparator(std::string_view line) {
    std::size_t end = line.size();
    while (end > 0 && line[end - 1] == ' ') {
        --end;
    }
    constexpr std::size_t kTail = 12; // average column, blank, mm:ss
    if (end < kTail) {
        return std::string_view::npos;
    }
    const std::string_view time = line.substr(end - 5, 5);
    if (!(isDigit(time[0]) && isDigit(time[1]) && time[2] == ':' && isDigit(time[3]) && isDigit(time[4])) ||
        line[end - 6] != ' ') {
        return std::string_view::npos;
    }
    std::string_view column = line.substr(end - kTail, 6);
    while (!column.empty() && column.back() == ' ') {
        column.remove_suffix(1);
    }
    // "8,00", "12,50", "-3,25", "123,45": digits, the separator, two digits.
    if (column.size() < 4 || !isDigit(column[column.size() - 1]) || !isDigit(column[column.size() - 2])) {
        return std::string_view::npos;
    }
    const std::size_t separator = column.size() - 3;
    std::size_t first = column[0] == '-' ? 1 : 0;
    if (first >= separator) {
        return std::string_view::npos;
    }
    for (std::size_t i = first; i < separator; ++i) {
        if (!isDigit(column[i])) {
            return std::string_view::npos;
        }
    }
    if (column[separator] != '.' && column[separator] != ',') {
        return std::string_view::npos;
    }
    return end - kTail + separator;
}

// Reads the fields of a saved game in order, telling in each failure which line
// of the file it was reading.
class SavedGameReader {
public:
    explicit SavedGameReader(std::string bytes) : m_in(std::move(bytes)) {}

    int integer(const char* what, long long min, long long max) {
        return static_cast<int>(guard(what, [&] { return m_in.readInteger(min, max); }));
    }
    int byte(const char* what) { return integer(what, 0, 255); }
    int int16(const char* what) {
        return integer(what, std::numeric_limits<std::int16_t>::min(),
                       std::numeric_limits<std::int16_t>::max());
    }
    // A text field, without control characters, of at most maxChars characters.
    std::string text(const char* what, std::size_t maxChars = kMaxLineChars) {
        std::string field = guard(what, [&] { return cleanFieldText(m_in.readText()); });
        if (text::charCount(field) > maxChars) {
            fail(errnum::kOverflow, what);
        }
        return field;
    }
    // A history line: the list gives each line read one blank more at its end, so
    // only what comes before its last blanks is held to the length of a line.
    std::string historyLine(const char* what) {
        std::string field = guard(what, [&] { return cleanFieldText(m_in.readText()); });
        const std::size_t end = field.find_last_not_of(' ');
        if (end != std::string::npos &&
            text::charCount(std::string_view(field).substr(0, end + 1)) > kMaxLineChars) {
            fail(errnum::kOverflow, what);
        }
        return field;
    }
    // An average as the score table shows it: two decimals, the decimal comma.
    std::string average(const char* what) {
        const double value = guard(what, [&] { return m_in.readNumber(); });
        if (!(std::fabs(value) <= kMaxPoints)) {
            fail(errnum::kOverflow, what);
        }
        return text::formatAverage(std::llround(value * 100.0), 100);
    }
    // One upper-case letter, or '?' for a blank that has none.
    char blankLetter(const char* what) {
        const std::string letter = text(what);
        if (letter.size() != 1 || !(letter[0] == '?' || (letter[0] >= 'A' && letter[0] <= 'Z'))) {
            fail(errnum::kTypeMismatch, what);
        }
        return letter[0];
    }
    void skip(const char* what) { text(what); }
    bool atEnd() const { return m_in.atEnd(); }
    // A failure of the field last read.
    [[noreturn]] void fail(int number, const char* what) const {
        throw RuntimeError(number, describeError(number) + " Ligne " + std::to_string(m_line) +
                                       " de la partie enregistrée : " + what + ".");
    }

private:
    template <class Read> std::invoke_result_t<Read&> guard(const char* what, Read&& read) {
        ++m_line;
        try {
            return read();
        } catch (const RuntimeError& failure) {
            fail(failure.number(), what);
        }
    }

    FieldReader m_in;
    int m_line = 0;
};

} // namespace

std::string historyFileLine(std::string_view line) {
    std::string out(line);
    const std::size_t separator = averageSeparator(out);
    if (separator != std::string::npos && out[separator] == ',') {
        out[separator] = '.';
    }
    std::size_t start = 0;
    while (start < out.size() && (out[start] == ' ' || out[start] == '\t')) {
        ++start;
    }
    const bool needsQuotes = out.find(',') != std::string::npos || (start < out.size() && out[start] == '"');
    if (!needsQuotes) {
        return out;
    }
    for (std::size_t i = start; i < out.size(); ++i) {
        if (out[i] == '"') {
            out[i] = '\'';
        }
    }
    return out.substr(0, start) + '"' + out.substr(start) + '"';
}

std::string historyListLine(std::string_view field) {
    std::string out(field);
    const std::size_t separator = averageSeparator(out);
    if (separator != std::string::npos) {
        out[separator] = ',';
    }
    out += ' ';
    return out;
}

std::string savedGameName(std::string_view fileName) {
    const std::size_t n = std::char_traits<char>::length(kSavedGameExtension);
    if (fileName.size() >= n && text::upperAscii(fileName.substr(fileName.size() - n)) == ".PAR") {
        fileName.remove_suffix(n);
    }
    return std::string(fileName);
}

std::string savedGameBytes(const SavedGame& game) {
    const auto num = [](long long v) { return std::to_string(v); };
    std::vector<std::string> lines;
    lines.reserve(228 + game.history.size());
    lines.push_back(num(game.gameOver));
    for (int t = 1; t <= SavedGame::kTiles; ++t) {
        lines.push_back(num(game.tiles[static_cast<std::size_t>(t)].top));
        lines.push_back(num(game.tiles[static_cast<std::size_t>(t)].left));
    }
    lines.emplace_back(kSavedGameSeparator);
    lines.push_back(num(game.drawNumber));
    lines.push_back(nameField(game.firstPlayerName));
    lines.push_back(num(game.currentPlayer));
    lines.push_back(num(game.gameMode));
    lines.push_back(num(game.manualDraw));
    lines.push_back(nameField(game.playerName1));
    lines.push_back(nameField(game.playerName2));
    lines.push_back(num(game.movesPlayer1));
    lines.push_back(num(game.movesPlayer2));
    lines.push_back(nameField(game.gameDuration));
    lines.push_back(num(game.turnPlayer));
    lines.push_back(num(game.total1));
    lines.push_back(num(game.total2));
    lines.push_back(num(game.total));
    lines.push_back(nameField(game.rackLetters1));
    lines.push_back(nameField(game.rackLetters2));
    lines.push_back(fileAverage(game.average1));
    lines.push_back(fileAverage(game.average2));
    lines.push_back(fileAverage(game.average));
    lines.emplace_back(1, game.blankLetter1);
    lines.emplace_back(1, game.blankLetter2);
    lines.emplace_back(kSavedGameSeparator);
    for (const std::string& line : game.history) {
        lines.push_back(historyFileLine(line));
    }
    return cp1252Lines(lines);
}

void writeSavedGame(const std::filesystem::path& path, const SavedGame& game) {
    writeFileWhole(path, savedGameBytes(game));
}

SavedGame readSavedGame(std::string bytes) {
    SavedGameReader in(std::move(bytes));
    SavedGame game;
    game.gameOver = in.integer("partie finie", 0, 1);
    for (int t = 1; t <= SavedGame::kTiles; ++t) {
        SavedTilePlace& place = game.tiles[static_cast<std::size_t>(t)];
        place.top = in.int16("position d'un jeton");
        place.left = in.int16("position d'un jeton");
    }
    in.skip("séparateur");
    game.drawNumber = in.int16("numéro du tirage");
    game.firstPlayerName = in.text("premier joueur", kMaxNameChars);
    game.currentPlayer = in.integer("joueur qui a la main", 0, 2);
    game.gameMode = in.byte("type de partie");
    if (game.gameMode < 1 || game.gameMode > 4) {
        in.fail(errnum::kTypeMismatch, "type de partie");
    }
    game.manualDraw = in.int16("tirage manuel");
    game.playerName1 = in.text("nom du joueur 1", kMaxNameChars);
    game.playerName2 = in.text("nom du joueur 2", kMaxNameChars);
    game.movesPlayer1 = in.byte("coups du joueur 1");
    game.movesPlayer2 = in.byte("coups du joueur 2");
    game.gameDuration = in.text("durée de la partie", kDurationChars);
    game.turnPlayer = in.integer("joueur qui a la main", 0, 2);
    game.total1 = in.integer("points du joueur 1", -kMaxPoints, kMaxPoints);
    game.total2 = in.integer("points du joueur 2", -kMaxPoints, kMaxPoints);
    game.total = in.integer("points des deux joueurs", -kMaxPoints, kMaxPoints);
    game.rackLetters1 = in.text("lettres du chevalet 1", kRackChars);
    game.rackLetters2 = in.text("lettres du chevalet 2", kRackChars);
    game.average1 = in.average("moyenne du joueur 1");
    game.average2 = in.average("moyenne du joueur 2");
    game.average = in.average("moyenne des deux joueurs");
    game.blankLetter1 = in.blankLetter("lettre du premier joker");
    game.blankLetter2 = in.blankLetter("lettre du second joker");
    in.skip("séparateur");
    while (!in.atEnd()) {
        if (static_cast<int>(game.history.size()) == SavedGame::kMaxHistoryLines) {
            in.fail(errnum::kOverflow, "historique");
        }
        // A control character made a blank is no part of the line either at its start.
        std::string line = in.historyLine("historique");
        line.erase(0, line.find_first_not_of(' '));
        game.history.push_back(historyListLine(line));
    }
    return game;
}

SavedGame readSavedGameFile(const std::filesystem::path& path) {
    // A saved game is a few kilobytes: anything far larger is no saved game.
    return readSavedGame(readFileWhole(path, kMaxSavedGameBytes));
}

void deleteSavedGameFile(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        throw RuntimeError(errnum::kFileNotFound);
    }
    if (std::filesystem::is_directory(path, ec)) {
        throw RuntimeError(errnum::kPathFileAccess);
    }
    if (!std::filesystem::remove(path, ec)) {
        const bool refused = ec == std::errc::permission_denied || ec == std::errc::operation_not_permitted ||
                             ec == std::errc::read_only_file_system;
        throw RuntimeError(refused ? errnum::kPermissionDenied : errnum::kPathFileAccess);
    }
}

} // namespace lettrix
