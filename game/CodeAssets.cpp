#include "CodeAssets.h"

#include "app/sound/SoundClips.h"
#include "battle/constructor/ConstructorAssets.h"
#include "battle/tower/TowerPartTemplates.h"
#include "combat/actors/ActorMaterials.h"
#include "combat/props/PropTemplates.h"
#include "combat/ragdoll/SoldierTemplate.h"
#include "ui/popups/PopupTemplates.h"

namespace Rampart::Game {

void RegisterCodeAssets() {
    App::Sound::SoundClips::RegisterAll();
    Combat::Ragdoll::RegisterSoldierTemplates();
    Combat::Actors::RegisterActorMaterials();
    Combat::Props::RegisterPropTemplates();
    Battle::Tower::RegisterTowerPartTemplates();
    Corvane::Rampart::Core::Constructor::RegisterConstructorAssets();
    UI::Popups::RegisterPopupTemplates();
}

} // namespace Rampart::Game
