/*
 * Writes the turns of a game to the ".coups" companion text and reads them back, and rebuilds the
 * move just counted from the table. Writing puts the header line first, then one
 * semicolon-separated line per record; reading splits the text into lines, requires the exact
 * header, cuts each line into eleven fields and checks every one. A line that fails any check is
 * reported in problems and skipped, and reading goes on with the next line; only a missing or
 * wrong header stops it. A word move is rebuilt against the board and rack stored on its own line,
 * so each line stands on its own.
 */
#include "engine/game/TurnRecord.h"

#include "engine/game/Board.h"
#include "engine/game/Places.h"
#include "engine/game/Tiles.h"

#include <algorithm>
#include <charconv>

namespace lettrix {
namespace {

constexpr std::string_view kTurnFileHeader = "lettrix-coups 1";
// The eleventh field is the mover's name, which fieldsOf hands back whole even when it holds
// semicolons.
constexpr int kFieldCount = 11;

// The run of letters through square n along a direction, from its first square.
struct Run {
    int first = 0;
    std::string word;
};

// Steps back from square n while the previous square holds a letter (0 is empty), then collects
// letters forward to the first gap or the board's edge: letters at columns 6..8 of a row and n at
// column 7 give first = column 6 and a three-letter word.
Run runThrough(const std::array<char, kSquareCount + 1>& letters, int n, bool across) {
    const int row = squareRow(n);
    const int column = squareColumn(n);
    auto at = [&](int k) { return across ? squareAt(row, k) : squareAt(k, column); };
    int k = across ? column : row;
    while (k > 1 && letters[static_cast<std::size_t>(at(k - 1))] != 0) {
        --k;
    }
    Run run;
    run.first = at(k);
    while (k <= kBoardSize && letters[static_cast<std::size_t>(at(k))] != 0) {
        run.word += letters[static_cast<std::size_t>(at(k))];
        ++k;
    }
    return run;
}

const char* kindCode(TurnRecord::Kind kind) {
    switch (kind) {
    case TurnRecord::Kind::Place:
        return "mot";
    case TurnRecord::Kind::Exchange:
        return "echange";
    case TurnRecord::Kind::Pass:
        return "passe";
    case TurnRecord::Kind::TimeOut:
        return "temps";
    }
    // Reached only for a value outside the four enumerators.
    return "passe";
}

std::optional<TurnRecord::Kind> kindOf(std::string_view code) {
    for (const TurnRecord::Kind kind : {TurnRecord::Kind::Place, TurnRecord::Kind::Exchange,
                                        TurnRecord::Kind::Pass, TurnRecord::Kind::TimeOut}) {
        if (code == kindCode(kind)) {
            return kind;
        }
    }
    return std::nullopt;
}

// The whole text must be digits: empty text, trailing characters, overflow and a leading '-'
// (which from_chars accepts) all give none.
std::optional<int> number(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < 0) {
        return std::nullopt;
    }
    return value;
}

// Empty text passes; only 'A'..'Z' and '?' are accepted.
bool isRackLetters(std::string_view letters, std::size_t most) {
    return letters.size() <= most && std::all_of(letters.begin(), letters.end(),
                                                 [](char c) { return (c >= 'A' && c <= 'Z') || c == '?'; });
}

std::string boardText(const BoardLetters& board) {
    std::string text;
    for (int n = 1; n <= kSquareCount; ++n) {
        const char c = board.letters[static_cast<std::size_t>(n)];
        if (c == 0) {
            text += '.';
        } else if (board.values[static_cast<std::size_t>(n)] == 0 && letterValue(c) != 0) {
            text += static_cast<char>(c - 'A' + 'a'); // a blank
        } else {
            text += c;
        }
    }
    return text;
}

// The inverse of boardText: upper case takes its letter value, lower case is a blank with value 0,
// '.' stays empty, and any other character or a wrong length refuses the whole board.
std::optional<BoardLetters> boardOf(std::string_view text) {
    if (text.size() != kSquareCount) {
        return std::nullopt;
    }
    BoardLetters board;
    for (int n = 1; n <= kSquareCount; ++n) {
        const char c = text[static_cast<std::size_t>(n - 1)];
        if (c >= 'A' && c <= 'Z') {
            board.put(n, c, letterValue(c));
        } else if (c >= 'a' && c <= 'z') {
            board.put(n, static_cast<char>(c - 'a' + 'A'), 0);
        } else if (c != '.') {
            return std::nullopt;
        }
    }
    return board;
}

// "H8 MOT": the word laid again on the board it was played on; the tiles are the
// squares it covers that were empty. None when it does not fit the board or the rack.
std::optional<Placement> placementOf(std::string_view text, const BoardLetters& board,
                                     std::string_view rack) {
    // Splits at the first space: the position before it, the shown word after it.
    const std::size_t blank = text.find(' ');
    if (blank == std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<BoardPosition> at = parsePosition(text.substr(0, blank));
    const std::string_view shown = text.substr(blank + 1);
    if (!at || shown.size() < 2 || shown.size() > kBoardSize) {
        return std::nullopt;
    }
    Placement p;
    p.across = at->across;
    p.firstSquare = at->square;
    const int row = squareRow(at->square);
    const int column = squareColumn(at->square);
    // The word must end on the board: starting at column 10, a seven-letter word would end at
    // column 16 and is refused whenever that exceeds kBoardSize.
    if ((at->across ? column : row) + static_cast<int>(shown.size()) - 1 > kBoardSize) {
        return std::nullopt;
    }
    // A working copy of the rack, from which each laid letter is removed, so a letter is used no
    // more times than the rack holds it.
    std::string left(rack);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const char c = shown[i];
        const bool lower = c >= 'a' && c <= 'z';
        if (!lower && (c < 'A' || c > 'Z')) {
            return std::nullopt;
        }
        const char letter = lower ? static_cast<char>(c - 'a' + 'A') : c;
        p.word += letter;
        const int offset = static_cast<int>(i);
        const int n = at->across ? squareAt(row, column + offset) : squareAt(row + offset, column);
        const char fixed = board.letters[static_cast<std::size_t>(n)];
        // A square already filled is not a tile of the move: it must hold the same letter and is
        // skipped.
        if (fixed != 0) {
            if (fixed != letter) {
                return std::nullopt;
            }
            continue;
        }
        // A lower-case letter uses up a '?', an upper-case one its own letter.
        const std::size_t held = left.find(lower ? '?' : letter);
        if (held == std::string::npos) {
            return std::nullopt;
        }
        left.erase(held, 1);
        p.tiles.push_back(PlacedTile{n, letter, lower});
    }
    // A word that only runs over letters already on the board lays no tile and is refused.
    if (p.tiles.empty()) {
        return std::nullopt;
    }
    return p;
}

std::vector<std::string_view> fieldsOf(std::string_view line, int count) {
    std::vector<std::string_view> fields;
    // Cuts at no more than count - 1 semicolons; a line with fewer gives fewer fields, which the
    // caller rejects.
    for (int i = 0; i + 1 < count; ++i) {
        const std::size_t at = line.find(';');
        if (at == std::string_view::npos) {
            return fields;
        }
        fields.push_back(line.substr(0, at));
        line.remove_prefix(at + 1);
    }
    fields.push_back(line); // the name, whatever it holds
    return fields;
}

} // namespace

