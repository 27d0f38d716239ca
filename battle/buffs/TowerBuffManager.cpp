/*
 * Sends a buff along one of two routes to the base's AddBuff: directly when there are no live
 * effects, or through the icon's arrival callback otherwise.
 */
#include "battle/buffs/TowerBuffManager.h"

#include "battle/buffs/BuffConfig.h"
#include "battle/buffs/TowerBuffEffects.h"
#include "engine/log/Contract.h"
#include "engine/time/Time.h"

namespace Rampart::Battle::Buffs {

void TowerBuffManager::Init(TowerBuffEffects* effects) {
    _effects = effects != nullptr ? Engine::Ref<TowerBuffEffects>(*effects) : Engine::Ref<TowerBuffEffects>();
    if (effects != nullptr) {
        effects->Init(*this);
    }
}

void TowerBuffManager::AddBuff(const Buff& buff, Engine::Vector3 from) {
    // Checked before any icon starts, since the effects take the configuration by reference.
    const BuffConfig* config = buff.Config();
    if (config == nullptr) {
        Engine::ContractFailed("'{0}': AddBuff refused: the buff has no configuration; make it from a BuffConfig",
                               Name());
        return;
    }
    TowerBuffEffects* effects = _effects.Get();
    if (effects == nullptr) {
        AddBuff(buff);
        return;
    }
    // The icon may land after the level scene is gone.
    effects->PlayReceiveBuffEffect(*config, from, [self = Engine::Ref<TowerBuffManager>(*this), buff] {
        if (TowerBuffManager* manager = self.Get()) {
            manager->AddBuff(buff);
        }
    });
}

void TowerBuffManager::Update() {
    ExpireBuffs(Engine::Time::DeltaTime());
}

} // namespace Rampart::Battle::Buffs
