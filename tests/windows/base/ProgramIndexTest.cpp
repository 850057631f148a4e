// The program's word index: the one carried by the program when the loaded list
// is the shipped one, one built from the list itself for any other list.

#include "engine/game/Random.h"
#include "engine/players/LexiconIndex.h"
#include "windows/base/Program.h"
#include "windows/base/ProgramState.h"
#include "windows/support/ScriptedPrompter.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace lettrix {
namespace {

// A program without windows: only its index is asked for.
class WindowlessProgram : public Program {
public:
    using Program::Program;
    void start() override {}
    void showGameTypeWindow() override {}
    void hideGameTypeWindow() override {}
    void openGameWindow() override {}
    bool hasGameWindow() const override { return false; }
    void showHistory() override {}
    void closeHistory() override {}
    void showAbout() override {}

protected:
    QWidget* anchorWindow() const override { return nullptr; }
    void showErrorWindow() override {}
};

class ProgramIndexTest : public ::testing::Test {
protected:
    ProgramState state;
    ScriptedPrompter prompter;
    SeededRandom random{3};
};

TEST_F(ProgramIndexTest, TheShippedListGetsTheCarriedIndex) {
    ASSERT_TRUE(state.words.load(std::filesystem::path(LETTRIX_SOURCE_DATA_DIR) / "Odmdic.ret").ok());
    WindowlessProgram program(state, prompter, random, {});
    program.startIndex();
    const std::shared_ptr<const LexiconIndex> index = program.index();
    ASSERT_NE(index, nullptr);
    EXPECT_TRUE(index->isShipped());
    EXPECT_EQ(index->wordCount(), LexiconIndex::shipped().wordCount());
    // Asked again, the program gives the same index.
    EXPECT_EQ(program.index(), index);
}

TEST_F(ProgramIndexTest, AnotherListGetsAnIndexOfItsOwnWords) {
    state.words =
        WordList::fromWords({"ES", "EMS", "MERS", "AIMER", "AIMERA", "AIMERAS", "AIMERAIS", "ZZZZZZZZZ"});
    WindowlessProgram program(state, prompter, random, {});
    const std::shared_ptr<const LexiconIndex> index = program.index();
    ASSERT_NE(index, nullptr);
    EXPECT_FALSE(index->isShipped());
    EXPECT_EQ(index->wordCount(), 8u);
    EXPECT_TRUE(index->contains("ZZZZZZZZZ"));
    EXPECT_FALSE(index->contains("MER"));
}

} // namespace
} // namespace lettrix
