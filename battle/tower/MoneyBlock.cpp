#include "battle/tower/MoneyBlock.h"

#include "battle/tower/MoneyBlockPreset.h"
#include "engine/log/Contract.h"

namespace Rampart::Battle::Tower {

void MoneyBlock::Init(BlockPreset& preset, Combat::Damage::ITeamHolder& teamHolder) {
    TowerPartBattle::Init(preset, teamHolder);
    _preset = dynamic_cast<MoneyBlockPreset*>(&preset);
    if (_preset == nullptr) {
        Engine::ContractFailed("'{}': MoneyBlock::Init refused: the level's preset is not a money preset; "
                               "give money modules MoneyBlockPreset levels",
                               Name());
    }
}

} // namespace Rampart::Battle::Tower
