#pragma once
// A level of the shipped upgrade slots (Damage 10 gems, Armor 15 gems at level 0) at
// the fourth level, a game screen with the upgrade popup in its catalogue, the gems of
// the shipped content over the test's store, and a publisher whose advertisements the
// test grants or cancels.

#include "meta/currency/Currency.h"
#include "meta/currency/CurrencyRegistry.h"
#include "tests/battle/level/LevelTestSupport.h"
#include "tests/ui/popups/ScreenWithAdsSupport.h"
#include "ui/upgrades/UpgradePopup.h"
#include "ui/upgrades/UpgradePopupTemplate.h"

#include <memory>

namespace RampartTests {

class UpgradeScreenFixture : public LevelFixture, protected ScreenWithAds {
protected:
    UpgradeScreenFixture() : ScreenWithAds({Rampart::UI::Upgrades::UpgradePopupName}) {
        Rampart::UI::Upgrades::RegisterUpgradePopupTemplate();
        gems = Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyRegistry::Find(
            Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyType::Gems);
    }

    // The fourth level, opened in its build stage.
    Level& OpenFourthLevel() {
        StartGame(3);
        return Open();
    }

    Rampart::UI::Upgrades::UpgradePopup* Shown() const {
        return dynamic_cast<Rampart::UI::Upgrades::UpgradePopup*>(screen->TopPopup());
    }

    std::shared_ptr<Corvane::Rampart::Core::Meta::Economic::Currencies::Currency> gems;
};

} // namespace RampartTests
