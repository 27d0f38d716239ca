// The aim point's mode: announced on a change only, and dropped to None when the point
// is switched off.

#include "battle/level/ShootingPointBase.h"

#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace RampartTests {
namespace {

using AimPoint = Corvane::Rampart::Core::Fighting::ShootingTarget::ShootingPointBase;
using Mode = AimPoint::Mode;

// Records each announced mode in order, subscribing before the test body makes its first change.
class ShootingPointBaseTest : public EngineFixture {
protected:
    ShootingPointBaseTest() {
        point.ModeChanged.Subscribe([this](Mode mode) { heard.push_back(mode); });
    }

    AimPoint& point = Engine::SceneObject::Create("Aim").AddComponent<AimPoint>();
    std::vector<Mode> heard;
};

TEST_F(ShootingPointBaseTest, AModeIsAnnouncedOnlyWhenItChanges) {
    EXPECT_EQ(point.CurrentMode(), Mode::None);
    EXPECT_FALSE(point.IsActive());

    // Setting None on a point already at None is no change, and neither is the second Reload, so
    // four calls leave two entries.
    point.SetMode(Mode::None);
    point.SetMode(Mode::Reload);
    point.SetMode(Mode::Reload);
    point.SetMode(Mode::Shoot);

    EXPECT_EQ(heard, (std::vector<Mode>{Mode::Reload, Mode::Shoot}));
    EXPECT_EQ(point.CurrentMode(), Mode::Shoot);
}

TEST_F(ShootingPointBaseTest, SwitchingThePointOffDropsItToNone) {
    point.SetIsActive(true);
    point.SetMode(Mode::Shoot);
    // Drops the Shoot entry from the setup, leaving only what switching off announces.
    heard.clear();

    point.SetIsActive(false);
    // The mode is already None by now, so this repeat adds nothing and exactly one entry is
    // expected.
    point.SetIsActive(false);

    EXPECT_FALSE(point.IsActive());
    EXPECT_EQ(heard, (std::vector<Mode>{Mode::None}));
}

} // namespace
} // namespace RampartTests
