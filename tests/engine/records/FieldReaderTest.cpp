/*
 * Tests FieldReader, which hands out the fields of a text one at a time. It splits at commas and
 * line ends, honours double quotes and decodes Windows-1252. It converts fields to integers within
 * a given range, and on bad input throws a RuntimeError carrying an error number.
 */
#include "engine/records/FieldReader.h"

#include "engine/records/RuntimeError.h"

#include <gtest/gtest.h>

namespace lettrix {
namespace {

TEST(FieldReader, SplitsAtCommasAndLineEndsAndSkipsLeadingBlanks) {
    // Leading blanks go but trailing ones stay, as in "b ". The quotes keep the comma inside "x,
    // y", and the blanks after the closing quote are dropped up to the comma.
    FieldReader in("a,  b ,c\r\n\r\n\"x, y\"  ,z\r\nlast");
    EXPECT_EQ(in.readText(), "a");
    EXPECT_EQ(in.readText(), "b ");
    EXPECT_EQ(in.readText(), "c");
    EXPECT_EQ(in.readText(), ""); // an empty line is one empty field
    EXPECT_EQ(in.readText(), "x, y");
    EXPECT_EQ(in.readText(), "z");
    EXPECT_EQ(in.readText(), "last");
    EXPECT_TRUE(in.atEnd());
}

TEST(FieldReader, ReadingPastTheLastFieldFailsWithError62) {
    FieldReader in("1\r\n");
    // The line end after 1 closes the only field, so nothing is left to read.
    EXPECT_EQ(in.readInteger(0, 9), 1);
    try {
        in.readText();
        FAIL();
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), errnum::kPastEndOfFile);
    }
}

TEST(FieldReader, DecodesWindows1252) {
    FieldReader in("\xC9lo\xEFse\r\n\x80\r\n");
    EXPECT_EQ(in.readText(), "Éloïse");
    EXPECT_EQ(in.readText(), "€");
}

TEST(FieldReader, NumbersUseTheFullStopAndRoundHalfToEven) {
    struct Case {
        const char* field;
        long long expected;
    };
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    const Case cases[] = {{"12", 12}, {" -3", -3}, {"2.5", 2}, {"3.5", 4}, {"7.", 7}, {"+4", 4}};
    for (const Case& c : cases) {
        FieldReader in(c.field);
        EXPECT_EQ(in.readInteger(-100, 100), c.expected) << c.field;
    }
}

TEST(FieldReader, NotANumberIsError13AndOutOfRangeIsError6) {
    struct Case {
        const char* field;
        int error;
    };
    // -1 marks cases that read without error, since the comma ends the field: "1,5" reads 1 and
    // "2,5e" reads 2. An empty line is not a number (13), an empty text has no field at all (62),
    // and 300 and -1 lie outside 0 to 255 (6).
    const Case cases[] = {{"abc", 13}, {"\r\n", 13}, {"", 62},   {"1,5", -1},
                          {"12a", 13}, {"2,5e", -1}, {"300", 6}, {"-1", 6}};
    for (const Case& c : cases) {
        FieldReader in(c.field);
        try {
            in.readInteger(0, 255);
            // Reached only when nothing was thrown, which only the -1 cases expect.
            EXPECT_EQ(c.error, -1) << c.field;
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), c.error) << c.field;
        }
    }
}

} // namespace
} // namespace lettrix