// Starts from the fixed letters and adds every movable tile lying on a square, so runThrough sees
// the board as it stands after the move. The tiles are sorted by PlacedTile's ordering, and the
// front tile anchors the main word.
Placement countedPlacement(const Table& table, const MoveCount& count) {
    std::array<char, kSquareCount + 1> letters = BoardLetters::fixedTiles(table).letters;
    Placement p;
    for (int t = 1; t <= kTileCount; ++t) {
        const Tile& tile = table.tiles[t];
        // Fixed tiles are already in letters, and tiles off the board area have no square to add.
        if (!tile.movable || !place::inBoardArea(tile.place)) {
            continue;
        }
        if (const int n = place::squareOf(tile.place); n != 0) {
            letters[static_cast<std::size_t>(n)] = tile.letter;
            p.tiles.push_back(PlacedTile{n, tile.letter, isBlank(t)});
        }
    }
    std::sort(p.tiles.begin(), p.tiles.end());
    p.points = count.total();
    // With no laid tile only the word and points are known; the first square and direction are
    // left unset.
    if (p.tiles.empty()) {
        p.word = count.mainWord;
        return p;
    }
    const int first = p.tiles.front().square;
    // Several tiles are across when the first and last share a row; a single tile is across when
    // its across run is the main word the count named.
    bool across = p.tiles.size() > 1 ? squareRow(first) == squareRow(p.tiles.back().square)
                                     : runThrough(letters, first, true).word == count.mainWord;
    // A lone tile with no across neighbour makes a one-letter across run, so it is taken as down.
    if (p.tiles.size() == 1 && runThrough(letters, first, true).word.size() < 2) {
        across = false;
    }
    const Run run = runThrough(letters, first, across);
    p.across = across;
    p.firstSquare = run.first;
    p.word = run.word;
    return p;
}

