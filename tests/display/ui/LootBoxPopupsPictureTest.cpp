// The loot-box popups as the player sees them on the 540 × 960 picture, over the
// interface scene: the received-box popup of the first box (the chest and the free
// "Open"), then the opening popup halfway through its animation, the lid up and the
// block's icon out on gold rays. The pictures are written to loot-received.png and
// loot-box-opening.png in the build tree.

#include "engine/objects/SceneObject.h"
#include "engine/ui/Button.h"
#include "meta/lootbox/LootBoxManager.h"
#include "tests/display/support/PopupPictureFixture.h"
#include "ui/popups/LootBoxOpenPopup.h"
#include "ui/popups/LootBoxPopupTemplates.h"
#include "ui/popups/LootReceivedPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace RampartTests {
namespace {

using Corvane::Rampart::Core::LootBox::LootBoxManager;
using Rampart::UI::Popups::LootBoxOpenPopup;
using Rampart::UI::Popups::LootReceivedPopup;

bool IsPurple(Pixel p) {
    return p.R > p.G + 40 && p.B > p.G + 60;
}

// The rays are see-through gold over the backdrop.
bool IsGoldish(Pixel p) {
    return p.R > 100 && p.G > 80 && p.B < p.G - 30 && p.R > p.B + 60;
}

class LootBoxPopupsPictureTest : public PopupPictureFixture {
protected:
    void SetUp() override {
        PopupPictureFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        Rampart::UI::Popups::RegisterLootBoxPopupTemplates();
        catalogue.popups = {"LootReceivedPopup", "LootBoxOpenPopup"};
        manager = &Engine::SceneObject::Create("LootBoxManager").AddComponent<LootBoxManager>();
        Corvane::Rampart::Core::LootBox::LootBoxSettings settings;
        settings.TimeForOpenLootBoxInSec = {0, 60, 600, 3600};
        settings.LootLevel = 1;
        manager->Init(settings, nullptr, nullptr, nullptr);
        runtime.Step(FrameSeconds);
    }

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
