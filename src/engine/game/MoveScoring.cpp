/*
 * Scores a counted move from the square marks and the value grid Lv, one direction at a time.
 * WordSum adds each counted square's value and applies the letter premiums and word factors only
 * to new tiles (mark 1); a line's total is its sum times its double and triple factors. scoreRows
 * counts squares that have a marked neighbour in the row. scoreColumns runs after the row-joined
 * tiles were turned to 3 and counts marks 2 and new tiles with a vertical neighbour. Both also
 * count new tiles for the seven-tile bonus that the count credits.
 */
#include "engine/game/MoveScoring.h"

#include "engine/records/Text.h"

namespace lettrix {
namespace {

// A square that continues a word: a new tile or a fixed tile joined to one.
bool inMove(std::uint8_t mark) {
    return mark == 1 || mark == 2;
}

// The running sum of one row or column and its two word factors.
class WordSum {
public:
    void add(int n, std::uint8_t mark, const ValueGrid& lv) {
        const int value = lv[static_cast<std::size_t>(n)];
        if (mark != 1) {
            // A tile of an earlier move: its premium was used when it was played.
            m_sum += value;
            return;
        }
        // Example: a new tile of value 2 on a double letter, a new tile of value 1 on a triple
        // word and a fixed tile of value 3 give a sum of 4 + 1 + 3 = 8 and a total of 8 × 3 = 24;
        // two double-word squares would multiply by 4.
        switch (squareKind(n)) {
        case SquareKind::DoubleLetter:
            m_sum += 2 * value;
            break;
        case SquareKind::TripleLetter:
            m_sum += 3 * value;
            break;
        case SquareKind::DoubleWord:
        case SquareKind::Centre:
            m_sum += value;
            m_doubles *= 2;
            break;
        case SquareKind::TripleWord:
            m_sum += value;
            m_triples *= 3;
            break;
        case SquareKind::Plain:
            m_sum += value;
            break;
        }
    }
    int total() const { return m_sum * m_doubles * m_triples; }

private:
    int m_sum = 0;
    int m_doubles = 1;
    int m_triples = 1;
};

} // namespace

DirectionScore scoreRows(const MarkGrid& lp, const ValueGrid& lv) {
    DirectionScore score;
    int bonusRow = 0;
    for (int row = 1; row <= kBoardSize; ++row) {
        // All counted squares of a row feed one WordSum, so the row adds a single product to the
        // points.
        WordSum word;
        for (int column = 1; column <= kBoardSize; ++column) {
            const int n = squareAt(row, column);
            const std::uint8_t mark = lp[n];
            if (!inMove(mark)) {
                continue;
            }
            // The column guards keep the neighbour test from reading the last square of the
            // previous row or the first square of the next one.
            const bool left = column > 1 && inMove(lp[n - 1]);
            const bool right = column < kBoardSize && inMove(lp[n + 1]);
            if (!left && !right) {
                continue;
            }
            word.add(n, mark, lv);
            score.formsWord = true;
            if (mark == 1) {
                // The bonus counter follows only the first row in which a new tile counts; new
                // tiles in later rows do not raise it.
                if (bonusRow == 0) {
                    bonusRow = row;
                }
                if (row == bonusRow) {
                    ++score.sevenTileCounter;
                }
            }
        }
        score.points += word.total();
    }
    return score;
}

DirectionScore scoreColumns(const MarkGrid& lp, const ValueGrid& lv) {
    DirectionScore score;
    for (int column = 1; column <= kBoardSize; ++column) {
        // A counter that has reached 7 is kept, so a later column cannot wipe out a seven-tile
        // column.
        if (score.sevenTileCounter != kSevenTiles) {
            score.sevenTileCounter = 0;
        }
        WordSum word;
        for (int row = 1; row <= kBoardSize; ++row) {
            const int n = squareAt(row, column);
            const std::uint8_t mark = lp[n];
            // Every new tile of the column raises the counter, whether or not it counts as part of
            // a word.
            if (mark == 1) {
                ++score.sevenTileCounter;
            }
            // Marks 3 and 9 never count here.
            bool counts = mark == 2;
            if (mark == 1) {
                // Below the last row the spare entries read 0.
                counts = inMove(lp[n + kBoardSize]) || (row > 1 && inMove(lp[n - kBoardSize]));
            }
            if (counts) {
                word.add(n, mark, lv);
                score.formsWord = true;
            }
        }
        score.points += word.total();
    }
    return score;
}

Message sevenTileNotice(const std::string& mainString, bool horizontal, int bonus) {
    const std::string crlf = text::kCrLf;
    Message message;
    message.text = mainString + crlf + crlf +
                   (horizontal ? "Vous venez de réaliser un motrelle à l'horizontal.      "
                               : "Vous venez de réaliser un motrelle à la verticale.      ") +
                   crlf + "Bravo !" + crlf + crlf + "Votre score est augmenté de " + std::to_string(bonus) +
                   " points.";
    message.title = kProgramTitle;
    message.icon = MessageIcon::Information;
    message.buttons = MessageButtons::Ok;
    return message;
}

} // namespace lettrix
