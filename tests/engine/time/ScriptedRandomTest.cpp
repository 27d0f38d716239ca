/*
 * Checks the random source that replays prepared numbers so that other tests can dictate the
 * outcome of a draw. Integers and floats wait in separate queues, and a draw takes the next entry
 * of its own kind. An entry the asked range could not produce is reported as an error and replaced
 * by the nearest possible value, and so is a draw from an empty queue.
 */
#include "engine/time/ScriptedRandom.h"

#include "engine/log/Contract.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Engine {
namespace {

TEST(ScriptedRandomTest, AnswersIntegerAndFloatDrawsFromTheirOwnScripts) {
    // The draws below alternate between the kinds, which works because a float draw leaves the
    // integer queue alone.
    ScriptedRandom random({2, -4}, {0.25f, 7.5f});
    EXPECT_EQ(random.Value(), 0.25f);
    EXPECT_EQ(random.Range(0, 3), 2);
    EXPECT_EQ(random.Range(7.5f, 7.0f), 7.5f) << "float ends may come in either order";
    EXPECT_EQ(random.Range(-10, 0), -4);
    EXPECT_EQ(random.RemainingInts(), 0);
    EXPECT_EQ(random.RemainingFloats(), 0);

    random.QueueInts({9});
    random.QueueFloats({1.0f});
    // The queued 9 would be refused for this range, but it is not looked at and stays for the next
    // draw.
    EXPECT_EQ(random.Range(5, 5), 5) << "an empty range does not read the script";
    EXPECT_EQ(random.RemainingInts(), 1);
    EXPECT_EQ(random.Range(9, 10), 9);
    EXPECT_EQ(random.Value(), 1.0f);
}

TEST(ScriptedRandomTest, ValuesTheCallerCouldNotGetAreRefused) {
    struct Case {
        const char* Name;
        ScriptedRandom Random;
        // Returning double lets one table hold integer and float draws; the answers used here are
        // exact in both types.
        std::function<double(ScriptedRandom&)> Draw;
        double Answer; // the nearest value the caller could get instead
        const char* Message;
    };
    // Integer ranges leave out their maximum and float ranges include it. So a scripted 3 in [0,
    // 3) becomes 2, while 2 in [0, 1.5] becomes 1.5. An empty script answers with the minimum.
    std::vector<Case> cases;
    cases.push_back({"integer at the excluded maximum", ScriptedRandom({3}),
                     [](auto& r) { return r.Range(0, 3); }, 2,
                     "scripted 3 lies outside the drawn range [0, 3)"});
    cases.push_back({"integer below the minimum", ScriptedRandom({-1}), [](auto& r) { return r.Range(0, 3); },
                     0, "scripted -1 lies outside the drawn range [0, 3)"});
    cases.push_back({"float above the maximum", ScriptedRandom({}, {2.0f}),
                     [](auto& r) { return r.Range(0.0f, 1.5f); }, 1.5,
                     "scripted 2 lies outside the drawn range [0, 1.5]"});
    cases.push_back({"unit value above one", ScriptedRandom({}, {1.5f}), [](auto& r) { return r.Value(); },
                     1.0, "scripted 1.5 lies outside the drawn range [0, 1]"});
    cases.push_back({"integer script ran out", ScriptedRandom(), [](auto& r) { return r.Range(4, 8); }, 4,
                     "integer draw in [4, 8) after the script ran out"});
    cases.push_back({"float script ran out", ScriptedRandom(), [](auto& r) { return r.Range(-1.0f, 1.0f); },
                     -1.0, "float draw in [-1, 1] after the script ran out"});
    ContractAbortSuspension refuseOnly;
    // Not const, because a draw uses up the script inside the case.
    for (Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A fresh capture per case keeps the error count at one.
        LogCapture log;
        EXPECT_EQ(c.Draw(c.Random), c.Answer);
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains(LogLevel::Error, std::string("ScriptedRandom: ") + c.Message));
        EXPECT_EQ(c.Random.RemainingInts() + c.Random.RemainingFloats(), 0)
            << "a refused value is still used up, so the next draw reads the next one";
    }
}

} // namespace
} // namespace Engine
