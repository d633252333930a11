// Where a window goes on the screen: centred on the area the desktop leaves
// free, or kept where it is and moved the least onto it, and never larger
// than it.
#include <gtest/gtest.h>

#include "forms/Screen.h"

namespace {

struct PlaceCase {
    QSize outer;
    QRect area;
    QRect placed;
};

class FitOnScreenTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(FitOnScreenTest, CentresTheWindowAndKeepsItOnTheArea) {
    EXPECT_EQ(tw::forms::FitOnScreen(GetParam().outer, GetParam().area), GetParam().placed);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, FitOnScreenTest,
    ::testing::Values(
        // 1920 x 1080 with a 40-pixel panel at the bottom
        PlaceCase{{1004, 661}, {0, 0, 1920, 1040}, {458, 189, 1004, 661}},
        // 1366 x 768 at 125 %: 1093 x 614 less a 32-pixel panel at the top
        PlaceCase{{1004, 661}, {0, 32, 1093, 582}, {44, 32, 1004, 582}},
        // a dock on the left
        PlaceCase{{1004, 661}, {64, 0, 1856, 1080}, {490, 209, 1004, 661}},
        // smaller than the window both ways
        PlaceCase{{1004, 661}, {0, 0, 800, 600}, {0, 0, 800, 600}},
        // a second screen to the left of the primary one
        PlaceCase{{420, 264}, {-1280, 0, 1280, 1024}, {-850, 380, 420, 264}}));

struct KeepCase {
    QRect outer;
    QRect area;
    QRect kept;
};

class KeepOnScreenTest : public ::testing::TestWithParam<KeepCase> {};

TEST_P(KeepOnScreenTest, MovesTheWindowTheLeastThatPutsItOnTheArea) {
    EXPECT_EQ(tw::forms::KeepOnScreen(GetParam().outer, GetParam().area), GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, KeepOnScreenTest,
    ::testing::Values(
        // inside: stays
        KeepCase{{100, 50, 1004, 661}, {0, 0, 1920, 1040}, {100, 50, 1004, 661}},
        // grown past the bottom right by a zoom: moved up and left
        KeepCase{{600, 300, 1494, 902}, {0, 0, 1920, 1040}, {426, 138, 1494, 902}},
        // 1366 x 768 at 150 %: larger both ways, as large as the area
        KeepCase{{40, 20, 1992, 1202}, {0, 0, 911, 512}, {0, 0, 911, 512}},
        // above and left of the area (a panel at the top)
        KeepCase{{-30, 0, 800, 600}, {0, 32, 1920, 1048}, {0, 32, 800, 600}}));

}  // namespace
