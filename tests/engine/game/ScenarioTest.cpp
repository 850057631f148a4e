// Seeded scenario tests: short games written as scripts under
// tests/data/scenarios/*.scenario, played through the operations of one Game in
// the order the game window calls them, and compared line for line with the
// transcript recorded in the matching .expected file.
//
// Re-record the transcripts only for an intended change of behaviour:
//   LETTRIX_RECORD_SCENARIOS=1 ./game_tests --gtest_filter='Scenarios/*'
//
// Script commands, one a line ('#' starts a comment):
//   mode training|classic|duplicate     kind of game
//   names NAME [NAME]                   the names typed in the game-type window
//   first 1|2                           Classic: the player drawn to begin
//   seed N                              chance for every pick the script does not fix
//   option timing|limit|pass|sound|bonus|wordcheck VALUE
//   words WORD...                       the word list (added to, word by word)
//   start                               game-type window, game window, set-up
//   draw [LETTERS...]                   the draw step; the letters ('?' a blank) are
//                                       the tiles picked, in order
//   place LETTER SQUARE                 a tile of the rack of the player to move
//   place blank LETTER SQUARE           a blank, given that letter
//   tidy                                "Ranger les jetons"
//   count                               "Compter les points"
//   confirm | cancel | close            ConfirmMoveDialog: "OUI", "Annuler", the close box
//   duplicate 0|1|2                     DuplicateCreditDialog: close box, player 1, player 2
//   pass | pass-cancel                  "Passer son tour", answered OK or Cancel
//   exchange ANSWER...                  "Echanger lettres" (Classic: Yes first); one
//                                       answer a question, '-' cancels it
//   exchange-no                         Classic: No to the first question
//   tick N                              N seconds of the window's clock timer
//   notice-closed                       TimeLimitNotice closed: TimDepTps, then TimDepasseTps
//   show                                the state of the game

#include "engine/game/Game.h"
#include "engine/game/Placing.h"
#include "engine/game/Random.h"
#include "engine/game/Tiles.h"
#include "engine/game/Turns.h"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <exception>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

namespace lettrix {
namespace {

namespace fs = std::filesystem;

const fs::path kScenarioDir = fs::path(LETTRIX_TEST_DATA_DIR) / "scenarios";

// Picks fixed by the script first, then a seeded generator.
class ScriptedRandom : public RandomSource {
public:
    double next() override {
        if (!m_queued.empty()) {
            const double r = m_queued.front();
            m_queued.pop_front();
            return r;
        }
        return m_seeded.next();
    }
    // The next pick(n) gives k.
    void queuePick(int k, int n) { m_queued.push_back((k - 0.5) / n); }
    void reseed(std::uint64_t seed) { m_seeded = SeededRandom(seed); }
    std::size_t queued() const { return m_queued.size(); }
    void clear() { m_queued.clear(); }

private:
    std::deque<double> m_queued;
    SeededRandom m_seeded{1};
};

// Text as the transcript shows it: quoted, CR LF written \n.
std::string inQuotes(const std::string& s) {
    std::string out = "\"";
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n') {
            out += "\\n";
            ++i;
        } else {
            out += s[i];
        }
    }
    return out + "\"";
}

const char* iconName(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Information:
        return "information";
    case MessageIcon::Warning:
        return "warning";
    case MessageIcon::Critical:
        return "error";
    case MessageIcon::Question:
        return "question";
    case MessageIcon::None:
        break;
    }
    return "none";
}

