#pragma once
// `ConstructorUIHandler`: the build stage's part of the head-up display, the root of
// the build-stage controls (the shop strip, the start-fight, zone, restore, upgrade and
// sell buttons, the wave strip, the level number and its progression strip, the sound
// and haptics switches, the flying bonus bag). The display's switch shows it in the build stage only (UIHandler.h).
//
// `Init` binds it to a loaded level: the level number, the progression strip and the
// level's waves. `Activate` runs each time the build stage begins, once the controls
// show: the upgrade and map buttons show by the level reached and refresh their marks,
// and the two rewarded-offer checkers are armed (hiding the controls disarms them). The bonus bag under it picks its
// bag as it shows (app/flybag/FlyBagWidget.h); the start-fight button is started with
// the shop, with the level and its tower (StartFightButton.h).

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <string>

namespace Corvane::Rampart::Core {
class Level;
}
namespace Rampart::UI::Constructor {
class LevelPatternWidget;
class UpgradeTowerButton;
} // namespace Rampart::UI::Constructor
namespace Rampart::App::Analytics {
class BuyPlaceAdOfferChecker;
class OpenLootBoxAdOfferChecker;
} // namespace Rampart::App::Analytics

namespace Rampart::UI::Hud {

class LevelProgressionWidget;
class LevelWidget;
class OpenMapButton;

class ConstructorUIHandler final : public Engine::Behaviour {
public:
    // Set in the editor; any may be empty.
    Engine::Ref<LevelWidget> _levelWidget;
    Engine::Ref<LevelProgressionWidget> _levelProgressionWidget;
    Engine::Ref<Constructor::LevelPatternWidget> _levelPatternWidget;
    Engine::Ref<Constructor::UpgradeTowerButton> _upgradeButton;
    Engine::Ref<App::Analytics::BuyPlaceAdOfferChecker> _buyPlaceOfferChecker;
    Engine::Ref<App::Analytics::OpenLootBoxAdOfferChecker> _openLootBoxOfferChecker;
    Engine::Ref<OpenMapButton> _openMapButton;

    void Init(Corvane::Rampart::Core::Level& level);
    void Activate();

    std::string TypeName() const override { return "ConstructorUIHandler"; }
};

} // namespace Rampart::UI::Hud
