// The coloured report lines: the colour text of each report colour and the line form.

#include "app/analytics/AnalyticLogger.h"

#include "engine/log/Log.h"

#include <gtest/gtest.h>

namespace RampartTests {
namespace {

using Rampart::App::Analytics::AnalyticLogger;
namespace Colours = Rampart::App::Analytics::AnalyticColours;

TEST(AnalyticLoggerTest, ColourTextIsSixUpperCaseDigitsOfTheRoundedChannels) {
    const struct {
        Engine::Color Colour;
        const char* Text;
    } cases[] = {
        {Colours::LevelStart, "FFFFFF"}, {Colours::LevelLost, "FF0000"}, {Colours::LevelWon, "00FF00"},
        {Colours::AdsFunnel, "FF9EE3"},  {Colours::PlayTime, "0000FF"},  {Colours::Progress, "FF00FF"},
        {{2.0f, -1.0f, 0.5f}, "FF0080"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AnalyticLogger::ColourText(c.Colour), c.Text);
    }
}

TEST(AnalyticLoggerTest, LinesCarryTheAnalyticPrefixAndTheNameValueForm) {
    Engine::LogCapture log;
    AnalyticLogger::Log("Quillon Bought District: 2", Colours::Progress);
    AnalyticLogger::Log("FTUE:Progression:RVAdsWatch:Level_3", 1, Colours::AdsFunnel);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, " ANALYTIC: Quillon Bought District: 2 "));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, " ANALYTIC: FTUE:Progression:RVAdsWatch:Level_3: 1 "));
}

} // namespace
} // namespace RampartTests
