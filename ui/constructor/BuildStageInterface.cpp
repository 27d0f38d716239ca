/*
 * Compares the level's stage with the visibility of the controls once per frame and acts only on a
 * difference. The controls' own active flag serves as the memory, so no second state can drift
 * from it.
 */
#include "ui/constructor/BuildStageInterface.h"

#include "app/analytics/BuyPlaceAdOfferChecker.h"
#include "app/analytics/OpenLootBoxAdOfferChecker.h"
#include "battle/fight/FightManager.h"
#include "battle/level/Level.h"
#include "battle/level/LevelStage.h"
#include "engine/objects/SceneObject.h"
#include "ui/constructor/LevelPatternWidget.h"
#include "ui/constructor/UpgradeTowerButton.h"

namespace Rampart::UI::Constructor {

bool BuildStageInterface::IsBuildStage() {
    const Corvane::Rampart::Core::Level* level = Corvane::Rampart::Core::Level::Instance();
    return level != nullptr && level->CurrentStage() == LevelStage::Constructor;
}

void BuildStageInterface::LateUpdate() {
    Engine::SceneObject* controls = _controls.Get();
    if (controls == nullptr) {
        return;
    }
    const bool show = IsBuildStage();
    if (controls->ActiveSelf() != show) {
        // Activation comes first, because the steps below work on objects that sit among the
        // controls. They run once for each time the controls appear, not every frame.
        controls->SetActive(show);
        if (show) {
            ShowWaves();
            if (UpgradeTowerButton* upgrade = _upgradeButton.Get()) {
                upgrade->Activate();
            }
            ArmOfferCheckers();
        }
    }
}

void BuildStageInterface::ArmOfferCheckers() {
    if (App::Analytics::BuyPlaceAdOfferChecker* zoneOffer = _buyPlaceOfferChecker.Get()) {
        zoneOffer->Init();
    }
    if (App::Analytics::OpenLootBoxAdOfferChecker* lootBoxOffer = _openLootBoxOfferChecker.Get()) {
        lootBoxOffer->Init();
    }
}

void BuildStageInterface::ShowWaves() {
    LevelPatternWidget* strip = _levelPatternWidget.Get();
    if (strip == nullptr) {
        return;
    }
    const Corvane::Rampart::Core::Level* level = Corvane::Rampart::Core::Level::Instance();
    const Corvane::Rampart::Core::Fighting::FightManager* fight = level != nullptr ? level->FightManager() : nullptr;
    // Without a level or a fight the strip is given null, and it is still updated, so that it does
    // not go on showing the waves of an earlier level.
    strip->SetWavesManager(fight != nullptr ? fight->WavesManager() : nullptr);
    strip->UpdateView();
}

} // namespace Rampart::UI::Constructor
