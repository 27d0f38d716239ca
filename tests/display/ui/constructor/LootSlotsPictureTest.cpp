// The build stage with the loot-box bar, drawn in the real window at 540 × 960: a box
// that waits ten minutes in the first slot (its timer and the advertisement's open-now
// button beside it), the rocket launcher of level 2 that an opened box gave in the
// second, two empty slots, and the shop's buttons shortened above the bar. The picture
// is written to loot-slots.png in the build tree (the README's docs/loot-slots.png).

#include "app/saving/SaveSystem.h"
#include "app/session/LastSessionHandler.h"
#include "engine/gl/Screenshot.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "meta/lootbox/LootBoxManager.h"
#include "tests/display/support/LevelScreenFixture.h"
#include "ui/constructor/LootSlotPresenter.h"
#include "ui/constructor/LootSlotsHandler.h"
#include "ui/widgets/TimerView.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace RampartTests {
namespace {

using Engine::SceneObject;
using Engine::Vector2;
using Rampart::UI::Constructor::LootSlotPresenter;
using Rampart::UI::Constructor::LootSlotsHandler;

Engine::UtcTime Now() {
    using namespace std::chrono;
    return Engine::UtcTime{sys_days{year{2026} / 12 / 28} + hours{8}};
}

class LootSlotsPictureTest : public LevelScreenFixture {
protected:
    void SetUp() override {
        LevelScreenFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        Engine::Clock::SetSource(&clock);
        // The slots as a run left them: a box waiting ten minutes, a rocket launcher of
        // level 2 (kind 2) out of a box, two empty slots.
        const auto tenMinutes =
            Rampart::App::Session::LastSessionHandler::ToTicks(Now() + std::chrono::minutes(10));
        const std::string empty = R"({"BlockInfo":{"Type":0,"Level":1},"_openDataInTicks":0,"_state":0})";
        Rampart::App::Saving::SaveSystem::Save(
            Corvane::Rampart::Core::LootBox::LootBoxManager::SaveKey,
            (R"({"List":[{"BlockInfo":{"Type":0,"Level":1},"_openDataInTicks":)" +
             std::to_string(tenMinutes) +
             R"(,"_state":2},{"BlockInfo":{"Type":2,"Level":2},"_openDataInTicks":0,"_state":3},)" + empty +
             "," + empty + R"(],"BoxOpened":1,"GotLootBox":0,"OpenedLootBoxes":1})")
                .c_str());
        OpenLevelScreen();
        if (HasFatalFailure()) {
            return;
        }
        bar = SceneObject::FindFirstObjectByType<LootSlotsHandler>(true);
        ASSERT_NE(bar, nullptr);
    }

    void TearDown() override {
        LevelScreenFixture::TearDown();
        Engine::Clock::SetSource(nullptr);
    }

    Engine::ManualClock clock{Now()};
    LootSlotsHandler* bar = nullptr;
};

TEST_F(LootSlotsPictureTest, TheBarShowsAWaitingBoxWithItsTimerAndTheBlockAnotherBoxGave) {
    ASSERT_TRUE(bar->GetSceneObject().ActiveInHierarchy()) << "the bar shows under the shop's buttons";
    ASSERT_EQ(bar->Slots().size(), 4u);
    const LootSlotPresenter& waiting = *bar->Slots()[0].Get();
    const LootSlotPresenter& block = *bar->Slots()[1].Get();
    EXPECT_EQ(waiting._timerView->_textField->GetText(), "10:00");
    EXPECT_TRUE(waiting._openNowButton->GetSceneObject().ActiveSelf());
    EXPECT_EQ(block._levelField->GetText(), "等级 2");

    Draw();
    std::string error;
    const std::string shot = std::string(RAMPART_TEST_BINARY_DIR) + "/loot-slots.png";
    EXPECT_TRUE(Engine::Screenshot::TrySave(shot, window->Picture(), error)) << error;

    // The box is drawn in its wood, its open-now button in the advertisement's violet,
    // the empty slot's plate stays dark.
    const Pixel wood = PixelAt(
        Within(waiting._lootBoxView.Get()->GetTransform().GetChild(0).GetSceneObject(), {0.5f, 0.2f}));
    EXPECT_GT(wood.R, wood.B + 40) << wood.R << "," << wood.G << "," << wood.B;
    const Pixel violet = PixelAt(Within(waiting._openNowButton->GetSceneObject(), {0.07f, 0.5f}));
    EXPECT_GT(violet.B, violet.G + 60)
        << "beside its caption: " << violet.R << "," << violet.G << "," << violet.B;
    const Pixel plate = PixelAt(Within(bar->Slots()[3]->GetSceneObject(), {0.1f, 0.9f}));
    EXPECT_LT(plate.R + plate.G + plate.B, 200) << plate.R << "," << plate.G << "," << plate.B;
}

} // namespace
} // namespace RampartTests
