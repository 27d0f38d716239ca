/*
 * Covers the fog and skybox settings, which are static and thus shared by the whole process. The
 * fixture resets them around each test so that no test sees another's values. One test reads the
 * fog factor over distance; the other checks that changes move the revision number and that bad
 * distances leave the last good pair in force.
 */
#include "engine/camera/RenderSettings.h"

#include "engine/log/Contract.h"
#include "engine/log/Log.h"
#include "engine/render/Material.h"

#include <gtest/gtest.h>

namespace RampartTests {
namespace {

using Engine::RenderSettings;

class RenderSettingsTest : public ::testing::Test {
protected:
    // Resets both before and after: before, so that a test starts from the defaults whatever ran
    // earlier, and after, so that nothing leaks into other suites.
    RenderSettingsTest() { RenderSettings::Reset(); }
    ~RenderSettingsTest() override { RenderSettings::Reset(); }
};

TEST_F(RenderSettingsTest, LinearFogCoversByDistanceOnlyWhenOn) {
    RenderSettings::SetFogDistances(10.0f, 30.0f);
    // The distances are already set, and 25 would give (25 - 10) / (30 - 10) = 0.75, so the 0 here
    // comes from the fog being off.
    EXPECT_EQ(RenderSettings::FogFactor(25.0f), 0.0f);
    RenderSettings::SetFog(true);
    // Between start and end the factor is (distance - 10) / 20, so 20 gives 0.5. Outside that span
    // it is clamped to 0 or 1.
    const std::pair<float, float> cases[] = {
        {0.0f, 0.0f}, {10.0f, 0.0f}, {20.0f, 0.5f}, {30.0f, 1.0f}, {90.0f, 1.0f}};
    for (auto [distance, factor] : cases) {
        EXPECT_FLOAT_EQ(RenderSettings::FogFactor(distance), factor) << distance;
    }
}

TEST_F(RenderSettingsTest, BadDistancesAreRefusedAndChangesMoveTheRevision) {
    uint32_t before = RenderSettings::Revision();
    RenderSettings::SetFogColor({1.0f, 0.0f, 0.0f, 1.0f});
    RenderSettings::SetSkybox(std::make_shared<Engine::Material>("Sky"));
    // Compares for a difference only, so the test does not depend on how far a change advances the
    // number.
    EXPECT_NE(RenderSettings::Revision(), before);
    EXPECT_EQ(RenderSettings::Skybox()->Name(), "Sky");

    Engine::ContractAbortSuspension suspension;
    Engine::LogCapture capture;
    RenderSettings::SetFogDistances(5.0f, 8.0f);
    // A negative start, a start beyond the end, and NaN. In each pair the end repeats the value
    // already set, so the fault lies with the start.
    const std::pair<float, float> bad[] = {{-1.0f, 8.0f}, {9.0f, 8.0f}, {std::nanf(""), 8.0f}};
    for (auto [start, end] : bad) {
        RenderSettings::SetFogDistances(start, end);
        EXPECT_FLOAT_EQ(RenderSettings::FogStartDistance(), 5.0f);
        EXPECT_FLOAT_EQ(RenderSettings::FogEndDistance(), 8.0f);
    }
    // One error for each bad pair; the valid 5 and 8 set before the loop must not log anything.
    EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 3);
}

} // namespace
} // namespace RampartTests
