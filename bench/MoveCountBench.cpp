// One "Compter les points" on a busy board: validation, scoring and the lookup of
// every row and column string in a full-size word list.

#include "engine/game/MoveCount.h"
#include "engine/game/Places.h"
#include "engine/game/StandaloneGame.h"
#include "engine/game/Table.h"
#include "engine/words/WordList.h"

#include <array>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace lettrix;

bool isWord(const std::string& s) {
    if (s.size() < 2 || s.size() > 9) {
        return false;
    }
    for (char c : s) {
        if (c < 'A' || c > 'Z') {
            return false;
        }
    }
    return true;
}

// Our own list (the words of 2 to 5 letters and Odmdic.ret), or, when the data is
// not there, 150,000 made-up words of the same lengths.
std::vector<std::string> listWords() {
    std::vector<std::string> words;
    const std::filesystem::path data = LETTRIX_SOURCE_DATA_DIR;
    for (const char* name : {"short-words.txt", "Odmdic.ret"}) {
        std::ifstream in(data / name, std::ios::binary);
        std::string line;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') {
                line.pop_back();
            }
            if (isWord(line)) {
                words.push_back(line);
            }
        }
    }
    if (words.size() < 100000) {
        words.clear();
        std::mt19937 random(7);
        std::uniform_int_distribution<int> length(2, 9);
        std::uniform_int_distribution<int> letter('A', 'Z');
        while (words.size() < 150000) {
            std::string w(static_cast<std::size_t>(length(random)), 'A');
            for (char& c : w) {
                c = static_cast<char>(letter(random));
            }
            words.push_back(w);
        }
    }
    return words;
}

class BusyBoard {
public:
    Table table;
    StandaloneGame state;

    void lay(std::string_view word, int first, int step) {
        for (std::size_t i = 0; i < word.size(); ++i) {
            const int n = first + static_cast<int>(i) * step;
            if (table.tiles.tileOnSquare(n) != 0) {
                continue; // a letter shared with a crossing word
            }
            const int t = freeTile(word[i]);
            m_used[static_cast<std::size_t>(t)] = true;
            table.tiles[t].place = place::onSquare(n);
        }
        table.squareValues = table.tiles.values();
    }

    void fixMove() {
        for (int t = 1; t <= kTileCount; ++t) {
            const int n = place::squareOf(table.tiles[t].place);
            if (n != 0 && table.tiles[t].movable) {
                table.tiles[t].movable = false;
                table.squareMarks.set(n, 9);
            }
        }
        state.window.wordOnBoard = true;
    }

private:
    std::array<bool, kTileCount + 1> m_used{};

    int freeTile(char letter) const {
        for (int t = 1; t <= kTileCount; ++t) {
            if (tileFace(t) == letter && !m_used[static_cast<std::size_t>(t)]) {
                return t;
            }
        }
        throw std::logic_error("no tile left for that letter");
    }
};

// A board of the middle of a game: 29 fixed tiles in crossing words, and a move
// of four tiles under MAISON that makes a row word and four column words.
//
//   row 5       D O U X                 (columns 7-10)
//   rows 5-8    DEMI down column 7
//   row 8     M A I S O N               (columns 5-10)
//   column 6  ARBRE down from the A, column 10 NUAGE down from the N
//   row 12    E N T R E                 (columns 6-10)
//   column 9  RUE down from the R, row 14 TOILE (columns 5-9)
//   the move: E A N E on row 9, columns 5, 7, 8, 9
void layMidGame(BusyBoard& board) {
    board.lay("DOUX", 67, 1);
    board.lay("DEMI", 67, 15);
    board.lay("MAISON", 110, 1);
    board.lay("ARBRE", 111, 15);
    board.lay("NUAGE", 115, 15);
    board.lay("ENTRE", 171, 1);
    board.lay("RUE", 174, 15);
    board.lay("TOILE", 200, 1);
    board.fixMove();
    board.lay("E", 125, 1);
    board.lay("ANE", 127, 1);
}

void countLoop(benchmark::State& st, BusyBoard& board) {
    for (auto _ : st) {
        MoveCount count = countMove(board.table, board.state);
        benchmark::DoNotOptimize(count);
        restoreMarks(board.table.squareMarks);
    }
}

// Every string of the move is a known word: the usual case.
void BM_CountMoveKnownWords(benchmark::State& st) {
    std::vector<std::string> words = listWords();
    BusyBoard board;
    layMidGame(board);
    const MoveCount probe = countMove(board.table, board.state);
    restoreMarks(board.table.squareMarks);
    for (const auto* strings : {&probe.rowStrings, &probe.columnStrings}) {
        for (const std::string& s : *strings) {
            if (isWord(s)) {
                words.push_back(s);
            }
        }
    }
    board.state.words = WordList::fromWords(words);
    if (!countMove(board.table, board.state).messages.empty()) {
        st.SkipWithError("the move was expected to be accepted without a notice");
        return;
    }
    restoreMarks(board.table.squareMarks);
    countLoop(st, board);
    st.counters["words"] = static_cast<double>(words.size());
}
BENCHMARK(BM_CountMoveKnownWords)->Unit(benchmark::kMicrosecond);

// The same move with unknown strings: the notice is written too.
void BM_CountMoveMissingWords(benchmark::State& st) {
    BusyBoard board;
    layMidGame(board);
    board.state.words = WordList::fromWords(listWords());
    board.state.window.missingWordNotices = 5;
    countLoop(st, board);
}
BENCHMARK(BM_CountMoveMissingWords)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
