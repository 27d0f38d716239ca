// The upgrade popup as the player sees it on the 540 × 960 picture, over the interface
// scene, with 12 gems: the Damage row's price (10) shows green, as it can be bought, and
// the Armor row's (15) grey. The picture is written to upgrade-popup.png in the build
// tree.

#include "battle/buffs/TowerBuffManager.h"
#include "battle/upgrades/UpgradeManager.h"
#include "engine/gl/FrameRenderer.h"
#include "engine/gl/GlFrameReader.h"
#include "engine/gl/Screenshot.h"
#include "engine/objects/SceneObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/render/Screen.h"
#include "meta/currency/Currency.h"
#include "meta/currency/CurrencyRegistry.h"
#include "tests/display/support/SceneWindowFixture.h"
#include "ui/popups/GameScreen.h"
#include "ui/popups/PopupsConfig.h"
#include "ui/scenes/UISceneBuilder.h"
#include "ui/upgrades/UpgradePopup.h"
#include "ui/upgrades/UpgradePopupTemplate.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace RampartTests {
namespace {

using Rampart::UI::Popups::GameScreen;
using Rampart::UI::Upgrades::UpgradePopup;

constexpr float FrameSeconds = 1.0f / 60.0f;

bool IsGreen(Pixel p) {
    return p.G > p.R + 60 && p.G > p.B + 60;
}

bool IsGrey(Pixel p) {
    return p.R > 70 && std::abs(p.R - p.G) < 16 && std::abs(p.G - p.B) < 24;
}

class UpgradePopupPictureTest : public SceneWindowFixture {
protected:
    void SetUp() override {
        SceneWindowFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        ASSERT_EQ(Engine::Screen::Width(), 540);
        ASSERT_EQ(Engine::Screen::Height(), 960);
        frame = std::make_unique<Engine::FrameRenderer>();
        ASSERT_TRUE(frame->IsValid());
        Rampart::UI::Upgrades::RegisterUpgradePopupTemplate();
        catalogue.popups = {Rampart::UI::Upgrades::UpgradePopupName};
        catalogue.PopupsBackground = "PopupBackground";
        Rampart::UI::Scenes::BuildUIScene(*scene);
        screen = GameScreen::Instance();
        ASSERT_NE(screen, nullptr);
        screen->_popupsConfig = &catalogue;
        Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyRegistry::Find(
            Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyType::Gems)
            ->SetCount(12);
        Engine::SceneObject& object = Engine::SceneObject::Create("Upgrades");
        auto& buffs = object.AddComponent<Rampart::Battle::Buffs::TowerBuffManager>();
        buffs.Init(nullptr);
        upgrades = &object.AddComponent<Rampart::Battle::Upgrades::UpgradeManager>();
        upgrades->Init(buffs);
        runtime.Step(FrameSeconds);
    }

    void TearDown() override {
        frame.reset();
        SceneWindowFixture::TearDown();
    }

    void DrawAndSave(const std::string& name) {
        frame->Draw(window->DrawableWidth(), window->DrawableHeight(), window->Picture());
        image = Engine::ReadFramebuffer(window->Picture());
        std::string error;
        EXPECT_TRUE(Engine::Screenshot::TrySave(std::string(RAMPART_TEST_BINARY_DIR) + "/" + name,
                                                window->Picture(), error))
            << error;
    }

    // The share of pixels `test` accepts in a box of the picture, in canvas units of the
    // 1080 × 1920 design from its lower left.
    template <class Test>
    float Share(Engine::Vector2 from, Engine::Vector2 to, Test test) const {
        int hits = 0;
        int all = 0;
        for (float y = from.y; y < to.y; y += 4.0f) {
            for (float x = from.x; x < to.x; x += 4.0f) {
                hits += test(PixelAt({x * 0.5f, y * 0.5f})) ? 1 : 0;
                ++all;
            }
        }
        return all ? static_cast<float>(hits) / static_cast<float>(all) : 0.0f;
    }

    std::unique_ptr<Engine::PrefsStore> store = Engine::PrefsStore::TryOpenInMemory();
    Engine::ScopedPlayerPrefs prefs{*store};
    std::unique_ptr<Engine::FrameRenderer> frame;
    Rampart::UI::Popups::PopupsConfig catalogue;
    GameScreen* screen = nullptr;
    Rampart::Battle::Upgrades::UpgradeManager* upgrades = nullptr;
};

TEST_F(UpgradePopupPictureTest, TheRowThatCanBeBoughtShowsItsPriceGreenAndTheOtherGrey) {
    screen->OpenPopup<UpgradePopup>([this](UpgradePopup& popup) { popup.Init(*upgrades); });
    for (int i = 0; i < 20; ++i) {
        runtime.Step(FrameSeconds);
    }
    ASSERT_NE(dynamic_cast<UpgradePopup*>(screen->TopPopup()), nullptr);
    DrawAndSave("upgrade-popup.png");
    // The panel of two rows is centred; the prices sit at the rows' right ends, the
    // Damage row above the Armor row.
    EXPECT_GT(Share({770, 1160}, {890, 1220}, IsGreen), 0.5f) << "Damage's price";
    EXPECT_GT(Share({770, 936}, {890, 996}, IsGrey), 0.5f) << "Armor's price";
}

} // namespace
} // namespace RampartTests
