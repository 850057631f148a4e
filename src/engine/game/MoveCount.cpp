/*
 * Counts a move laid on the board and builds the message boxes that go with it.
 * countMoveBeforeMessages reads the letters from the tile places, refuses a first word off the
 * centre square, marks the new tiles 1, checks that they are aligned and form one run, then marks
 * 2 the fixed tiles (9) that continue them along the rows and scores the rows. It then turns those
 * 2 marks into 3, joins and scores along the columns, and adds the seven-tile bonuses, the main
 * word, the isolation test and the dictionary check. Each refusal passes through refuse, which
 * clears the points and queues the message and the Info text. finishRefusal applies that text,
 * restores the marks and restarts the move clock, either at once (countMove) or once the message
 * is closed.
 */
#include "engine/game/MoveCount.h"

#include "engine/game/MoveScoring.h"
#include "engine/game/Places.h"
#include "engine/game/Placing.h"
#include "engine/records/Text.h"

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <utility>

namespace lettrix {
namespace {

// Longest word the list holds; longer strings are shown by the confirmation.
constexpr std::size_t kLongestWord = 9;
constexpr const char* kAttention = "ATTENTION";

// One message box, its lines joined by CR LF.
Message box(std::initializer_list<const char*> lines, const char* title, MessageIcon icon) {
    // The first line gets no separator, so {"a", "b"} gives "a", CR LF, "b". Every box built here
    // has a single Ok button.
    Message message;
    bool first = true;
    for (const char* line : lines) {
        if (!first) {
            message.text += text::kCrLf;
        }
        message.text += line;
        first = false;
    }
    message.title = title;
    message.icon = icon;
    message.buttons = MessageButtons::Ok;
    return message;
}

Message refusalMessage(Refusal refusal) {
    switch (refusal) {
    case Refusal::Centre:
        return box(
            {"Attention,  une  des  lettres  du  premier  mot  de  la  partie  doit  obligatoirement "
             "être            ",
             "placée sur la case centrale du plateau de jeu.      ", " ",
             " Modifiez la disposition de votre mot pour qu'une de ses lettres soit sur la case étoile."},
            kProgramTitle, MessageIcon::Warning);
    case Refusal::Alignment:
        return box({"Une des lettres de la proposition de mot n'est pas en alignement avec les autres.      ",
                    "Modifiez votre placement."},
                   kAttention, MessageIcon::Critical);
    case Refusal::Gap:
        return box({"Les lettres de votre mot doivent se suivre, sans case vide entre elles.      ",
                    "Modifiez votre placement."},
                   kAttention, MessageIcon::Critical);
    case Refusal::NothingCounted:
        return box({"Impossible de compter les points, aucune proposition valide n'a été faite.      "},
                   kProgramTitle, MessageIcon::Information);
    case Refusal::Isolated:
    // Isolated, and None (which refuse is never given here), fall through to the isolation message
    // after the switch.
    case Refusal::None:
        break;
    }
    return box({"Le mot que vous venez de proposer ne doit pas être isolé des lettres déjà placées.      ",
                "Modifiez votre placement."},
               kAttention, MessageIcon::Critical);
}

const char* refusalInfo(Refusal refusal) {
    switch (refusal) {
    case Refusal::Centre:
        return "Modifiez la disposition de votre mot pour qu'une de ses lettres soit sur la case centrale.";
    case Refusal::NothingCounted:
        return "Vous devez former un mot, de deux lettres minimum, lisible horizontalement ou verticalement.";
    case Refusal::Alignment:
    case Refusal::Gap:
    case Refusal::Isolated:
    case Refusal::None:
        break;
    }
    return "Modifiez votre placement.";
}

// The two first notices of a game also quote the rule and say how to turn the
// check off.
constexpr std::array<const char*, 10> kRuleLines = {
    "",
    "Règle officielle:",
    "''Sont admis au Motrelle tous les mots repris dans l'Officiel du Motrelle.''          ",
    "''En cas d'erreur, le joueur reprend ses lettres et perd son tour.''",
    "",
    "Cependant, Motrellographe n'applique pas systématiquement cette",
    "règle, mais laisse au joueur le choix de valider ou non son placement.",
    "",
    "Pour supprimer le contrôle automatique des mots, voir dans:",
    "'' Options du programme'' '' Contrôle des mots par le dictionnaire''.",
};

Message missingWordNotice(const std::vector<std::string>& missing, bool withRule) {
    const std::string crlf = text::kCrLf;
    Message message;
    message.text = "Le(s) mot(s):";
    // Each missing string goes on its own line, in the order checkWords found it.
    for (const std::string& word : missing) {
        message.text += crlf + word;
    }
    message.text += crlf + "n'existe(nt) pas dans le dictionnaire.";
    if (withRule) {
        // Each rule line is preceded by CR LF, so the empty entries of kRuleLines give blank
        // lines.
        for (const char* line : kRuleLines) {
            message.text += crlf + line;
        }
    }
    message.title = kProgramTitle;
    message.icon = MessageIcon::Information;
    message.buttons = MessageButtons::Ok;
    return message;
}

// The letter of the tile lying on each square, read once from the tile places.
using Letters = SquareLetters;

// The new tiles: those in the board area that no validated move has fixed, in
// tile-number order. Marks their squares 1 and returns their places.
std::vector<Place> markNewTiles(const TileSet& tiles, MarkGrid& lp) {
    std::vector<Place> places;
    places.reserve(kRackSize);
    for (int t = 1; t <= kTileCount; ++t) {
        const Tile& tile = tiles[t];
        // Only tiles lying in the board area and still movable are new; fixed tiles and tiles on a
        // rack are skipped.
        if (!place::inBoardArea(tile.place) || !tile.movable) {
            continue;
        }
        const int n = place::squareOf(tile.place);
        // A tile in the board area that lies on no square (squareOf 0) is left unmarked, but its
        // place is still returned and takes part in the alignment test; formsOneRun later sees
        // only real squares.
        if (n != 0) {
            lp.set(n, 1);
        }
        places.push_back(tile.place);
    }
    return places;
}

// Refused when some pair of consecutive new tiles differs in Left and some pair
// differs in Top: the tiles are then neither in one row nor in one column.
bool aligned(const std::vector<Place>& places) {
    // Compares each tile only with the one before it. For example, tops 20, 40, 40 with lefts 10,
    // 10, 30 break both rules, so the move is refused. Zero or one tile is always aligned.
    bool sameLeft = true;
    bool sameTop = true;
    for (std::size_t i = 1; i < places.size(); ++i) {
        sameLeft = sameLeft && places[i].left == places[i - 1].left;
        sameTop = sameTop && places[i].top == places[i - 1].top;
    }
    return sameLeft || sameTop;
}

// Marks 2 the fixed tiles (9) that continue each new tile along one direction,
// up to 14 squares each way. `step` is 1 for rows, 15 for columns.
void joinFixedTiles(MarkGrid& lp, int step) {
    for (int n = 1; n <= kSquareCount; ++n) {
        if (lp[n] != 1) {
            continue;
        }
        for (int direction : {-1, 1}) {
            for (int k = 1; k < kBoardSize; ++k) {
                // Walks outward from the new tile and stops at the first square that is not a
                // fixed tile, such as an empty square, another new tile or a tile already joined.
                const int m = n + direction * k * step;
                // For rows, the row test keeps the walk from wrapping into the next or previous
                // row; for columns, only the lower bound is tested.
                const bool sameLine = step == 1 ? m >= 1 && squareRow(m) == squareRow(n) : m >= 1;
                if (!sameLine || lp[m] != 9) {
                    break;
                }
                lp.set(m, 2);
            }
        }
    }
}

// Runs together the letters of every square marked 1 or 2 along the whole line, even across gaps.
// A lone new tile therefore gives a one-letter string, which checkWords skips.
std::string lineString(const MarkGrid& lp, const Letters& letters, int first, int step) {
    std::string s;
    for (int k = 0; k < kBoardSize; ++k) {
        const int n = first + k * step;
        // Squares marked 3 or 9 are left out, so in the column pass the fixed tiles already used
        // by a row word do not show.
        if (lp[n] == 1 || lp[n] == 2) {
            const char c = letters[static_cast<std::size_t>(n)];
            if (c != 0) {
                s += c;
            }
        }
    }
    return s;
}

// The longest string; among equal lengths the first.
const std::string& longest(const std::array<std::string, kBoardSize>& strings) {
    const std::string* best = &strings[0];
    for (const std::string& s : strings) {
        // The strict comparison keeps the earlier of two strings of equal length; when every
        // string is empty, the first (row 1 or column 1) is returned.
        if (s.size() > best->size()) {
            best = &s;
        }
    }
    return *best;
}

// After this pass only marks 1 and 2 are spelled and scored, so the column pass leaves out the
// fixed tiles counted with the rows. Those tiles also stop the column walks, since they are no
// longer 9.
void markJoinedAsCountedHorizontally(MarkGrid& lp) {
    for (int n = 1; n <= kSquareCount; ++n) {
        if (lp[n] == 2) {
            lp.set(n, 3);
        }
    }
}

// A mark 2 or 3 means that a fixed tile was joined in one of the two passes.
bool touchesEarlierMove(const MarkGrid& lp) {
    for (int n = 1; n <= kSquareCount; ++n) {
        if (lp[n] == 2 || lp[n] == 3) {
            return true;
        }
    }
    return false;
}

// Looks up the rows, then the columns. A string over 9 letters is not looked up
// and becomes longWord (a column one replaces a row one).
void checkWords(const MoveCount& count, const WordList& words, std::vector<std::string>& missing,
                std::string& longWord) {
    for (const auto* strings : {&count.rowStrings, &count.columnStrings}) {
        for (const std::string& s : *strings) {
            // Each long string overwrites the previous one, so the last one met wins, a column one
            // after any row one.
            if (s.size() > kLongestWord) {
                longWord = s;
            } else if (s.size() >= 2 && !words.contains(s)) {
                missing.push_back(s);
            }
        }
    }
}

// Taken by value; the row and column strings filled before the refusal are kept.
MoveCount refuse(MoveCount count, Refusal refusal) {
    count.refusal = refusal;
    count.messages.push_back(refusalMessage(refusal));
    count.info = refusalInfo(refusal);
    count.horizontalPoints = 0;
    count.verticalPoints = 0;
    count.mainWord.clear();
    return count;
}

} // namespace

MoveCount countMove(Table& table, GameContext state) {
    MoveCount count = countMoveBeforeMessages(table, state);
    finishRefusal(table, state, count);
    return count;
}

void finishRefusal(Table& table, GameContext state, const MoveCount& count) {
    if (count.accepted()) {
        return;
    }
    table.info = count.info;
    restoreMarks(table.squareMarks);
    state.window.clockRunning = true;
}

MoveCount countMoveBeforeMessages(Table& table, GameContext state) {
    MoveCount count;
    MarkGrid& lp = table.squareMarks;
    // The move clock stops before anything else and stays stopped until finishRefusal or the
    // confirmation restarts it.
    state.window.clockRunning = false;
    // The count sees the board as it is now, even right after a drop.
    rebuildValues(table);

    Letters letters{};
    bool centreCovered = false;
    // Every tile on a square is read here, fixed or new, so a fixed tile on the centre also counts
    // as covering it.
    for (int t = 1; t <= kTileCount; ++t) {
        const int n = place::squareOf(table.tiles[t].place);
        if (n != 0) {
            letters[static_cast<std::size_t>(n)] = table.tiles[t].letter;
            centreCovered = centreCovered || n == kCentreSquare;
        }
    }

    // Tested before any mark is written, so this refusal leaves the grid untouched.
    if (!state.window.wordOnBoard && !centreCovered) {
        return refuse(std::move(count), Refusal::Centre);
    }
    const std::vector<Place> newPlaces = markNewTiles(table.tiles, lp);
    if (!aligned(newPlaces)) {
        // The new tiles are already marked 1 here; restoreMarks clears them in finishRefusal.
        return refuse(std::move(count), Refusal::Alignment);
    }
    std::vector<int> newSquares;
    for (const Place& p : newPlaces) {
        if (const int n = place::squareOf(p); n != 0) {
            newSquares.push_back(n);
        }
    }
    if (!formsOneRun(std::move(newSquares), letters)) {
        return refuse(std::move(count), Refusal::Gap);
    }

    joinFixedTiles(lp, 1);
    for (int row = 1; row <= kBoardSize; ++row) {
        count.rowStrings[static_cast<std::size_t>(row - 1)] = lineString(lp, letters, squareAt(row, 1), 1);
    }
    // A reference into count.rowStrings, which stays valid while count lives.
    const std::string& horizontalMain = longest(count.rowStrings);
    const DirectionScore horizontal = scoreRows(lp, table.squareValues);
    count.horizontalPoints = horizontal.points;

    markJoinedAsCountedHorizontally(lp);
    joinFixedTiles(lp, kBoardSize);
    for (int column = 1; column <= kBoardSize; ++column) {
        count.columnStrings[static_cast<std::size_t>(column - 1)] =
            lineString(lp, letters, squareAt(1, column), kBoardSize);
    }
    const std::string& verticalMain = longest(count.columnStrings);
    const DirectionScore vertical = scoreColumns(lp, table.squareValues);
    count.verticalPoints = vertical.points;

    // A word of blanks alone is worth 0 but is a word all the same.
    if (!horizontal.formsWord && !vertical.formsWord) {
        return refuse(std::move(count), Refusal::NothingCounted);
    }

    const int bonus = state.options.sevenTileBonus;
    // Example: with a bonus of 50 and all 7 rack tiles counted in one row, the horizontal points
    // grow by 50 and its notice comes before any later message.
    if (horizontal.sevenTileCounter == kSevenTiles) {
        count.horizontalPoints += bonus;
        count.messages.push_back(sevenTileNotice(horizontalMain, true, bonus));
    }
    if (vertical.sevenTileCounter == kSevenTiles) {
        count.verticalPoints += bonus;
        count.messages.push_back(sevenTileNotice(verticalMain, false, bonus));
    }

    // On a tie the vertical string wins: two 4-letter strings give the column one, while "MAISON"
    // (6) against "AS" (2) gives "MAISON".
    count.mainWord = horizontalMain.size() > verticalMain.size() ? horizontalMain : verticalMain;

    // Tested after the bonus notices were queued, so an isolated move's messages hold those
    // notices followed by the refusal.
    if (state.window.wordOnBoard && !touchesEarlierMove(lp)) {
        return refuse(std::move(count), Refusal::Isolated);
    }

    // Any value other than 2 keeps the dictionary check on.
    if (state.options.wordCheck != 2) {
        checkWords(count, state.words, count.missingWords, state.game.longWord);
        if (!count.missingWords.empty()) {
            std::uint8_t& notices = state.window.missingWordNotices;
            // The counter stops at 255 instead of wrapping. It is raised before the test, so the
            // first two notices (1 and 2) carry the rule lines and the third (3) does not.
            if (notices < std::numeric_limits<std::uint8_t>::max()) {
                ++notices;
            }
            count.messages.push_back(missingWordNotice(count.missingWords, notices <= 2));
        }
    }
    return count;
}

bool formsOneRun(std::vector<int> newSquares, const SquareLetters& letters) {
    if (newSquares.size() <= 1) {
        return true;
    }
    std::sort(newSquares.begin(), newSquares.end());
    const int first = newSquares.front();
    const int last = newSquares.back();
    int step = 0;
    // The squares are sorted, so the first and last are the ends. A shared row gives step 1, a
    // shared column step 15 (kBoardSize), and neither gives 0.
    if (squareRow(first) == squareRow(last)) {
        step = 1;
    } else if (squareColumn(first) == squareColumn(last)) {
        step = kBoardSize;
    }
    const bool oneLine = step != 0 && std::all_of(newSquares.begin(), newSquares.end(),
                                                  [&](int n) { return (n - first) % step == 0; });
    if (!oneLine) {
        return false; // neither one row nor one column: not one run either
    }
    // Every square from end to end needs a letter, new or fixed. New tiles in columns 3 and 5 of a
    // row, with column 4 empty, are refused; a fixed tile in column 4 makes them one run.
    for (int n = first; n <= last; n += step) {
        if (letters[static_cast<std::size_t>(n)] == 0) {
            return false;
        }
    }
    return true;
}

void restoreMarks(MarkGrid& lp) {
    for (int n = 1; n <= kSquareCount; ++n) {
        // Marks 0 and 9 are left as they are; only the count's own marks 1, 2 and 3 are undone.
        const std::uint8_t mark = lp[n];
        if (mark == 1) {
            lp.set(n, 0);
        } else if (mark == 2 || mark == 3) {
            lp.set(n, 9);
        }
    }
}

} // namespace lettrix
