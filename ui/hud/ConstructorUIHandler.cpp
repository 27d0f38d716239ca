/*
 * Passes a loaded level, and later the start of the build stage, on to the widgets set in the
 * editor. Init refreshes the level displays and hands over the waves, while Activate readies the
 * buttons and the offer checkers. Every reference is tested on its own, so an empty one skips its
 * widget and the rest still run.
 */
#include "ui/hud/ConstructorUIHandler.h"

#include "app/analytics/BuyPlaceAdOfferChecker.h"
#include "app/analytics/OpenLootBoxAdOfferChecker.h"
#include "battle/fight/FightManager.h"
#include "battle/level/Level.h"
#include "ui/constructor/LevelPatternWidget.h"
#include "ui/constructor/UpgradeTowerButton.h"
#include "ui/hud/LevelProgressionWidget.h"
#include "ui/hud/LevelWidget.h"
#include "ui/hud/OpenMapButton.h"

namespace Rampart::UI::Hud {

void ConstructorUIHandler::Init(Corvane::Rampart::Core::Level& level) {
    if (LevelWidget* number = _levelWidget.Get()) {
        number->UpdateView();
    }
    if (LevelProgressionWidget* progression = _levelProgressionWidget.Get()) {
        progression->UpdateView();
    }
    if (Constructor::LevelPatternWidget* waves = _levelPatternWidget.Get()) {
        const Corvane::Rampart::Core::Fighting::FightManager* fight = level.FightManager();
        // Without a fight manager the strip is handed null rather than skipped, and this comes
        // before the refresh that follows.
        waves->SetWavesManager(fight != nullptr ? fight->WavesManager() : nullptr);
        waves->UpdateView();
    }
}

void ConstructorUIHandler::Activate() {
    if (Constructor::UpgradeTowerButton* upgrade = _upgradeButton.Get()) {
        upgrade->Activate();
    }
    if (App::Analytics::BuyPlaceAdOfferChecker* zoneOffer = _buyPlaceOfferChecker.Get()) {
        zoneOffer->Init();
    }
    if (App::Analytics::OpenLootBoxAdOfferChecker* lootBoxOffer = _openLootBoxOfferChecker.Get()) {
        lootBoxOffer->Init();
    }
    if (OpenMapButton* map = _openMapButton.Get()) {
        map->Init();
    }
}

} // namespace Rampart::UI::Hud
