/*
 * Pins down how command line arguments become options, and the exact wording of every refusal
 * listed here. Two tables drive the parser: accepted lines are compared with a whole expected
 * options value, refused lines with a whole error message. The accepted rows run twice, once into
 * fresh options and once into options full of stale values, while the refused rows check that the
 * caller's options stay as they were. Two plain tests at the end cover the usage text and the
 * version line.
 */
#include "app/startup/CommandLine.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace Rampart::App {

// Failure messages show the options field by field instead of raw bytes.
void PrintTo(const CommandLineOptions& options, std::ostream* out) {
    *out << "{ShowHelp " << options.ShowHelp << ", ShowVersion " << options.ShowVersion << ", Headless "
         << options.Headless << ", Frames " << (options.Frames ? std::to_string(*options.Frames) : "unset")
         << ", DataDirectory '" << options.DataDirectory.string() << "', Fullscreen "
         << (options.Fullscreen ? std::to_string(*options.Fullscreen) : "unset") << ", Resolution "
         << (options.Resolution ? std::to_string(options.Resolution->Width) + "x" +
                                      std::to_string(options.Resolution->Height)
                                : "unset")
         << ", Screenshot '" << options.Screenshot.string() << "'}";
}

namespace {

// One accepted command line. Expected holds the complete result, so an option that sets a field it
// should not touch fails the comparison as well.
struct GoodCase {
    const char* Name;
    // The views refer to string literals, which live as long as the program, so rows can be copied
    // freely.
    std::vector<std::string_view> Arguments;
    CommandLineOptions Expected;
};

// Builds options that differ from the defaults only in what the function changes. This lets a
// table row state its one or two relevant fields inline and keeps the rows valid when a new field
// with a default is added.
CommandLineOptions With(void (*change)(CommandLineOptions&)) {
    CommandLineOptions options;
    change(options);
    return options;
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// GoodCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const GoodCase& test, std::ostream* out) {
    *out << test.Name;
}

class CommandLineAccepts : public ::testing::TestWithParam<GoodCase> {};

TEST_P(CommandLineAccepts, ParsesIntoTheExpectedOptions) {
    const GoodCase& test = GetParam();
    CommandLineOptions options;
    std::string error;

    // Fatal on purpose: after a refusal the comparisons below would only add noise to the message
    // that explains it.
    ASSERT_TRUE(CommandLine::TryParse(test.Arguments, options, error)) << error;
    EXPECT_EQ(options, test.Expected);
    // The string starts out empty, so this shows that a successful parse leaves no text behind.
    EXPECT_EQ(error, "");
}

// Starts from options left by an earlier parse, so a parser that only sets fields
// (and forgets to reset the others) is caught.
TEST_P(CommandLineAccepts, ReplacesEveryFieldOfEarlierOptions) {
    const GoodCase& test = GetParam();
    // Every field listed here gets a value other than its default. The row without arguments is
    // the strictest one: it expects plain defaults, so any stale value left over fails it. A new
    // option field should get a stale value here too, or a missing reset goes unnoticed.
    CommandLineOptions options = With([](CommandLineOptions& o) {
        o.ShowHelp = o.ShowVersion = o.Headless = true;
        o.Frames = 12;
        o.DataDirectory = "/stale";
        o.ConsoleCommands = {"stale"};
        o.AdPolicy = Engine::Services::AdPolicy::Cancel;
        o.Fullscreen = true;
        // No row expects 1x2, so a resolution that survives from here cannot pass for a parsed
        // one.
        o.Resolution = WindowResolution{1, 2};
        o.Screenshot = "/stale.png";
    });
    std::string error;

    ASSERT_TRUE(CommandLine::TryParse(test.Arguments, options, error)) << error;
    EXPECT_EQ(options, test.Expected);
}

// Options with a value are covered in both spellings, as the next argument and after an equals
// sign. Number rows sit on the limits: 1 and 2147483647 are accepted, and "007" reads as decimal
// 7. When an option is repeated the last one wins, except for console commands, which add up.
const GoodCase GoodCases[] = {
    {"Nothing", {}, {}},
    {"Help", {"--help"}, With([](CommandLineOptions& o) { o.ShowHelp = true; })},
    {"Version", {"--version"}, With([](CommandLineOptions& o) { o.ShowVersion = true; })},
    {"Headless", {"--headless"}, With([](CommandLineOptions& o) { o.Headless = true; })},
    {"FramesAsNextArgument", {"--frames", "30"}, With([](CommandLineOptions& o) { o.Frames = 30; })},
    {"FramesAfterEquals", {"--frames=30"}, With([](CommandLineOptions& o) { o.Frames = 30; })},
    {"FramesSmallest", {"--frames", "1"}, With([](CommandLineOptions& o) { o.Frames = 1; })},
    {"FramesLargest", {"--frames", "2147483647"}, With([](CommandLineOptions& o) { o.Frames = 2147483647; })},
    {"FramesLeadingZeros", {"--frames", "007"}, With([](CommandLineOptions& o) { o.Frames = 7; })},
    {"DataDirAsNextArgument", {"--data-dir", "/tmp/r"}, With([](CommandLineOptions& o) {
         o.DataDirectory = "/tmp/r";
     })},
    {"DataDirAfterEquals", {"--data-dir=/tmp/r"}, With([](CommandLineOptions& o) {
         o.DataDirectory = "/tmp/r";
     })},
    {"DataDirKeepsLaterEquals", {"--data-dir=a=b"}, With([](CommandLineOptions& o) {
         // Only the first equals sign separates name from value: "--data-dir=a=b" splits into
         // "--data-dir" and "a=b".
         o.DataDirectory = "a=b";
     })},
    {"DataDirRelativeAsGiven", {"--data-dir", "saves"}, With([](CommandLineOptions& o) {
         // The path is kept as typed; it is not made absolute during parsing.
         o.DataDirectory = "saves";
     })},
    {"DataDirWithSpaces", {"--data-dir", "my saves"}, With([](CommandLineOptions& o) {
         o.DataDirectory = "my saves";
     })},
    {"DataDirStartingWithOneDash", {"--data-dir", "-x"}, With([](CommandLineOptions& o) {
         // A following argument is refused as a value only when it looks like an option, that is,
         // starts with two dashes. "-x" has one dash and is taken as the directory.
         o.DataDirectory = "-x";
     })},
    {"DataDirStartingWithTwoDashesAfterEquals", {"--data-dir=--x"}, With([](CommandLineOptions& o) {
         // The equals form is the way to pass a value that starts with two dashes, since
         // "--data-dir --x" would count as a missing value.
         o.DataDirectory = "--x";
     })},
    {"LastFramesWins", {"--frames", "5", "--frames=9"}, With([](CommandLineOptions& o) { o.Frames = 9; })},
    {"LastDataDirWins", {"--data-dir=a", "--data-dir", "b"}, With([](CommandLineOptions& o) {
         o.DataDirectory = "b";
     })},
    {"ConsoleRunsEachInOrder",
     {"--console", "cfg.printall", "--console=main.levels.index 2"},
     With([](CommandLineOptions& o) {
         // Each occurrence appends one command, and "main.levels.index 2" stays a single string
         // with its argument inside.
         o.ConsoleCommands = {"cfg.printall", "main.levels.index 2"};
     })},
    {"AdsPolicy", {"--ads", "fail-to-load"}, With([](CommandLineOptions& o) {
         o.AdPolicy = Engine::Services::AdPolicy::FailToLoad;
     })},
    {"LastAdsWins", {"--ads=grant", "--ads", "unavailable"}, With([](CommandLineOptions& o) {
         o.AdPolicy = Engine::Services::AdPolicy::Unavailable;
     })},
    {"Fullscreen", {"--fullscreen"}, With([](CommandLineOptions& o) { o.Fullscreen = true; })},
    {"Windowed", {"--windowed"}, With([](CommandLineOptions& o) { o.Fullscreen = false; })},
    {"LastOfFullscreenAndWindowedWins",
     {"--fullscreen", "--windowed", "--fullscreen"},
     With([](CommandLineOptions& o) { o.Fullscreen = true; })},
    {"LastOfWindowedAndFullscreenWins", {"--fullscreen", "--windowed"}, With([](CommandLineOptions& o) {
         // Both flags write the same optional field, so the later "--windowed" leaves an explicit
         // false, which differs from the unset value when neither flag is given.
         o.Fullscreen = false;
     })},
    {"Resolution", {"--resolution", "720x1280"}, With([](CommandLineOptions& o) {
         o.Resolution = WindowResolution{720, 1280};
     })},
    {"ResolutionCapitalX", {"--resolution=720X1280"}, With([](CommandLineOptions& o) {
         o.Resolution = WindowResolution{720, 1280};
     })},
    {"ResolutionExtremes", {"--resolution", "1x16384"}, With([](CommandLineOptions& o) {
         // The two ends of the accepted range in one row: 1 is the smallest side and 16384 the
         // largest.
         o.Resolution = WindowResolution{1, 16384};
     })},
    {"ScreenshotWithFrames", {"--frames", "3", "--screenshot", "shot.png"}, With([](CommandLineOptions& o) {
         o.Frames = 3;
         o.Screenshot = "shot.png";
     })},
    {"ScreenshotBeforeFrames", {"--screenshot=out/a b.png", "--frames=1"}, With([](CommandLineOptions& o) {
         // The frame count comes after the screenshot here, so the rule that a screenshot needs
         // frames has to be judged over the whole line and not at the moment the option is read.
         o.Frames = 1;
         o.Screenshot = "out/a b.png";
     })},
    // Help runs nothing, so the screenshot's needs do not stand in its way.
    {"HelpBeatsScreenshotChecks",
     {"--help", "--headless", "--screenshot", "a.png"},
     With([](CommandLineOptions& o) {
         o.ShowHelp = o.Headless = true;
         o.Screenshot = "a.png";
     })},
    {"RepeatedFlag", {"--headless", "--headless"}, With([](CommandLineOptions& o) { o.Headless = true; })},
    {"Everything",
     {"--headless", "--frames", "30", "--data-dir", "/d", "--help", "--version"},
     With([](CommandLineOptions& o) {
         o.Headless = o.ShowHelp = o.ShowVersion = true;
         o.Frames = 30;
         o.DataDirectory = "/d";
     })},
};

// The outer param is GoogleTest's description of the instance, the inner one is the table row. Row
// names become part of the test name, so they must be unique within the table and contain only
// letters and digits.
INSTANTIATE_TEST_SUITE_P(CommandLine, CommandLineAccepts, ::testing::ValuesIn(GoodCases),
                         [](const auto& param) { return std::string(param.param.Name); });

struct BadCase {
    const char* Name;
    std::vector<std::string_view> Arguments;
    // The complete message, not a fragment: rewording an error in the parser means updating its
    // rows here.
    std::string ExpectedError;
};

void PrintTo(const BadCase& test, std::ostream* out) {
    *out << test.Name;
}

// Repeats the shared wording around the refused text, so ResolutionError("720x") ends in "got
// '720x'". All malformed and out-of-range sizes give this one message, and its limits must match
// the range accepted above.
std::string ResolutionError(const char* value) {
    return std::string(
               "--resolution needs WIDTHxHEIGHT, whole numbers from 1 to 16384 (such as 720x1280), got '") +
           value + "'";
}

class CommandLineRefuses : public ::testing::TestWithParam<BadCase> {};

TEST_P(CommandLineRefuses, ExplainsInOneLineAndLeavesTheOptionsAlone) {
    const BadCase& test = GetParam();
    // Values no refused row asks for, so that a partial write shows. In UnknownAfterGoodOnes the
    // parser meets "--headless --frames 3" before it fails at "--nope"; Frames must still be 4
    // afterwards, not 3.
    CommandLineOptions before = With([](CommandLineOptions& o) {
        o.Headless = true;
        o.Frames = 4;
        o.DataDirectory = "/kept";
        o.ConsoleCommands = {"kept"};
    });
    CommandLineOptions options = before;
    std::string error;

    EXPECT_FALSE(CommandLine::TryParse(test.Arguments, options, error));
    EXPECT_EQ(error, test.ExpectedError);
    // Checked apart from the wording, so that a row whose expected text contains a line break
    // fails too.
    EXPECT_EQ(error.find('\n'), std::string::npos);
    EXPECT_EQ(options, before);
}

// Rows are grouped by option and probe one mistake each. 2147483648 is one past the largest count
// and gets the message that names the limit, while -99999999999 is just as far out of range but
// gets the plain "positive whole number" text. "--frames --headless" lacks a value, yet "-3" is
// read as one and refused as a number. An equals sign with nothing after it still counts as a
// value, so "--help=" is refused.
const BadCase BadCases[] = {
    {"UnknownOption", {"--bogus"}, "unknown option '--bogus'"},
    {"UnknownOptionWithValue", {"--bogus=1"}, "unknown option '--bogus'"},
    {"OptionNamesAreCaseSensitive", {"--Headless"}, "unknown option '--Headless'"},
    {"SingleDash", {"-h"}, "unknown option '-h'"},
    {"BareDoubleDash", {"--"}, "unknown option '--'"},
    {"PlainArgument", {"level1"}, "unexpected argument 'level1'; every option starts with '--'"},
    {"UnknownAfterGoodOnes", {"--headless", "--frames", "3", "--nope"}, "unknown option '--nope'"},
    {"FramesMissingAtEnd", {"--frames"}, "--frames needs a value: --frames N"},
    {"FramesFollowedByOption", {"--frames", "--headless"}, "--frames needs a value: --frames N"},
    {"FramesWord", {"--frames", "abc"}, "--frames needs a positive whole number, got 'abc'"},
    {"FramesZero", {"--frames", "0"}, "--frames needs a positive whole number, got '0'"},
    {"FramesNegative", {"--frames", "-3"}, "--frames needs a positive whole number, got '-3'"},
    {"FramesHugeNegative",
     {"--frames", "-99999999999"},
     "--frames needs a positive whole number, got '-99999999999'"},
    {"FramesTooLarge",
     {"--frames", "99999999999"},
     "--frames needs a positive whole number no larger than 2147483647, got '99999999999'"},
    {"FramesJustTooLarge",
     {"--frames=2147483648"},
     "--frames needs a positive whole number no larger than 2147483647, got '2147483648'"},
    {"FramesFraction", {"--frames", "1.5"}, "--frames needs a positive whole number, got '1.5'"},
    {"FramesTrailingText", {"--frames", "5x"}, "--frames needs a positive whole number, got '5x'"},
    {"FramesLeadingSpace", {"--frames", " 5"}, "--frames needs a positive whole number, got ' 5'"},
    {"FramesPlusSign", {"--frames", "+5"}, "--frames needs a positive whole number, got '+5'"},
    {"FramesHex", {"--frames", "0x10"}, "--frames needs a positive whole number, got '0x10'"},
    {"FramesEmptyAfterEquals", {"--frames="}, "--frames needs a positive whole number, got ''"},
    {"FramesEmptyArgument", {"--frames", ""}, "--frames needs a positive whole number, got ''"},
    {"DataDirMissing", {"--data-dir"}, "--data-dir needs a value: --data-dir DIR"},
    {"DataDirEmpty", {"--data-dir="}, "--data-dir needs a directory, got an empty value"},
    {"ConsoleMissing", {"--console"}, "--console needs a value: --console \"COMMAND ARGS\""},
    {"ConsoleBlank", {"--console", "  "}, "--console needs a console command, got an empty value"},
    {"AdsUnknown",
     {"--ads", "maybe"},
     "--ads needs one of grant, cancel, unavailable, fail-to-load, got 'maybe'"},
    {"AdsWrongCase",
     {"--ads=Grant"},
     "--ads needs one of grant, cancel, unavailable, fail-to-load, got 'Grant'"},
    {"ResolutionMissing", {"--resolution"}, "--resolution needs a value: --resolution WxH"},
    {"ResolutionOneNumber", {"--resolution", "720"}, ResolutionError("720")},
    {"ResolutionNoHeight", {"--resolution", "720x"}, ResolutionError("720x")},
    {"ResolutionNoWidth", {"--resolution=x1280"}, ResolutionError("x1280")},
    {"ResolutionZero", {"--resolution", "0x1280"}, ResolutionError("0x1280")},
    {"ResolutionNegative", {"--resolution", "720x-1280"}, ResolutionError("720x-1280")},
    {"ResolutionTooLarge", {"--resolution", "16385x1280"}, ResolutionError("16385x1280")},
    {"ResolutionOverflow", {"--resolution", "99999999999x1"}, ResolutionError("99999999999x1")},
    {"ResolutionTwoCrosses", {"--resolution", "720x1280x2"}, ResolutionError("720x1280x2")},
    {"ResolutionOtherSeparator", {"--resolution", "720*1280"}, ResolutionError("720*1280")},
    {"ResolutionSpaces", {"--resolution", "720 x 1280"}, ResolutionError("720 x 1280")},
    {"ResolutionPlusSign", {"--resolution", "+720x1280"}, ResolutionError("+720x1280")},
    {"ResolutionFraction", {"--resolution", "720.5x1280"}, ResolutionError("720.5x1280")},
    {"ScreenshotMissing", {"--screenshot"}, "--screenshot needs a value: --screenshot FILE"},
    {"ScreenshotEmpty", {"--frames=1", "--screenshot="}, "--screenshot needs a file, got an empty value"},
    {"ScreenshotHeadless",
     {"--headless", "--frames", "5", "--screenshot", "a.png"},
     "--screenshot needs a window; drop --headless"},
    {"ScreenshotWithoutFrames",
     {"--screenshot", "a.png"},
     "--screenshot needs --frames N: the picture is of the last frame"},
    {"FullscreenWithValue", {"--fullscreen=1"}, "--fullscreen takes no value, got '1'"},
    {"FlagWithValue", {"--headless=yes"}, "--headless takes no value, got 'yes'"},
    {"FlagWithEmptyValue", {"--help="}, "--help takes no value, got ''"},
};

INSTANTIATE_TEST_SUITE_P(CommandLine, CommandLineRefuses, ::testing::ValuesIn(BadCases),
                         [](const auto& param) { return std::string(param.param.Name); });

// The list of synopses is written by hand: a new option has to be added to it before its absence
// from the usage text can be noticed.
TEST(CommandLineText, UsageNamesEveryOptionWithItsValue) {
    std::string usage = CommandLine::Usage();

    EXPECT_TRUE(usage.starts_with("Usage: rampart")) << usage;
    EXPECT_TRUE(usage.ends_with('\n')) << usage;
    for (std::string_view synopsis :
         {"--help", "--version", "--headless", "--frames N", "--data-dir DIR", "--console \"COMMAND ARGS\"",
          "--ads POLICY", "--fullscreen", "--windowed", "--resolution WxH", "--screenshot FILE"}) {
        // The whole usage text is printed on failure, because the missing synopsis alone does not
        // show what stands in its place.
        EXPECT_NE(usage.find(synopsis), std::string::npos) << synopsis << " missing from:\n" << usage;
    }
}

// The expected line is put together from the build's own macros, so raising the version does not
// break the test. Unlike the usage text, the line has no newline at its end.
TEST(CommandLineText, VersionLineCarriesTheBuildsVersionAndCode) {
    std::string expected = std::string("rampart ") + RAMPART_VERSION_STRING + " (version code " +
                           std::to_string(RAMPART_VERSION_CODE) + ")";

    EXPECT_EQ(CommandLine::VersionLine(), expected);
}

} // namespace
} // namespace Rampart::App
