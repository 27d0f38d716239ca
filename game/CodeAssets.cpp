/*
 * Gathers the asset and template registrations of the game's separate areas behind a single
 * function, so that a caller needs just this one entry point. The function calls them one after
 * another and keeps no state of its own.
 */
#include "CodeAssets.h"

#include "app/sound/SoundClips.h"
#include "battle/buffs/BuffCrateTemplate.h"
#include "battle/constructor/ConstructorAssets.h"
#include "battle/enemytowers/EnemyTowerTemplates.h"
#include "battle/lootbox/LootBoxTemplate.h"
#include "battle/tower/TowerPartTemplates.h"
#include "combat/actors/ActorMaterials.h"
#include "combat/enemies/EnemyTemplates.h"
#include "combat/props/PropTemplates.h"
#include "combat/ragdoll/SoldierTemplate.h"
#include "combat/skydivers/SkydiverTemplate.h"
#include "ui/contextmenu/ContextMenuTemplates.h"
#include "ui/map/MapPopupTemplates.h"
#include "ui/popups/LootBoxPopupTemplates.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/rate/RatePopupTemplate.h"
#include "ui/results/ResultPopupTemplates.h"
#include "ui/upgrades/UpgradePopupTemplate.h"

namespace Rampart::Game {

// A new set of code-built assets needs its header included above and its call added here. Nothing
// remembers an earlier run, so calling this twice runs the whole list twice. Exceptions are not
// caught, so one that leaves a call skips those after it.
void RegisterCodeAssets() {
    App::Sound::SoundClips::RegisterAll();
    Combat::Ragdoll::RegisterSoldierTemplates();
    Combat::Actors::RegisterActorMaterials();
    Combat::Props::RegisterPropTemplates();
    Combat::Enemies::RegisterEnemyTemplates();
    Combat::Skydivers::RegisterSkydiverTemplates();
    Battle::Tower::RegisterTowerPartTemplates();
    Battle::Buffs::RegisterBuffCrateTemplates();
    Corvane::Rampart::Core::Constructor::RegisterConstructorAssets();
    Combat::EnemyTowers::RegisterEnemyTowerTemplates();
    Corvane::Rampart::Core::LootBox::RegisterLootBoxTemplate();
    UI::Popups::RegisterPopupTemplates();
    UI::Popups::RegisterLootBoxPopupTemplates();
    UI::Results::RegisterResultPopupTemplates();
    UI::Upgrades::RegisterUpgradePopupTemplate();
    UI::ContextMenu::RegisterContextMenuTemplates();
    UI::Rate::RegisterRatePopupTemplate();
    UI::Map::RegisterMapPopupTemplates();
}

} // namespace Rampart::Game
