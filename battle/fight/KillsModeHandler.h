#pragma once
// `KillsModeHandler`: the kill-everyone mode. The fight is won when every enemy of
// every wave is dead; the waves report that. It starts and stops the tower's attack, the
// buff crates and the loot-box drops, with the waves as those join the fight. Until then the mode runs
// the tower's side of the fight. Its preparation balances the enemies' health against
// the prepared tower (EnemyBuffApplier.h), when it has an applier.

#include "battle/data/WaveConfig.h"
#include "battle/fight/FightModeHandler.h"

#include <vector>

namespace Rampart::Battle::Buffs {
class BuffSpawner;
class EnemyBuffApplier;
} // namespace Rampart::Battle::Buffs

namespace Corvane::Rampart::Core::LootBox {
class LootBoxSpawner;
}

namespace Corvane::Rampart::Core::Fighting::FightModes {

class KillsModeHandler final : public FightModeHandler {
public:
    // The applier and the spawners may be empty: no balance, no crates, no loot boxes.
    KillsModeHandler(Engine::Ref<::Rampart::Battle::Tower::Tower> tower,
                     Engine::Ref<::Rampart::Battle::Buffs::EnemyBuffApplier> enemyBuffApplier,
                     Engine::Ref<::Rampart::Battle::Buffs::BuffSpawner> buffSpawner,
                     std::vector<Data::WaveConfig> waves,
                     Engine::Ref<LootBox::LootBoxSpawner> lootBoxSpawner = {});

    void PrepareForMode() override;
    void Start() override;
    void Stop() override;

private:
    Engine::Ref<::Rampart::Battle::Buffs::EnemyBuffApplier> _enemyBuffApplier;
    Engine::Ref<::Rampart::Battle::Buffs::BuffSpawner> _buffSpawner;
    std::vector<Data::WaveConfig> _waves;
    Engine::Ref<LootBox::LootBoxSpawner> _lootBoxSpawner;
};

} // namespace Corvane::Rampart::Core::Fighting::FightModes
