/*
 * Ties the fight button to the tower and to the object that starts the fight. InitShop finds the
 * current level and the shop's tower and hands them to Init, which stores references and
 * subscribes to TowerChanged; each change re-evaluates the active state in UpdateView. A click
 * travels from the listener added in Start to StartFight and on to the stored starter.
 */
#include "ui/constructor/StartFightButton.h"

#include "app/sound/SoundPlayer.h"
#include "battle/constructor/ConstructorShopController.h"
#include "battle/level/IFightStarter.h"
#include "battle/level/Level.h"
#include "battle/tower/Tower.h"
#include "engine/log/Log.h"

namespace Rampart::UI::Constructor {

void StartFightButton::Init(Corvane::Rampart::Core::IFightStarter& fightStarter,
                            Battle::Tower::Tower& tower) {
    // The interface itself is not a component, so the starter is cast to one to be held in a Ref;
    // StartFight casts it back.
    auto* starter = dynamic_cast<Engine::Component*>(&fightStarter);
    if (starter == nullptr) {
        Engine::Log::Error("StartFightButton '{}': the fight starter is the level, a component; the button "
                           "stays off",
                           Name());
        return;
    }
    // Must come before _tower is replaced, since the old subscription id belongs to the old tower.
    Unsubscribe();
    _fightStarter = Engine::Ref<Engine::Component>(starter);
    _tower = tower;
    _towerChangedSubscription = tower.TowerChanged.Subscribe([this] { UpdateView(); });
    UpdateView();
}

void StartFightButton::InitShop(
    const Battle::Constructor::ConstructorShopConfig&,
    Corvane::Rampart::Core::Constructor::ConstructorShopController& shopController) {
    Corvane::Rampart::Core::Level* level = Corvane::Rampart::Core::Level::Instance();
    Battle::Tower::Tower* tower = shopController.Tower();
    if (level == nullptr || tower == nullptr) {
        Engine::Log::Error("StartFightButton '{}': the shop started with no level or no tower; the button "
                           "stays off",
                           Name());
        SetIsActive(false);
        return;
    }
    Init(*level, *tower);
}

void StartFightButton::Start() {
    // The flag keeps a repeated Start from adding a second listener, which would start the fight
    // twice per click.
    if (!_listening) {
        _listening = true;
        ClickAddListener([this] { StartFight(); });
    }
}

void StartFightButton::UpdateView() {
    const Battle::Tower::Tower* tower = _tower.Get();
    SetIsActive(tower != nullptr && tower->HasAttackBlocks());
}

void StartFightButton::StartFight() {
    App::Sound::SoundPlayer::PlaySoundFx(App::Sound::SoundType::Click);
    if (auto* starter = dynamic_cast<Corvane::Rampart::Core::IFightStarter*>(_fightStarter.Get())) {
        starter->GoToFight();
    }
}

void StartFightButton::Unsubscribe() {
    if (Battle::Tower::Tower* tower = _tower.Get()) {
        tower->TowerChanged.Unsubscribe(_towerChangedSubscription);
    }
    _towerChangedSubscription = 0;
}

// Init is the only place that subscribes, so a disabled button follows the tower again from the
// next Init.
void StartFightButton::OnDisable() {
    Unsubscribe();
}

StartFightButton::~StartFightButton() {
    Unsubscribe();
}

} // namespace Rampart::UI::Constructor
