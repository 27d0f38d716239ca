// The progression map as a player meets it in the real window: the game booted on the
// level the map first opens after, the win's next-level request takes the player to the
// map; there the player taps the price of an Old Town building to buy it, waits for its
// income and taps the income panel, and the income flies into the money counter; then
// taps the Market's open button and buys it with stars; the back button leads to the
// level again. A picture of the map before the Market is bought (Old Town owned with
// its new house paying, the Market for sale, the Docks and the Hill Fort locked) is
// written to map.png in the build tree (the README's docs/map.png).

#include "app/config/GameConfig.h"
#include "app/saving/SaveSystem.h"
#include "app/sound/SoundClips.h"
#include "app/sound/SoundPlayer.h"
#include "app/startup/GameScenes.h"
#include "app/startup/StartupHooks.h"
#include "battle/level/Level.h"
#include "core/events/EventManager.h"
#include "core/events/MainEnumEvent.h"
#include "engine/camera/Camera.h"
#include "engine/gl/FrameRenderer.h"
#include "engine/gl/GlFrameReader.h"
#include "engine/gl/Screenshot.h"
#include "engine/input/InputState.h"
#include "engine/loop/Runtime.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/platform/SdlWindow.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/render/Screen.h"
#include "engine/scenes/SceneManager.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/CodeAssets.h"
#include "meta/currency/CurrenciesManager.h"
#include "meta/map/scene/Building.h"
#include "meta/map/scene/ClaimCollectedCurrencyButton.h"
#include "meta/map/scene/District.h"
#include "meta/map/scene/DistrictManager.h"
#include "meta/map/scene/MapEnterPoint.h"
#include "meta/map/scene/UnlockBuildingButton.h"
#include "tests/display/support/BootedGameScreen.h"
#include "ui/hud/BackToLevelButton.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

namespace {

namespace MapScene = Corvane::Rampart::Core::ProgressionMap;
using Corvane::Rampart::Core::Meta::Economic::Currencies::CurrenciesManager;
using Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyType;
using RampartTests::Centre;
using RampartTests::Loading;
using RampartTests::MapOpen;
using RampartTests::OnPicture;

constexpr float FrameSeconds = 1.0f / 60.0f;
constexpr int MaxLoadFrames = 700;

class MapPlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Clock::SetSource(&clock);
        Engine::WindowFailure failure{};
        window = Engine::SdlWindow::TryOpen(
            Engine::WindowSettings{.Title = "map", .Width = 540, .Height = 960, .Hidden = true}, failure,
            error);
        ASSERT_TRUE(window) << "no window: " << error;
        Rampart::App::Saving::SaveSystem::ResetForTests();
        // The level after which the map opens for the first time.
        Rampart::App::Saving::SaveSystem::Save(
            "COMPLETED_LEVELS", Rampart::App::Config::GameConfig::Instance().MapSettings.StartingToOpenMap);
        Rampart::App::Sound::SoundPlayer::ResetRunState();
        runtime = std::make_unique<Engine::Runtime>();
        Rampart::Game::RegisterCodeAssets();
        Rampart::App::RegisterGameScenes(runtime->Scenes());
        ASSERT_NE(runtime->Scenes().LoadSceneNow(Rampart::App::BootSceneName), nullptr);
        Rampart::App::Startup::RunStartupHooks();
        renderer = std::make_unique<Engine::FrameRenderer>();
        ASSERT_TRUE(renderer->IsValid());
        ASSERT_TRUE(RunUntil([] {
            return !Loading() && Corvane::Rampart::Core::Level::Instance() != nullptr;
        })) << "the game did not boot";
    }

    void TearDown() override {
        renderer.reset();
        if (runtime) {
            runtime->Shutdown();
        }
        runtime.reset();
        window.reset();
        Engine::Clock::SetSource(nullptr);
        Rampart::App::Saving::SaveSystem::ResetForTests();
        Engine::Screen::SetSize(Engine::Screen::ReferenceWidth, Engine::Screen::ReferenceHeight);
    }

    void Step(int count = 1) {
        for (int i = 0; i < count; ++i) {
            window->PumpEvents(*runtime);
            runtime->Step(FrameSeconds);
        }
    }
    template <class Condition>
    bool RunUntil(Condition done) {
        for (int frame = 0; frame < MaxLoadFrames && !done(); ++frame) {
            Step();
        }
        return done();
    }
    void Draw() {
        renderer->Draw(window->DrawableWidth(), window->DrawableHeight(), window->Picture());
        picture = Engine::ReadFramebuffer(window->Picture());
        window->SwapBuffers();
    }

    void Tap(Engine::Vector2 at) {
        runtime->Input().Inject(Engine::InputEvent::PointerMoved(at));
        runtime->Input().Inject(Engine::InputEvent::PointerPressed(0, at));
        Step(1);
        runtime->Input().Inject(Engine::InputEvent::PointerReleased(0, at));
        Step(2);
    }

    // The pixel at picture pixel (x, y) from the lower left.
    const std::uint8_t* Pixel(int x, int y) const { return picture.At(x, picture.Height - 1 - y); }

    std::string error;
    Engine::ManualClock clock{Engine::UtcTime{std::chrono::sys_days{std::chrono::year{2026} / 12 / 28}}};
    std::unique_ptr<Engine::PrefsStore> store = Engine::PrefsStore::TryOpenInMemory();
    Engine::ScopedPlayerPrefs prefs{*store};
    std::unique_ptr<Engine::SdlWindow> window;
    std::unique_ptr<Engine::Runtime> runtime;
    std::unique_ptr<Engine::FrameRenderer> renderer;
    Engine::RgbaImage picture;
};

