/*
 * Checks the text side of logging: colour tags, message formatting, the level filter and the
 * wording for caught exceptions. The later tests create a LogCapture first, log through the static
 * Log functions, then read the captured entries.
 */
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace RampartTests {
namespace {

using namespace Engine;

TEST(Log, ColourTagsAreStrippedOrTurnedIntoTerminalColours) {
    struct Case {
        const char* Input;
        const char* Plain;
        const char* Ansi;
    };
    // The hex pairs become decimal colour parts: ff8000 gives 255;128;0. A tag with bad hex is
    // dropped, but its closing tag still yields a reset; a tag with no closing bracket stays as it
    // is.
    const Case cases[] = {
        {"<color=#ff8000> Ads: shown </color>", " Ads: shown ", "\x1b[38;2;255;128;0m Ads: shown \x1b[0m"},
        {"plain text", "plain text", "plain text"},
        {"a < b and <b>bold</b>", "a < b and <b>bold</b>", "a < b and <b>bold</b>"},
        {"<color=#00ff00>ok</color> and <color=#zz0000>bad hex</color>", "ok and bad hex",
         "\x1b[38;2;0;255;0mok\x1b[0m and bad hex\x1b[0m"},
        {"unterminated <color=#ff0000", "unterminated <color=#ff0000", "unterminated <color=#ff0000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Log::StripColourTags(c.Input), c.Plain) << c.Input;
        EXPECT_EQ(Log::ColourTagsToAnsi(c.Input), c.Ansi) << c.Input;
    }
}

TEST(Log, ListenersHearPlainMessagesAtOrAboveTheMinimumLevel) {
    LogCapture capture;
    Log::Info("<color=#{0}> {1}: {2} </color>", "ff0000", "Saves", "written");
    Log::Debug("hidden at the default level");
    Log::Warning("careful");
    // The Debug line is filtered out, so Warning is entry 1.
    ASSERT_EQ(capture.Entries().size(), 2u);
    EXPECT_EQ(capture.Entries()[0].Message, " Saves: written ");
    EXPECT_EQ(capture.Entries()[1].Level, LogLevel::Warning);
}

TEST(Log, ExceptionsAreLoggedWithTheirContext) {
    LogCapture capture;
    try {
        throw std::runtime_error("disk full");
    } catch (...) {
        Log::Exception("Saver (SaveInvoker).OnApplicationPause", std::current_exception());
    }
    try {
        // An int carries no what() text, so the log can only say that the type is unknown.
        throw 42;
    } catch (...) {
        Log::Exception("Elsewhere", std::current_exception());
    }
    EXPECT_TRUE(
        capture.Contains(LogLevel::Error, "Saver (SaveInvoker).OnApplicationPause: exception: disk full"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Elsewhere: exception of an unknown type"));
}

} // namespace
} // namespace RampartTests
