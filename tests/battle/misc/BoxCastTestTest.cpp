/*
 * Checks a probe that sweeps a box from a centre object along its forward direction and reports
 * what it meets as log lines. Each test places boxes in the physics scene, calls TestRaycast and
 * compares the captured log, since the log is the result being checked. The lines pile up over the
 * calls of one test, so a second cast is read after the first one's lines.
 */
#include "battle/misc/BoxCastTest.h"

#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "tests/engine/physics/PhysicsFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace RampartTests {
namespace {

using Corvane::Rampart::BoxCastTest;
using Engine::Vector3;

class BoxCastTestTest : public PhysicsFixture {
protected:
    BoxCastTestTest() {
        // Gives a unit box swept over 20 metres; a test changes just the value it is about.
        probe._center = center.GetTransform();
        probe._extends = {1.0f, 1.0f, 1.0f};
        probe._maxDistance = 20.0f;
    }

    std::vector<std::string> Logged() const {
        std::vector<std::string> lines;
        for (const auto& entry : log.Entries()) {
            // Keeps the information lines alone, so a warning does not show up among the hits.
            if (entry.Level == Engine::LogLevel::Info) {
                lines.push_back(entry.Message);
            }
        }
        return lines;
    }

    Engine::SceneObject& center = MakeObject("Center", Vector3::Zero());
    BoxCastTest& probe = Engine::SceneObject::Create("Probe").AddComponent<BoxCastTest>();
    Engine::LogCapture log;
};

TEST_F(BoxCastTestTest, LogsTheHitsAlongTheCentresForwardNearestFirst) {
    // Far is made before Near, so the expected order can come only from the distance. Aside is 3
    // metres up, beyond the half metre the swept box reaches.
    MakeBox("Far", {0.0f, 0.0f, 9.0f});
    MakeBox("Near", {0.0f, 0.0f, 4.0f});
    MakeBox("Behind", {0.0f, 0.0f, -4.0f});
    MakeBox("Aside", {0.0f, 3.0f, 4.0f});

    probe.TestRaycast();

    EXPECT_EQ(Logged(), (std::vector<std::string>{"HitCounts: 2", "HitInfo Near", "HitInfo Far"}));
}

// The box is half its extents on each side and is turned with the centre: across the
// path it reaches a target beside it, and turned the centre sweeps its own forward.
TEST_F(BoxCastTestTest, TheBoxTakesHalfItsExtentsAndTheCentresTurn) {
    MakeBox("Beside", {1.4f, 0.0f, 6.0f}, {0.2f, 0.2f, 0.2f});
    MakeBox("OutOfHalfReach", {2.5f, 0.0f, 6.0f}, {0.2f, 0.2f, 0.2f});
    MakeBox("Right", {6.0f, 0.0f, 0.0f});
    // An extent of 3 reaches 1.5 to each side. Beside, at 1.4, is touched, while OutOfHalfReach,
    // at 2.5, would be touched only if 3 were taken as the half size.
    probe._extends = {3.0f, 0.2f, 0.2f};

    probe.TestRaycast();
    // A quarter turn about y points the centre's forward along x. The sweep now meets Right and
    // leaves Beside, 6 metres off to its side.
    center.GetTransform().SetRotation(Engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
    probe.TestRaycast();

    EXPECT_EQ(Logged(),
              (std::vector<std::string>{"HitCounts: 1", "HitInfo Beside", "HitCounts: 1", "HitInfo Right"}));
}

TEST_F(BoxCastTestTest, KeepsAtMostTwelveHitsAndStopsAtItsDistance) {
    // The last of the 14 boxes stands at 2 + 1.2 * 13 = 17.6 metres, within the 20 of the cast, so
    // it is the limit of twelve that cuts the list at Box11.
    for (int index = 0; index < 14; ++index) {
        MakeBox("Box" + std::to_string(index), {0.0f, 0.0f, 2.0f + 1.2f * static_cast<float>(index)},
                {0.5f, 0.5f, 0.5f});
    }

    probe.TestRaycast();
    // The swept box's front starts at 0.5 and so gets to 2.5. Box0 begins at 1.75 and is met; Box1
    // begins at 2.95 and is not.
    probe._maxDistance = 2.0f;
    probe.TestRaycast();

    const std::vector<std::string> lines = Logged();
    // One count and twelve hits, then one count and one hit. It stops the test before the indexes
    // below could run past the end.
    ASSERT_EQ(lines.size(), 1u + 12u + 1u + 1u);
    EXPECT_EQ(lines[0], "HitCounts: 12");
    EXPECT_EQ(lines[12], "HitInfo Box11");
    EXPECT_EQ(lines[13], "HitCounts: 1");
    EXPECT_EQ(lines[14], "HitInfo Box0");
}

TEST_F(BoxCastTestTest, WithoutACentreItCastsNothingAndSaysWhatIsMissing) {
    probe._center = nullptr;

    probe.TestRaycast();

    EXPECT_EQ(Logged(), std::vector<std::string>{});
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "no centre is set"));
}

} // namespace
} // namespace RampartTests
