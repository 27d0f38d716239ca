// Which entry of the level lists a level position names.

#include "app/levels/LevelPosition.h"

#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>
#include <string>

namespace {

using Rampart::App::Levels::LevelPosition;

struct PositionCase {
    int Position;
    std::size_t Tutorial;
    std::size_t Main;
    bool InTutorial;
    int Index;
};

class LevelPositionTableTest : public ::testing::TestWithParam<PositionCase> {};

TEST_P(LevelPositionTableTest, NamesTheTutorialOnceThenWrapsOverTheMainLevels) {
    const PositionCase& c = GetParam();
    const LevelPosition at = LevelPosition::Resolve(c.Position, c.Tutorial, c.Main);
    EXPECT_EQ(at.InTutorial, c.InTutorial);
    EXPECT_EQ(at.Index, c.Index);
}

INSTANTIATE_TEST_SUITE_P(Positions, LevelPositionTableTest,
                         ::testing::Values(
                             // Two tutorial and three main levels: T0, T1, M0, M1, M2, M0, M1.
                             PositionCase{0, 2, 3, true, 0}, PositionCase{1, 2, 3, true, 1},
                             PositionCase{2, 2, 3, false, 0}, PositionCase{3, 2, 3, false, 1},
                             PositionCase{4, 2, 3, false, 2}, PositionCase{5, 2, 3, false, 0},
                             PositionCase{6, 2, 3, false, 1},
                             // No tutorial: straight into the main list.
                             PositionCase{0, 0, 3, false, 0}, PositionCase{4, 0, 3, false, 1},
                             // A single main level is played over and over.
                             PositionCase{9, 1, 1, false, 0}));

TEST(LevelPositionTest, APositionBelowZeroIsRefusedWithADomainError) {
    for (int position : {-1, -7, INT_MIN}) {
        SCOPED_TRACE(position);
        EXPECT_THROW(LevelPosition::Resolve(position, 2, 3), std::domain_error);
    }
}

TEST(LevelPositionTest, WithoutMainLevelsOnlyTheTutorialCanBeNamed) {
    EXPECT_TRUE(LevelPosition::Resolve(1, 2, 0).InTutorial);
    EXPECT_THROW(LevelPosition::Resolve(2, 2, 0), std::domain_error) << "no division by an empty main list";
}

TEST(LevelPositionTest, LargePositionsNameTheExactRemainder) {
    // In single precision these come out as a negative remainder, which names no entry.
    struct Case {
        int Position;
        std::size_t Tutorial, Main;
        int Index;
    };
    for (const Case& c : {Case{25165826, 0, 3, 2}, Case{29360134, 0, 7, 6}, Case{262146985, 0, 1000, 985},
                          Case{INT_MAX, 2, 3, (INT_MAX - 2) % 3}}) {
        SCOPED_TRACE(std::to_string(c.Position) + " over " + std::to_string(c.Main));
        const LevelPosition at = LevelPosition::Resolve(c.Position, c.Tutorial, c.Main);
        EXPECT_FALSE(at.InTutorial);
        EXPECT_EQ(at.Index, c.Index);
    }
}

} // namespace