// Plays a script through the operations of one game, called in the order the game
// window calls them: the turn's order is the game's own, never the script's.
class ScenarioRunner {
public:
    // Plays the script and returns the transcript; script faults are test failures.
    std::string play(const fs::path& script) {
        std::ifstream in(script);
        if (!in) {
            ADD_FAILURE() << "cannot read " << script;
            return {};
        }
        std::string line;
        int number = 0;
        while (std::getline(in, line)) {
            ++number;
            if (const std::size_t hash = line.find('#'); hash != std::string::npos) {
                line.erase(hash);
            }
            std::istringstream words(line);
            std::vector<std::string> args;
            for (std::string w; words >> w;) {
                args.push_back(w);
            }
            if (args.empty()) {
                continue;
            }
            SCOPED_TRACE(script.filename().string() + ":" + std::to_string(number) + ": " + line);
            m_out << "> " << line.substr(0, line.find_last_not_of(' ') + 1) << "\n";
            try {
                run(args);
            } catch (const std::exception& refused) {
                // A step out of the turn's order, or a rule that failed.
                ADD_FAILURE() << refused.what();
            }
            logChanges();
        }
        EXPECT_FALSE(m_drawPending) << "the script ends before the draw it started";
        m_out << "> end\n";
        show();
        m_out << "= history\n";
        for (const std::string& l : m_game.history().lines()) {
            m_out << "  " << inQuotes(l) << "\n";
        }
        return m_out.str();
    }

private:
    // What the game reads: the options and the word list set by the script.
    Options m_options;
    WordList m_words;
    ScriptedRandom m_random;
    Game m_game{m_options, m_words, m_random};
    GameMode m_mode = GameMode::Training;
    std::vector<std::string> m_names;
    std::vector<std::string> m_wordsGiven;
    // The confirmation's texts, once the messages of an accepted count are shown.
    std::optional<ConfirmationDialog> m_confirmation;
    bool m_drawPending = false;
    bool m_duplicatePending = false;
    std::ostringstream m_out;
    int m_historySeen = 0;
    std::string m_infoSeen;

    const Table& table() const { return m_game.table(); }

    void run(const std::vector<std::string>& a) {
        const std::string& c = a[0];
        if (c == "mode") {
            m_mode = a.at(1) == "classic"     ? GameMode::Classic
                     : a.at(1) == "duplicate" ? GameMode::Duplicate
                                              : GameMode::Training;
        } else if (c == "names") {
            m_names.assign(a.begin() + 1, a.end());
        } else if (c == "first") {
            m_random.queuePick(std::stoi(a.at(1)), 2);
        } else if (c == "seed") {
            m_random.reseed(std::stoull(a.at(1)));
        } else if (c == "option") {
            option(a.at(1), a.at(2));
        } else if (c == "words") {
            m_wordsGiven.insert(m_wordsGiven.end(), a.begin() + 1, a.end());
            m_words = WordList::fromWords(m_wordsGiven);
        } else if (c == "start") {
            start();
        } else if (c == "draw") {
            draw(a);
        } else if (c == "place") {
            place(a);
        } else if (c == "tidy") {
            m_game.tidyRack();
        } else if (c == "count") {
            count();
        } else if (c == "confirm" || c == "cancel" || c == "close") {
            // Any answer but "OUI", the close box included, cancels the move.
            confirm(c == "confirm" ? Confirmation::Validate : Confirmation::Cancel);
        } else if (c == "duplicate") {
            // The close box credits player 2.
            duplicate(std::stoi(a.at(1)) == 1 ? CreditTo::Player1 : CreditTo::Player2);
        } else if (c == "pass" || c == "pass-cancel") {
            message(passQuestion());
            if (c == "pass") {
                m_game.pass();
            }
        } else if (c == "exchange" || c == "exchange-no") {
            exchange(a);
        } else if (c == "tick") {
            tick(std::stoi(a.at(1)));
        } else if (c == "notice-closed") {
            noticeClosed();
        } else if (c == "show") {
            show();
        } else {
            ADD_FAILURE() << "unknown command " << c;
        }
    }

    // The options are the player's, read by the game as it goes.
    void option(const std::string& name, const std::string& value) {
        Options& o = m_options;
        if (name == "limit") {
            o.timeLimit = value;
            return;
        }
        const int v = std::stoi(value);
        if (name == "timing") {
            o.timingOn = static_cast<std::uint8_t>(v);
        } else if (name == "pass") {
            o.timeLimitPass = static_cast<std::uint8_t>(v);
        } else if (name == "sound") {
            o.soundOn = static_cast<std::uint8_t>(v);
        } else if (name == "bonus") {
            o.sevenTileBonus = static_cast<std::int16_t>(v);
        } else if (name == "wordcheck") {
            o.wordCheck = static_cast<std::uint8_t>(v);
        } else {
            ADD_FAILURE() << "unknown option " << name;
        }
    }

