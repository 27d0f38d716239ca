/*
 * Checks the wording of a duration in minutes and seconds, and that a negative one throws.
 */
#include "core/extensions/IntExtensions.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Rampart::Core::Extensions {
namespace {

TEST(IntExtensionsTest, ConvertSecondsSpellsMinutesAndSeconds) {
    struct Case {
        int Seconds;
        const char* Expected;
    };
    // 125 is 2 * 60 + 5, so both parts appear. A part that is zero is left out, except that 0
    // itself gives "0 seconds"; 3600 stays "60 minutes" because there is no hour part.
    const Case cases[] = {
        {61, "1 minute 1 second"}, {120, "2 minutes"}, {59, "59 seconds"},           {60, "1 minute"},
        {3600, "60 minutes"},      {1, "1 second"},    {125, "2 minutes 5 seconds"}, {0, "0 seconds"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IntExtensions::ConvertSeconds(c.Seconds), c.Expected) << c.Seconds;
    }
    EXPECT_THROW(IntExtensions::ConvertSeconds(-5), std::invalid_argument);
}

} // namespace
} // namespace Rampart::Core::Extensions
