#include "engine/devtools/ConsoleWindow.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(ConsoleWindowTest, UpAndDownWalkTheHistoryAndComeBackToTheFreshLine) {
    constexpr std::ptrdiff_t Fresh = ConsoleWindow::FreshLine;
    const struct {
        std::ptrdiff_t From;
        std::size_t Count;
        bool Older;
        std::ptrdiff_t To;
    } cases[] = {
        {Fresh, 0, true, Fresh},                        // nothing entered yet
        {Fresh, 0, false, Fresh}, {Fresh, 3, true, 2},  // Up first shows the newest
        {2, 3, true, 1},          {0, 3, true, 0},      // the oldest stays
        {Fresh, 3, false, Fresh},                       // Down on the fresh line stays there
        {1, 3, false, 2},         {2, 3, false, Fresh}, // Down past the newest: the fresh line again
        {7, 3, true, 2},                                // a position the history no longer has
        {7, 3, false, Fresh},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(ConsoleWindow::StepHistory(test.From, test.Count, test.Older), test.To)
            << test.From << " of " << test.Count << (test.Older ? " up" : " down");
    }
}

} // namespace
} // namespace Engine
