// The player's aim point in the first level on the real window, seen through the level's
// camera: hidden until a finger is held, then its amber reload cross in front of the
// tower, its red shooting cross once the tower is ready, and gone again when the finger
// lifts. The picture of the held, ready point is written to aim-point.png in the build
// tree.

#include "battle/level/ShootingPointDrag.h"
#include "battle/tower/BattleFieldConfig.h"
#include "battle/tower/BlockType.h"
#include "battle/tower/Tower.h"
#include "engine/gl/Screenshot.h"
#include "engine/input/InputState.h"
#include "tests/display/support/FirstLevelSceneFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace RampartTests {
namespace {

using Corvane::Rampart::Core::Fighting::ShootingTarget::ShootingPointDrag;
using Engine::Vector3;
using Rampart::Battle::Tower::BlockType;

const std::vector<Corvane::Rampart::Core::Constructor::BlockSavingData> SavedTower = {
    {BlockType::Core, 1, {3, 0}}, {BlockType::LinkingBlock, 1, {3, 1}}, {BlockType::Gun, 1, {3, 2}}};

bool Amber(Pixel p) {
    return p.R > 100 && p.G > p.R * 0.5 && p.G < p.R * 0.95 && p.B < p.R * 0.4;
}

bool Red(Pixel p) {
    return p.R > 100 && p.G < p.R * 0.35 && p.B < p.R * 0.35;
}

class AimPointPictureTest : public FirstLevelSceneFixture {
protected:
    void SetUp() override {
        FirstLevelSceneFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        OpenLevel(SavedTower);
        if (HasFatalFailure()) {
            return;
        }
        point = dynamic_cast<ShootingPointDrag*>(level->Tower()->ShootingPoint());
        ASSERT_NE(point, nullptr);
        point->SetStartingOffset({});
        point->Init();
    }

    void Hold(float seconds) {
        for (int i = 0; i < static_cast<int>(std::ceil(seconds / FrameSeconds)); ++i) {
            runtime.Step(FrameSeconds);
        }
        Draw();
    }

    // What the picture shows on the cross's upper arm, `reach` metres over the point.
    Pixel UpperArm(float reach) const {
        return Seen(*camera, point->Position() + Vector3{0.0f, reach, 0.0f});
    }

    // Whether the upper arm, from just past the gap to its end, shows in `look`.
    template <class Look>
    bool ArmShows(Look look, float grow) const {
        for (float reach = 0.3f * grow; reach < 0.8f * grow; reach += 0.05f) {
            if (look(UpperArm(reach))) {
                return true;
            }
        }
        return false;
    }

    ShootingPointDrag* point = nullptr;
};

TEST_F(AimPointPictureTest, TheCrossShowsUnderAHeldFingerAmberWhileReadyingRedWhenFiring) {
    const Vector3 onScreen = camera->WorldToScreenPoint(point->Position());
    ASSERT_GT(onScreen.z, 0.0f);
    EXPECT_FALSE(ArmShows(Amber, 1.0f) || ArmShows(Red, 1.3f)) << "hidden without a finger";

    runtime.Input().Inject(Engine::InputEvent::PointerPressed(0, {onScreen.x, onScreen.y}));
    Hold(0.2f);
    ASSERT_EQ(point->CurrentMode(), ShootingPointDrag::Mode::Reload);
    EXPECT_TRUE(ArmShows(Amber, 1.0f)) << Describe(UpperArm(0.55f));

    Hold(1.0f / Rampart::Battle::Tower::BattleFieldConfig::Instance().ReloadSpeed);
    ASSERT_EQ(point->CurrentMode(), ShootingPointDrag::Mode::Shoot);
    EXPECT_TRUE(ArmShows(Red, 1.3f)) << Describe(UpperArm(0.7f));
    EXPECT_FALSE(ArmShows(Amber, 1.0f)) << "the reload look is gone";
    std::string error;
    const std::string shot = std::string(RAMPART_TEST_BINARY_DIR) + "/aim-point.png";
    EXPECT_TRUE(Engine::Screenshot::TrySave(shot, window->Picture(), error)) << error;

    runtime.Input().Inject(Engine::InputEvent::PointerReleased(0, {onScreen.x, onScreen.y}));
    Hold(0.1f);
    EXPECT_FALSE(ArmShows(Amber, 1.0f) || ArmShows(Red, 1.3f)) << "hidden once the finger lifts";
}

} // namespace
} // namespace RampartTests