    // The game-type window starts the game, the game window is built with an empty
    // history, then its set-up runs and the announcement, if any, is closed.
    void start() {
        NameBoxes boxes;
        const std::string one = m_names.empty() ? "" : m_names[0];
        const std::string two = m_names.size() < 2 ? "" : m_names[1];
        boxes.solo = boxes.classic1 = boxes.duplicate1 = one;
        boxes.classic2 = boxes.duplicate2 = two;
        ASSERT_EQ(m_game.start(m_mode, boxes), 0);
        m_game.build();
        m_game.clearHistory();
        if (const std::optional<Message> announcement = m_game.setUp()) {
            message(*announcement);
        }
        m_game.finishSetUp();
        m_drawPending = true;
    }

    void draw(const std::vector<std::string>& a) {
        EXPECT_TRUE(m_drawPending) << "no draw step was started";
        m_drawPending = false;
        std::vector<bool> queued(kTileCount + 1, false);
        for (std::size_t i = 1; i < a.size(); ++i) {
            for (const char letter : a[i]) {
                const int t = tileInBag(letter, queued);
                if (t == 0) {
                    ADD_FAILURE() << "no tile " << letter << " left in the bag";
                    return;
                }
                queued[static_cast<std::size_t>(t)] = true;
                m_random.queuePick(t, kTileCount);
            }
        }
        // The game draws through its own replayable chance, which takes each number
        // from the script's source the first time it is needed.
        const DrawOutcome outcome = m_game.draw();
        EXPECT_EQ(m_random.queued(), 0u) << "the racks took fewer tiles than the script gives";
        m_random.clear();
        m_out << "  rack1 " << rack(1);
        if (m_mode == GameMode::Classic) {
            m_out << "  rack2 " << rack(2);
        }
        m_out << "  shown " << (table().rack1Shown ? 1 : table().rack2Shown ? 2 : 0) << "\n";
        if (outcome.endOfGame) {
            m_out << "  end of game " << static_cast<int>(m_game.turn().endCause) << "\n";
        }
    }

    int tileInBag(char letter, const std::vector<bool>& queued) const {
        const GameState& g = m_game.state();
        for (int t = 1; t <= kTileCount; ++t) {
            if (tileFace(t) == letter && g.inBag[static_cast<std::size_t>(t)] == 1 &&
                !queued[static_cast<std::size_t>(t)]) {
                return t;
            }
        }
        return 0;
    }

    // The rack's letters slot by slot, '.' for an empty slot.
    std::string rack(int player) const {
        std::string letters;
        for (int k = 1; k <= kRackSize; ++k) {
            const int t = table().tiles.tileOnSlot(player, k);
            letters += t == 0 ? '.' : table().tiles[t].letter;
        }
        return letters;
    }

    // A tile dropped on a square, as the game window drops it: a blank asks its
    // letter before the drop is finished.
    void place(const std::vector<std::string>& a) {
        const bool blank = a.at(1) == "blank";
        const char letter = a.at(blank ? 2 : 1).at(0);
        const int square = std::stoi(a.at(blank ? 3 : 2));
        const int player = rackOfPlayerToMove(m_game.state());
        int tile = 0;
        for (int k = 1; k <= kRackSize && tile == 0; ++k) {
            const int t = table().tiles.tileOnSlot(player, k);
            if (t != 0 && (blank ? isBlank(t) : !isBlank(t) && table().tiles[t].letter == letter)) {
                tile = t;
            }
        }
        ASSERT_NE(tile, 0) << "no such tile on the rack";
        const Drop drop = m_game.dropOnSquare(tile, square);
        ASSERT_NE(drop, Drop::Ignored);
        if (drop == Drop::NeedsBlankLetter) {
            const BlankLetterAnswer answer = checkBlankLetter(std::string(1, letter));
            ASSERT_TRUE(answer.letter.has_value());
            m_game.giveBlankLetter(tile, *answer.letter);
        }
        m_game.finishDrop(tile, square);
    }

