// The loot-box popups as the player sees them on the 540 × 960 picture, over the
// interface scene: the received-box popup of the first box (the chest and the free
// "Open"), then the opening popup halfway through its animation, the lid up and the
// block's icon out on gold rays. The pictures are written to loot-received.png and
// loot-box-opening.png in the build tree.

#include "engine/gl/FrameRenderer.h"
#include "engine/gl/GlFrameReader.h"
#include "engine/gl/Screenshot.h"
#include "engine/objects/SceneObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "meta/lootbox/LootBoxManager.h"
#include "tests/display/support/SceneWindowFixture.h"
#include "ui/popups/GameScreen.h"
#include "ui/popups/LootBoxOpenPopup.h"
#include "ui/popups/LootBoxPopupTemplates.h"
#include "ui/popups/LootReceivedPopup.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/popups/PopupsConfig.h"
#include "ui/scenes/UISceneBuilder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace RampartTests {
namespace {

using Corvane::Rampart::Core::LootBox::LootBoxManager;
using Rampart::UI::Popups::GameScreen;
using Rampart::UI::Popups::LootBoxOpenPopup;
using Rampart::UI::Popups::LootReceivedPopup;

constexpr float FrameSeconds = 1.0f / 60.0f;

bool IsPurple(Pixel p) {
    return p.R > p.G + 40 && p.B > p.G + 60;
}

// The rays are see-through gold over the backdrop.
bool IsGoldish(Pixel p) {
    return p.R > 100 && p.G > 80 && p.B < p.G - 30 && p.R > p.B + 60;
}

class LootBoxPopupsPictureTest : public SceneWindowFixture {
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
        Rampart::UI::Popups::RegisterPopupTemplates();
        Rampart::UI::Popups::RegisterLootBoxPopupTemplates();
        catalogue.popups = {"LootReceivedPopup", "LootBoxOpenPopup"};
        catalogue.PopupsBackground = "PopupBackground";
        Rampart::UI::Scenes::BuildUIScene(*scene);
        screen = GameScreen::Instance();
        ASSERT_NE(screen, nullptr);
        screen->_popupsConfig = &catalogue;
        manager = &Engine::SceneObject::Create("LootBoxManager").AddComponent<LootBoxManager>();
        Corvane::Rampart::Core::LootBox::LootBoxSettings settings;
        settings.TimeForOpenLootBoxInSec = {0, 60, 600, 3600};
        settings.LootLevel = 1;
        manager->Init(settings, nullptr, nullptr, nullptr);
        runtime.Step(FrameSeconds);
    }

    void TearDown() override {
        frame.reset();
        SceneWindowFixture::TearDown();
    }

    void Steps(int count) {
        for (int i = 0; i < count; ++i) {
            runtime.Step(FrameSeconds);
        }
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
    LootBoxManager* manager = nullptr;
};

TEST_F(LootBoxPopupsPictureTest, TheFirstBoxIsAnnouncedThenOpenedOnGoldRays) {
    manager->AddLootBox();
    manager->ShowReceivingLootBoxPopup();
    Steps(20);
    auto* received = dynamic_cast<LootReceivedPopup*>(screen->TopPopup());
    ASSERT_NE(received, nullptr);
    DrawAndSave("loot-received.png");
    // The chest sits in the panel's upper half, the screen's middle.
    EXPECT_GT(Share({420, 1060}, {660, 1200}, IsPurple), 0.4f) << "the chest";

    std::vector<Engine::Button*> buttons;
    received->GetSceneObject().GetComponentsInChildren(buttons, false);
    Engine::Button* open = nullptr;
    for (Engine::Button* button : buttons) {
        open = button->GetSceneObject().Name() == "OpenButton" ? button : open;
    }
    ASSERT_NE(open, nullptr) << "the first box offers the free opening";
    open->OnClick.Invoke();
    // Halfway through the 1.6-second opening.
    Steps(60);
    auto* opening = dynamic_cast<LootBoxOpenPopup*>(screen->TopPopup());
    ASSERT_NE(opening, nullptr);
    EXPECT_FALSE(opening->IsFlying());
    DrawAndSave("loot-box-opening.png");
    EXPECT_GT(Share({340, 940}, {420, 1060}, IsGoldish), 0.2f) << "the rays beside the chest";
    EXPECT_GT(Share({420, 760}, {660, 900}, IsPurple), 0.4f) << "the chest";
}

} // namespace
} // namespace RampartTests
