/*
 * Checks when ConsoleConfig turns the debug console on, for text built from two flags and for the
 * shipped asset. _enableDebugConsole wins in both kinds of build, while _isAutoEnableIfDebugBuild
 * counts only when EnableDebugConsoleIn is given true for a development build.
 */
#include "app/console/ConsoleConfig.h"

#include "engine/json/Json.h"

#include <gtest/gtest.h>

#include <string>

namespace Rampart::App::Console {
namespace {

TEST(ConsoleConfigTest, TheSwitchForcesTheConsoleAndTheAutoSwitchOnlyInDevelopmentBuilds) {
    const struct {
        bool Enable;
        bool AutoEnable;
        bool InDevelopment;
        bool InRelease;
    } cases[] = {
        {false, false, false, false},
        {false, true, true, false},
        {true, false, true, true},
        {true, true, true, true},
    };
    for (const auto& test : cases) {
        std::string text = std::string("{\"_enableDebugConsole\": ") + (test.Enable ? "true" : "false") +
                           ", \"_isAutoEnableIfDebugBuild\": " + (test.AutoEnable ? "true" : "false") + "}";
        ConsoleConfig config = Engine::Json::Parse<ConsoleConfig>(text, "ConsoleConfig.json");
        EXPECT_EQ(config.EnableDebugConsoleIn(true), test.InDevelopment) << text;
        EXPECT_EQ(config.EnableDebugConsoleIn(false), test.InRelease) << text;
    }
}

TEST(ConsoleConfigTest, TheShippedAssetBringsTheConsoleOnInDevelopmentBuildsOnly) {
    // On in development and off in release matches just one row of the table above: the automatic
    // flag set and the forcing flag clear.
    const ConsoleConfig& config = ConsoleConfig::Instance();

    EXPECT_TRUE(config.EnableDebugConsoleIn(true));
    EXPECT_FALSE(config.EnableDebugConsoleIn(false));
}

} // namespace
} // namespace Rampart::App::Console
