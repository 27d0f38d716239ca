#pragma once
// `BuildStageInterface`: shows the build stage's controls (`_controls`: the shop strip,
// the zone, restore and start-fight buttons) exactly while the current level is in its
// build stage, and hides them otherwise: before any level, during the opening cut
// scene, the transition and the fight. It looks once per frame, after the level's own
// updates, and changes the controls only when the answer changes. As the controls show,
// the wave strip (`_levelPatternWidget`, among the controls) shows the level's waves
// and the upgrade button (`_upgradeButton`) shows or hides by the level reached, and the
// two rewarded-offer checkers among the controls are armed (hiding disarms them).

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <string>

namespace Engine {
class SceneObject;
}

namespace Rampart::App::Analytics {
class BuyPlaceAdOfferChecker;
class OpenLootBoxAdOfferChecker;
} // namespace Rampart::App::Analytics

namespace Rampart::UI::Constructor {

class LevelPatternWidget;
class UpgradeTowerButton;

class BuildStageInterface final : public Engine::Behaviour {
public:
    // Set in the editor; all but the controls may be empty.
    Engine::Ref<Engine::SceneObject> _controls;
    Engine::Ref<LevelPatternWidget> _levelPatternWidget;
    Engine::Ref<UpgradeTowerButton> _upgradeButton;
    Engine::Ref<App::Analytics::BuyPlaceAdOfferChecker> _buyPlaceOfferChecker;
    Engine::Ref<App::Analytics::OpenLootBoxAdOfferChecker> _openLootBoxOfferChecker;

    // Whether the current level is in its build stage.
    static bool IsBuildStage();

    void LateUpdate() override;

private:
    // The current level's waves manager to the strip, which shows its waves.
    void ShowWaves();
    // Once the controls show, so that both checkers are enabled.
    void ArmOfferCheckers();

    std::string TypeName() const override { return "BuildStageInterface"; }
};

} // namespace Rampart::UI::Constructor
