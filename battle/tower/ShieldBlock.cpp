/*
 * Ties a shield bubble to the life of its module. Init configures the bubble from the preset and
 * lowers it, ActivateLogic raises it and Die kills it, each after the base's own step. The bubble
 * is an optional reference looked up at each use, so a module without one still works as a plain
 * tower part.
 */
#include "battle/tower/ShieldBlock.h"

#include "battle/tower/ShieldBlockPreset.h"
#include "combat/props/Shield.h"
#include "engine/log/Contract.h"

namespace Rampart::Battle::Tower {

void ShieldBlock::Init(BlockPreset& preset, Combat::Damage::ITeamHolder& teamHolder) {
    TowerPartBattle::Init(preset, teamHolder);
    _data = dynamic_cast<ShieldBlockPreset*>(&preset);
    if (_data == nullptr) {
        Engine::ContractFailed("'{}': ShieldBlock::Init refused: the level's preset is not a shield preset; "
                               "give shield modules ShieldBlockPreset levels",
                               Name());
        return;
    }
    if (Combat::Props::Shield* shield = _shield.Get()) {
        shield->Init(_data->Shield, teamHolder);
        // Lowered after its own Init, so the bubble is configured but stays down until
        // ActivateLogic.
        shield->SetActive(false);
    }
}

void ShieldBlock::ActivateLogic() {
    TowerPartBattle::ActivateLogic();
    if (Combat::Props::Shield* shield = _shield.Get()) {
        shield->SetActive(true);
    }
}

void ShieldBlock::Die() {
    TowerPartBattle::Die();
    if (Combat::Props::Shield* shield = _shield.Get()) {
        shield->Kill();
    }
}

void ShieldBlock::ResetShieldHp() {
    if (Combat::Props::Shield* shield = _shield.Get()) {
        shield->ResetHP();
    }
}

void ShieldBlock::SetShieldImmortal(bool isImmortal) {
    if (Combat::Props::Shield* shield = _shield.Get()) {
        shield->SetImmortal(isImmortal);
    }
}

} // namespace Rampart::Battle::Tower
