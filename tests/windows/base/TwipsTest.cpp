/*
 * twips::px rounds to the nearest pixel at 15 twips each: 11800 / 15 is about 786.7, giving 787.
 */
#include "windows/base/Twips.h"

#include <gtest/gtest.h>

namespace lettrix {
namespace {

TEST(Twips, FifteenTwipsMakeOnePixel) {
    EXPECT_EQ(twips::px(11800), 787);
    EXPECT_EQ(twips::px(8550), 570);
    EXPECT_EQ(twips::px(510), 34);
    EXPECT_EQ(twips::px(525), 35);
    EXPECT_EQ(twips::px(-120), -8);
}

} // namespace
} // namespace lettrix
