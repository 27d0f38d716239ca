// The upgrade popup as the player sees it on the 540 × 960 picture, over the interface
// scene, with 12 gems: the Damage row's price (10) shows green, as it can be bought, and
// the Armor row's (15) grey. The picture is written to upgrade-popup.png in the build
// tree.

#include "battle/buffs/TowerBuffManager.h"
#include "battle/upgrades/UpgradeManager.h"
#include "engine/objects/SceneObject.h"
#include "meta/currency/Currency.h"
#include "meta/currency/CurrencyRegistry.h"
#include "tests/display/support/PopupPictureFixture.h"
#include "ui/upgrades/UpgradePopup.h"
#include "ui/upgrades/UpgradePopupTemplate.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace RampartTests {
namespace {

using Rampart::UI::Upgrades::UpgradePopup;

bool IsGreen(Pixel p) {
    return p.G > p.R + 60 && p.G > p.B + 60;
}

bool IsGrey(Pixel p) {
    return p.R > 70 && std::abs(p.R - p.G) < 16 && std::abs(p.G - p.B) < 24;
}

class UpgradePopupPictureTest : public PopupPictureFixture {
protected:
    void SetUp() override {
        PopupPictureFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        Rampart::UI::Upgrades::RegisterUpgradePopupTemplate();
        catalogue.popups = {Rampart::UI::Upgrades::UpgradePopupName};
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

    Rampart::Battle::Upgrades::UpgradeManager* upgrades = nullptr;
};

TEST_F(UpgradePopupPictureTest, TheRowThatCanBeBoughtShowsItsPriceGreenAndTheOtherGrey) {
    screen->OpenPopup<UpgradePopup>([this](UpgradePopup& popup) { popup.Init(*upgrades); });
    Steps(20);
    ASSERT_NE(dynamic_cast<UpgradePopup*>(screen->TopPopup()), nullptr);
    DrawAndSave("upgrade-popup.png");
    // The panel of two rows is centred; the prices sit at the rows' right ends, the
    // Damage row above the Armor row.
    EXPECT_GT(Share({770, 1160}, {890, 1220}, IsGreen), 0.5f) << "Damage's price";
    EXPECT_GT(Share({770, 936}, {890, 996}, IsGrey), 0.5f) << "Armor's price";
}

} // namespace
} // namespace RampartTests
