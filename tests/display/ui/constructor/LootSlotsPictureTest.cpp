// The build stage with the loot-box bar, drawn in the real window at 540 × 960: a box
// that waits ten minutes in the first slot (its timer and the advertisement's open-now
// button beside it), the rocket launcher of level 2 that an opened box gave in the
// second, two empty slots, and the shop's buttons shortened above the bar. The picture
// is written to loot-slots.png in the build tree (the README's docs/loot-slots.png).

#include "app/saving/SaveSystem.h"
#include "app/session/LastSessionHandler.h"
#include "battle/constructor/ConstructorAssets.h"
#include "battle/constructor/TowerConstructor.h"
#include "battle/context/GameContext.h"
#include "battle/level/Level.h"
#include "battle/levels/LevelsManager.h"
#include "battle/scenes/GameSceneBuilders.h"
#include "battle/tower/BattleFieldConfig.h"
#include "battle/tower/TowerPartTemplates.h"
#include "core/visuals/TeamMaterials.h"
#include "engine/gl/GlFrameReader.h"
#include "engine/gl/GlUiRenderer.h"
#include "engine/gl/Screenshot.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/render/Screen.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/lootbox/LootBoxManager.h"
#include "tests/battle/level/LevelDataSupport.h"
#include "tests/display/support/SceneWindowFixture.h"
#include "ui/constructor/LootSlotPresenter.h"
#include "ui/constructor/LootSlotsHandler.h"
#include "ui/scenes/UISceneBuilder.h"
#include "ui/widgets/TimerView.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

namespace RampartTests {
namespace {

using Engine::SceneObject;
using Engine::Vector2;
using Rampart::UI::Constructor::LootSlotPresenter;
using Rampart::UI::Constructor::LootSlotsHandler;

constexpr float FrameSeconds = 1.0f / 60.0f;

Engine::UtcTime Now() {
    using namespace std::chrono;
    return Engine::UtcTime{sys_days{year{2026} / 12 / 28} + hours{8}};
}

class LootSlotsPictureTest : public SceneWindowFixture {
protected:
    void SetUp() override {
        SceneWindowFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        ASSERT_EQ(Engine::Screen::Width(), 540);
        ASSERT_EQ(Engine::Screen::Height(), 960);
        Engine::Clock::SetSource(&clock);
        Rampart::App::Saving::SaveSystem::ResetForTests();
        Corvane::Rampart::Core::Constructor::RegisterConstructorAssets();
        Rampart::Core::Visuals::RegisterTeamMaterials(
            Rampart::Battle::Tower::BattleFieldConfig::Instance().VisualSettings);
        Rampart::Battle::Tower::RegisterTowerPartTemplates();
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

        // The interface scene first, as the game loads it, then the three of a level.
        Rampart::UI::Scenes::BuildUIScene(*scene);
        Corvane::Rampart::Core::Scenes::BuildGameScene(*scene);
        Corvane::Rampart::Core::Scenes::BuildEnvironmentScene(*scene);
        Corvane::Rampart::Core::Scenes::BuildLevelScene(*scene);
        auto* context = SceneObject::FindFirstObjectByType<Corvane::Rampart::Core::Games::GameContext>();
        ASSERT_NE(context, nullptr);
        context->Init();
        context->LevelsManager->SetCompletedLevels(1);
        auto* level = SceneObject::FindFirstObjectByType<Corvane::Rampart::Core::Level>();
        ASSERT_NE(level, nullptr);
        level->Init(FightExtensions());
        bar = SceneObject::FindFirstObjectByType<LootSlotsHandler>(true);
        ASSERT_NE(bar, nullptr);
        Steps(180);
        ui = std::make_unique<Engine::GlUiRenderer>();
        ASSERT_TRUE(ui->IsValid());
    }

    void TearDown() override {
        ui.reset();
        if (!runtime.IsShutDown()) {
            runtime.Shutdown();
        }
        Engine::Clock::SetSource(nullptr);
        Rampart::App::Saving::SaveSystem::ResetForTests();
        SceneWindowFixture::TearDown();
    }

    void Steps(int count) {
        for (int i = 0; i < count; ++i) {
            runtime.Step(FrameSeconds);
        }
    }

    void Draw() {
        renderer->Render(window->Picture(), [](const Engine::Camera&, const Engine::Matrix4x4&) {});
        ui->RenderScreenCanvases(window->Picture());
        image = Engine::ReadFramebuffer(window->Picture());
    }

    // The point at the fractions (x, y) of an element's rect on the screen.
    static Vector2 Within(const SceneObject& element, Vector2 at) {
        const auto* rect = element.GetComponent<Engine::RectTransform>();
        Engine::Vector3 corners[4];
        rect->GetWorldCorners(corners);
        return {corners[0].x + (corners[2].x - corners[0].x) * at.x,
                corners[0].y + (corners[2].y - corners[0].y) * at.y};
    }

    std::unique_ptr<Engine::PrefsStore> store = Engine::PrefsStore::TryOpenInMemory();
    Engine::ScopedPlayerPrefs prefs{*store};
    Engine::ManualClock clock{Now()};
    std::unique_ptr<Engine::GlUiRenderer> ui;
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
