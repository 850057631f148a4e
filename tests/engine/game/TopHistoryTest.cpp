#include "engine/game/TopTurn.h"

#include <gtest/gtest.h>
#include <string>

namespace lettrix {
namespace {

// The history window and the printed history stand each heading over the column
// where its field starts: the headings must follow the line as it is written.
TEST(TopHistoryTest, EachHeadingStandsOverItsField) {
    TopDraw draw;
    draw.rack = "AEMRS?T";
    draw.answer = TopAnswer::Word;
    draw.playerWord = "MER";
    draw.playerPoints = 8;
    draw.moveTime = "01:12";
    draw.top = Placement{112, true, 112, "TRAMERAS", {}};
    const std::string line = topHistoryLine(12, draw);
    const std::string fields[] = {" 12", "AEMRS?T", "TRAMERAS", draw.top->position(),
                                  "112", "MER",     "8",        "01:12"};
    ASSERT_EQ(std::size(kTopHistoryHeadings), std::size(fields));
    for (std::size_t i = 0; i < std::size(fields); ++i) {
        const HistoryHeading& h = kTopHistoryHeadings[i];
        SCOPED_TRACE(h.text);
        ASSERT_LT(static_cast<std::size_t>(h.column), line.size()) << line;
        EXPECT_EQ(line.substr(static_cast<std::size_t>(h.column), fields[i].size()), fields[i]) << line;
        // A field starts there: a blank or the line's start before it.
        if (h.column > 0 && i > 0) {
            EXPECT_EQ(line[static_cast<std::size_t>(h.column) - 1], ' ') << line;
        }
    }
}

} // namespace
} // namespace lettrix
