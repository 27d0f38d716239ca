#pragma once
// A level of the shipped upgrade slots (Damage 10 gems, Armor 15 gems at level 0) at
// the fourth level, a game screen with the upgrade popup in its catalogue, the gems of
// the shipped content over the test's store, and a publisher whose advertisements the
// test grants or cancels.

#include "app/ads/AdsManager.h"
#include "core/screen/GameCanvas.h"
#include "engine/services/ScriptedPublisher.h"
#include "engine/services/Services.h"
#include "engine/ui/RectTransform.h"
#include "meta/currency/Currency.h"
#include "meta/currency/CurrencyRegistry.h"
#include "tests/battle/level/LevelTestSupport.h"
#include "ui/popups/GameScreen.h"
#include "ui/popups/PopupsConfig.h"
#include "ui/upgrades/UpgradePopup.h"
#include "ui/upgrades/UpgradePopupTemplate.h"
#include "ui/widgets/WidgetLooks.h"

#include <memory>

namespace RampartTests {

class UpgradeScreenFixture : public LevelFixture {
protected:
    UpgradeScreenFixture() {
        Rampart::App::Ads::AdsManager::Reset();
        Rampart::UI::Upgrades::RegisterUpgradePopupTemplate();
        catalogue.popups = {Rampart::UI::Upgrades::UpgradePopupName};
        catalogue.PopupsBackground = "PopupBackground";
        Engine::SceneObject& canvas = Engine::SceneObject::Create("GameCanvas");
        Rampart::Core::Screen::GameCanvas::AddTo(canvas);
        Engine::RectTransform& layer = Engine::RectTransform::Create("Popups", &canvas);
        Rampart::UI::Widgets::WidgetLooks::Stretch(layer);
        screen = &canvas.AddComponent<Rampart::UI::Popups::GameScreen>();
        screen->_popupsConfig = &catalogue;
        screen->popupsParentToScale = &layer.GetTransform();
        gems = Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyRegistry::Find(
            Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyType::Gems);
    }
    ~UpgradeScreenFixture() override { Rampart::App::Ads::AdsManager::Reset(); }

    // The fourth level, opened in its build stage.
    Level& OpenFourthLevel() {
        StartGame(3);
        return Open();
    }

    Rampart::UI::Upgrades::UpgradePopup* Shown() const {
        return dynamic_cast<Rampart::UI::Upgrades::UpgradePopup*>(screen->TopPopup());
    }

    Engine::Services::ScriptedPublisher publisher;
    Engine::Services::ScopedService<Engine::Services::IPublisher> publisherScope{publisher};
    Rampart::UI::Popups::PopupsConfig catalogue;
    Rampart::UI::Popups::GameScreen* screen = nullptr;
    std::shared_ptr<Corvane::Rampart::Core::Meta::Economic::Currencies::Currency> gems;
};

} // namespace RampartTests