    // "Compter les points": the count's messages are shown, then closed; a refusal
    // takes effect and the turn is back to laying, an accepted move opens its
    // confirmation (answered by the next command).
    void count() {
        const MoveCount counted = m_game.count();
        for (const Message& m : counted.messages) {
            message(m);
        }
        m_confirmation = m_game.countMessagesShown();
        if (!m_confirmation) {
            m_out << "  refused\n";
            return;
        }
        m_out << "  " << counted.total() << " points, " << counted.mainWord << "\n";
    }

    void confirm(Confirmation answer) {
        ASSERT_TRUE(m_confirmation.has_value()) << "no counted move";
        const ConfirmationDialog dialog = *m_confirmation;
        m_confirmation.reset();
        m_out << "  dialog " << dialog.points;
        if (!dialog.longWordNote.empty()) {
            m_out << " " << inQuotes(dialog.longWordNote);
        }
        m_out << "\n";
        const MoveValidation v = m_game.answerConfirmation(answer);
        if (v.askDuplicateCredit) {
            m_out << "  which player: " << v.player1Button << " / " << v.player2Button << "\n";
            m_duplicatePending = true;
            return;
        }
        endOfCount(v);
    }

    void duplicate(CreditTo player) {
        ASSERT_TRUE(m_duplicatePending) << "no Duplicate question";
        m_duplicatePending = false;
        endOfCount(m_game.answerCredit(player));
    }

    // The count's turn is over, whatever its answers: as the window does, the game
    // is told so before the draw step that may follow.
    void endOfCount(const MoveValidation& v) {
        m_game.countFailed();
        m_drawPending = m_drawPending || v.startDraw;
    }

    void exchange(const std::vector<std::string>& a) {
        const ExchangeStart start = m_game.beginExchange();
        if (start.confirmation) {
            message(*start.confirmation);
            if (a[0] == "exchange-no") {
                m_game.endExchangeUnchanged(start);
                return;
            }
        }
        InputRequest question = start.question;
        for (std::size_t i = 1;; ++i) {
            m_out << "  input [" << question.title << "] " << inQuotes(question.prompt) << " default "
                  << inQuotes(question.defaultText);
            if (question.offset) {
                m_out << " at " << question.offset->left << "," << question.offset->top;
            }
            m_out << "\n";
            ASSERT_LT(i, a.size()) << "the exchange asks once more than the script answers";
            const std::string answer = a[i] == "-" ? "" : a[i];
            const ExchangeResult r = m_game.answerExchange(start, answer);
            if (r.message) {
                message(*r.message);
            }
            if (!r.askAgain) {
                EXPECT_EQ(i + 1, a.size()) << "answers left over";
                m_drawPending = r.startDraw;
                if (r.startDraw) {
                    m_out << "  " << r.tilesReturned << " back to the bag\n";
                }
                return;
            }
            question = *r.askAgain;
        }
    }