TEST_F(MapPlayTest, APlayerBuysABuildingClaimsItsIncomeBuysADistrictAndGoesBackToTheLevel) {
    CurrenciesManager::SetAmount(CurrencyType::Money, 500);
    CurrenciesManager::SetAmount(CurrencyType::Stars, 8);
    Tq::EventManager::EventManager::Invoke(MainEnumEvent::NextLevel);
    ASSERT_TRUE(RunUntil([] { return MapOpen() && !Loading(); })) << "the map did not open";
    // The view moves from the level's to the map's.
    Step(150);
    auto* entry = Engine::SceneObject::FindFirstObjectByType<MapScene::MapEnterPoint>();
    ASSERT_NE(entry, nullptr);
    MapScene::District& market = *entry->_districtManager->_districts.at(1);
    MapScene::Building& house = *entry->_districtManager->_districts.at(0)->_buildings.at(0);

    // Every price and label of the map stands inside the picture.
    ASSERT_TRUE(OnPicture(*market._openButton));
    ASSERT_TRUE(OnPicture(*house._unlockBuildingButton));
    ASSERT_TRUE(OnPicture(*entry->_claimButton));

    ASSERT_EQ(house._unlockBuildingButton->_costField->GetText(), "150");
    Tap(Centre(*house._unlockBuildingButton));
    EXPECT_EQ(house.CurrentState(), MapScene::BuildingState::Retrieved);
    EXPECT_EQ(CurrenciesManager::GetCurrencyAmount(CurrencyType::Money), 350);
    EXPECT_FALSE(house._unlockBuildingButton->GetSceneObject().ActiveSelf());

    // A minute on the map's clock: the next credit of the income timer (every ten
    // seconds of play) pays it, and the house shows what it made.
    clock.Advance(std::chrono::seconds(60));
    MapScene::ClaimCollectedCurrencyButton& claim = *entry->_claimButton;
    ASSERT_TRUE(RunUntil([&] { return claim._collectedMoney->GetText() != "0"; })) << "no income";
    EXPECT_EQ(claim._collectedMoney->GetText(), "12") << "12 a minute";
    Step(20);
    Draw();
    const std::string shot = std::string(RAMPART_TEST_BINARY_DIR) + "/map.png";
    EXPECT_TRUE(Engine::Screenshot::TrySave(shot, window->Picture(), error)) << error;
    // The bought house's roof is the player's blue, the sea round the islands deep blue.
    const Engine::Vector3 roof = Engine::Camera::Main()->WorldToScreenPoint(
        house.GetSceneObject().GetTransform().Position() + Engine::Vector3{0.0f, 1.9f, 0.0f});
    const std::uint8_t* roofPixel = Pixel(static_cast<int>(roof.x), static_cast<int>(roof.y));
    EXPECT_GT(roofPixel[2], roofPixel[0] + 60) << "a blue roof";

    Tap(Centre(claim));
    EXPECT_EQ(CurrenciesManager::GetCurrencyAmount(CurrencyType::Money), 362) << "credited at once";
    EXPECT_EQ(claim._collectedMoney->GetText(), "12") << "counting down as it flies";
    Step(120);
    EXPECT_EQ(claim._collectedMoney->GetText(), "0") << "all of it arrived";

    Tap(Centre(*market._openButton));
    Step(90);
    EXPECT_EQ(market.CurrentState(), MapScene::DistrictState::Opened) << "bought with its stars";
    EXPECT_EQ(CurrenciesManager::GetCurrencyAmount(CurrencyType::Stars), 3);
    EXPECT_EQ(entry->_districtManager->_districts.at(2)->CurrentState(), MapScene::DistrictState::CanOpen)
        << "the Docks open from the Market";

    auto* back = Engine::SceneObject::FindFirstObjectByType<Rampart::UI::Hud::BackToLevelButton>();
    ASSERT_NE(back, nullptr);
    Tap(Centre(*back));
    ASSERT_TRUE(RunUntil([] {
        return !MapOpen() && !Loading() && Corvane::Rampart::Core::Level::Instance() != nullptr;
    })) << "the level did not open again";
}

} // namespace
