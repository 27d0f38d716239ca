// The desktop analytics journal: one JSON line per call, appended across runs, and
// the log in place of a file it was not given or cannot write.

#include "engine/services/AnalyticsJournal.h"

#include "engine/log/Log.h"
#include "engine/services/RecordingAnalytics.h"
#include "engine/services/Services.h"
#include "tests/engine/platform/TempDirectory.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace Engine::Services;
using Json = nlohmann::ordered_json;

// A line that is not valid JSON makes parse throw and fails the test, and a file that cannot be
// opened gives an empty list. The ordered JSON type keeps keys in file order, so a dumped line can
// be compared as text.
std::vector<Json> ReadLines(const std::filesystem::path& file) {
    std::vector<Json> lines;
    std::ifstream stream(file);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(Json::parse(line));
    }
    return lines;
}

// The line without its time, which the test cannot know.
std::string Body(Json line) {
    // The parameter is a copy, so erasing the time leaves the caller's line whole. The key is
    // tested first, and the value is read only if it is there.
    EXPECT_TRUE(line.contains("time") && line["time"].get<std::string>().ends_with("Z")) << line.dump();
    line.erase("time");
    return line.dump();
}

TEST(AnalyticsJournal, EveryCallIsOneJsonLineAppendedAcrossRuns) {
    Engine::Testing::TempDirectory directory;
    // The test does not create "nested" itself, so the journal has to make the missing folder.
    const auto file = directory.Path() / "nested" / "analytics.jsonl";
    {
        AnalyticsJournal journal(file);
        ASSERT_TRUE(journal.IsWriting());
        journal.Initialise();
        journal.DesignEvent("FTUE:TimeInGame:10");
        journal.DesignEvent("FTUE:Progression:RVAdsWatch:Level_3", 1.0f);
        journal.ProgressionEvent(ProgressionStatus::Fail, "3");
    }
    {
        // The first journal was destroyed with its block, so this one opens a file that already
        // holds three lines and must add to them, not truncate it.
        AnalyticsJournal journal(file);
        journal.LevelStart("4", true, "", "");
        journal.LevelFinished("4", LevelResult::Win, "", "", "");
        journal.Unlock("2", UnlockCondition::Buy);
        journal.ShowBanner();
    }
    std::vector<std::string> bodies;
    for (const Json& line : ReadLines(file)) {
        bodies.push_back(Body(line));
    }
    // Key order is part of the comparison. A design event has "value" only when one was passed,
    // with 1.0f written as 1.0, while empty strings such as skin are still written out.
    EXPECT_EQ(
        bodies,
        (std::vector<std::string>{
            R"({"sdk":"analytics","event":"initialise"})",
            R"({"sdk":"analytics","event":"design","name":"FTUE:TimeInGame:10"})",
            R"({"sdk":"analytics","event":"design","name":"FTUE:Progression:RVAdsWatch:Level_3","value":1.0})",
            R"({"sdk":"analytics","event":"progression","status":"Fail","progression":"3"})",
            R"({"sdk":"publisher","event":"levelStart","levelId":"4","measureFrameRate":true,"skin":"","gameType":""})",
            R"({"sdk":"publisher","event":"levelFinished","levelId":"4","result":"Win","reason":"","enemy":"","gameType":""})",
            R"({"sdk":"publisher","event":"unlock","contentId":"2","condition":"Buy"})",
            R"({"sdk":"publisher","event":"showBanner"})"}));
}

TEST(AnalyticsJournal, WithoutAUsableFileEventsAreLoggedInstead) {
    Engine::Testing::TempDirectory directory;
    Engine::LogCapture log;
    AnalyticsJournal journal;
    journal.DesignEvent("FTUE:TimeInGame:10");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "design FTUE:TimeInGame:10"));

    // The path exists but is a directory, so opening it fails. The journal then stays usable and
    // sends the next event to the log, as it did before any file was set.
    EXPECT_FALSE(journal.SetFile(directory.Path())) << "a directory cannot be appended to";
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "cannot open"));
    EXPECT_FALSE(journal.IsWriting());
    journal.ProgressionEvent(ProgressionStatus::Start, "2");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "progression Start 2"));
}

TEST(AnalyticsJournal, AnEventThatIsNotJsonIsDroppedAndLaterOnesStillWritten) {
    Engine::Testing::TempDirectory directory;
    const auto file = directory.Path() / "analytics.jsonl";
    AnalyticsJournal journal(file);
    Engine::LogCapture log;
    // The byte 0xff cannot occur in UTF-8, and the JSON library refuses by default to serialise
    // such a string. The event has to be dropped whole, since half a line would break ReadLines.
    journal.DesignEvent("bad \xff name", 1.0f);
    journal.DesignEvent("good");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "event dropped"));
    // The journal is still open here, so an event must reach the file during the call and not wait
    // for the destructor.
    const auto lines = ReadLines(file);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["name"], "good");
}

TEST(AnalyticsJournal, ServicesHandOutTheInstalledAnalyticsElseTheDesktopJournal) {
    IAnalytics& desktop = Services::Analytics();
    EXPECT_NE(dynamic_cast<AnalyticsJournal*>(&desktop), nullptr);
    RecordingAnalytics recording;
    {
        // The recording stands in only inside this block. When the scope ends the same desktop
        // journal is handed out again, which the address comparison below confirms.
        ScopedService<IAnalytics> scope(recording);
        Services::Analytics().DesignEvent("x", 2.0f);
    }
    EXPECT_EQ(&Services::Analytics(), &desktop);
    EXPECT_EQ(recording.DesignEvents(), std::vector<std::string>{"x=2"});

    Engine::Testing::TempDirectory directory;
    ASSERT_TRUE(UseAnalyticsFile(directory.Path() / "analytics.jsonl"));
    Services::Analytics().DesignEvent("through the services");
    EXPECT_EQ(ReadLines(directory.Path() / "analytics.jsonl").size(), 1u);
    // The service's journal outlives this test but the directory does not, so the file is replaced
    // with an empty path before the directory goes out of scope.
    ASSERT_TRUE(UseAnalyticsFile({}));
}

} // namespace