    void tick(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            const SecondTick t = m_game.everySecond();
            if (t.alarm) {
                m_out << "  alarm at " << table().moveClock << (t.playSound ? ", sound" : "") << "\n";
            }
        }
        m_out << "  clock " << table().moveClock << " left " << table().secondsLeft << "\n";
    }

    // The time-limit notice closed: the move clock restarts, then the time-out.
    void noticeClosed() {
        m_game.restartMoveClock();
        const TimeOutOutcome out = m_game.afterTimeLimitNotice();
        m_out << "  " << (out.passed ? "time-out pass" : "same turn")
              << (out.remainingLettersStep ? ", remaining letters" : "") << "\n";
    }

    void message(const Message& m) {
        m_out << "  message [" << m.title << "] " << iconName(m.icon) << " " << inQuotes(m.text) << "\n";
    }

    void logChanges() {
        const std::vector<std::string>& lines = m_game.history().lines();
        for (; m_historySeen < static_cast<int>(lines.size()); ++m_historySeen) {
            m_out << "  history " << inQuotes(lines[static_cast<std::size_t>(m_historySeen)]) << "\n";
        }
        EXPECT_EQ(m_game.state().historyCount, m_game.history().count());
        if (table().info != m_infoSeen) {
            m_infoSeen = table().info;
            m_out << "  info " << inQuotes(m_infoSeen) << "\n";
        }
    }

    void show() {
        const GameState& g = m_game.state();
        const GameWindowState& w = m_game.turn();
        const ScoreBoard& s = table().scores;
        const Controls& c = table().controls;
        int bag = 0;
        for (int t = 1; t <= kTileCount; ++t) {
            bag += g.inBag[static_cast<std::size_t>(t)];
        }
        m_out << "= draw " << g.drawNumber << ", player " << int{g.currentPlayer} << ", turn "
              << int{w.turnPlayer} << ", word on board " << int{w.wordOnBoard} << ", bag " << bag << "\n";
        m_out << "= " << g.playerName1 << " " << s.total1 << " (" << s.average1 << ")";
        if (m_mode != GameMode::Training) {
            m_out << " | " << g.playerName2 << " " << s.total2 << " (" << s.average2 << ")";
        }
        m_out << " | both " << s.total << " (" << s.average << ")\n";
        m_out << "= rack1 " << rack(1) << " rack2 " << rack(2) << " shown "
              << (table().rack1Shown   ? 1
                  : table().rack2Shown ? 2
                                       : 0)
              << "\n";
        m_out << "= clock " << table().moveClock << (w.clockRunning ? " running" : " stopped") << ", move "
              << table().moveTime << ", game " << table().gameTime << ", left " << table().secondsLeft
              << "\n";
        m_out << "= buttons count " << c.countEnabled << " tidy " << c.tidyEnabled << " exchange "
              << c.exchangeEnabled << " pass " << c.passEnabled << " save " << c.saveEnabled << "\n";
    }
};

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> scenarioNames() {
    std::vector<std::string> names;
    std::error_code error; // a missing folder leaves the list empty; ScenarioSetTest then fails
    for (const fs::directory_entry& e : fs::directory_iterator(kScenarioDir, error)) {
        if (e.path().extension() == ".scenario") {
            names.push_back(e.path().stem().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

class ScenarioTest : public ::testing::TestWithParam<std::string> {};

TEST_P(ScenarioTest, TranscriptAsRecorded) {
    const fs::path script = kScenarioDir / (GetParam() + ".scenario");
    const fs::path expected = kScenarioDir / (GetParam() + ".expected");
    ScenarioRunner runner;
    const std::string transcript = runner.play(script);
    const char* record = std::getenv("LETTRIX_RECORD_SCENARIOS");
    if (record != nullptr && std::string(record) == "1") {
        std::ofstream(expected, std::ios::binary) << transcript;
        GTEST_SKIP() << "recorded " << expected;
    }
    ASSERT_TRUE(fs::exists(expected)) << "no transcript recorded: run with LETTRIX_RECORD_SCENARIOS=1";
    EXPECT_EQ(transcript, readFile(expected));
}

INSTANTIATE_TEST_SUITE_P(Scenarios, ScenarioTest, ::testing::ValuesIn(scenarioNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

TEST(ScenarioSetTest, EveryKindOfGameIsCovered) {
    const std::vector<std::string> names = scenarioNames();
    for (const char* kind : {"training", "classic", "duplicate"}) {
        EXPECT_TRUE(std::any_of(names.begin(), names.end(), [kind](const std::string& n) {
            return n.rfind(kind, 0) == 0;
        })) << kind;
    }
}

} // namespace
} // namespace lettrix