// A row letter first ("H8") means across; digits first ("8H") means down. Both name row 8 ('H' -
// 'A' + 1) and column 8. The column must be 1..kBoardSize with no leading zero, so "H08" is
// refused.
std::optional<BoardPosition> parsePosition(std::string_view text) {
    if (text.size() < 2 || text.size() > 3) {
        return std::nullopt;
    }
    const bool across = text.front() >= 'A' && text.front() <= 'O';
    const char row = across ? text.front() : text.back();
    const std::string_view digits = across ? text.substr(1) : text.substr(0, text.size() - 1);
    const std::optional<int> column = number(digits);
    if (row < 'A' || row > 'O' || !column || *column < 1 || *column > kBoardSize || digits.front() == '0') {
        return std::nullopt;
    }
    return BoardPosition{squareAt(row - 'A' + 1, *column), across};
}

std::string turnRecordsText(const std::vector<TurnRecord>& records) {
    std::string text(kTurnFileHeader);
    text += '\n';
    for (const TurnRecord& r : records) {
        const ComputerView& v = r.position;
        std::string move;
        // A word move writes "position word"; an exchange writes the letters given back; a pass or
        // time-out leaves the field empty.
        if (r.kind == TurnRecord::Kind::Place) {
            move = r.placed.position() + ' ' + r.placed.shownWord();
        } else if (r.kind == TurnRecord::Kind::Exchange) {
            move = r.exchanged;
        }
        text += std::to_string(r.drawNumber) + ';' + kindCode(r.kind) + ';' + std::to_string(r.points) + ';' +
                boardText(v.board) + ';' + v.rack + ';' + v.unseen + ';' + std::to_string(v.bagTiles) + ';' +
                (v.exchangeAllowed ? "1" : "0") + ';' + std::to_string(v.sevenTileBonus) + ';' + move + ';' +
                r.player + '\n';
    }
    return text;
}

TurnRecordsRead readTurnRecords(std::string_view text) {
    TurnRecordsRead read;
    std::vector<std::string_view> lines;
    // Takes both "\n" and "\r\n" line ends; a final newline adds no empty line, because the loop
    // stops once the text is used up.
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        lines.push_back(line);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    }
    if (lines.empty() || lines.front() != kTurnFileHeader) {
        read.problems.push_back("le fichier des coups n'est pas reconnu.");
        return read;
    }
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        if (line.empty()) {
            continue;
        }
        const std::string where = "ligne " + std::to_string(i + 1) + " du fichier des coups illisible";
        const std::vector<std::string_view> f = fieldsOf(line, kFieldCount);
        if (f.size() != static_cast<std::size_t>(kFieldCount)) {
            read.problems.push_back(where + " (champs manquants).");
            continue;
        }
        TurnRecord r;
        const std::optional<int> draw = number(f[0]);
        const std::optional<TurnRecord::Kind> kind = kindOf(f[1]);
        const std::optional<int> points = number(f[2]);
        const std::optional<BoardLetters> board = boardOf(f[3]);
        const std::optional<int> bag = number(f[6]);
        const std::optional<int> bonus = number(f[8]);
        // The rack holds at most kRackSize letters, the unseen letters and the bag at most
        // kTileCount, and the exchange flag must be exactly "0" or "1".
        if (!draw || !kind || !points || !board || !isRackLetters(f[4], kRackSize) ||
            !isRackLetters(f[5], kTileCount) || !bag || *bag > kTileCount || (f[7] != "0" && f[7] != "1") ||
            !bonus) {
            read.problems.push_back(where + ".");
            continue;
        }
        r.drawNumber = *draw;
        r.kind = *kind;
        r.points = *points;
        r.position.board = *board;
        r.position.rack = std::string(f[4]);
        r.position.unseen = std::string(f[5]);
        r.position.bagTiles = *bag;
        r.position.exchangeAllowed = f[7] == "1";
        r.position.sevenTileBonus = *bonus;
        r.player = std::string(f[10]);
        if (r.kind == TurnRecord::Kind::Place) {
            // The word is laid again on the board and rack recorded before the move; the stored
            // points then replace whatever the placement held.
            std::optional<Placement> placed = placementOf(f[9], r.position.board, r.position.rack);
            if (!placed) {
                read.problems.push_back(where + " (le mot joué ne tient pas sur la grille).");
                continue;
            }
            r.placed = std::move(*placed);
            r.placed.points = r.points;
        } else if (r.kind == TurnRecord::Kind::Exchange) {
            // An exchange must give back between 1 and kRackSize letters; a pass or time-out
            // ignores the move field.
            if (!isRackLetters(f[9], kRackSize) || f[9].empty()) {
                read.problems.push_back(where + ".");
                continue;
            }
            r.exchanged = std::string(f[9]);
        }
        read.records.push_back(std::move(r));
    }
    return read;
}

} // namespace lettrix
