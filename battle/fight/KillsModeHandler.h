#pragma once
// `KillsModeHandler`: the kill-everyone mode. The fight is won when every enemy of
// every wave is dead: the waves manager's AllKilled ends the mode. Its start sets off
// the tower's attack, the waves, the buff crates and the loot-box drops; its stop ends
// the attack, the crates and the drops (the waves are not stopped). Its preparation
// balances the enemies' health against the prepared tower (EnemyBuffApplier.h), when it
// has an applier.

#include "battle/data/WaveConfig.h"
#include "battle/fight/FightModeHandler.h"

#include <vector>

namespace Rampart::Battle::Buffs {
class BuffSpawner;
class EnemyBuffApplier;
} // namespace Rampart::Battle::Buffs

namespace Corvane::Rampart::Core::Fighting {
class WavesManager;
}
namespace Corvane::Rampart::Core::LootBox {
class LootBoxSpawner;
}

namespace Corvane::Rampart::Core::Fighting::FightModes {

class KillsModeHandler final : public FightModeHandler {
public:
    // The applier, the waves manager and the spawners may be empty: no balance, no
    // enemies (and no end), no crates, no loot boxes. `waves` are the level's, which the
    // waves manager spawns. Hears the waves manager's AllKilled until it is destroyed.
    KillsModeHandler(Engine::Ref<::Rampart::Battle::Tower::Tower> tower,
                     Engine::Ref<::Rampart::Battle::Buffs::EnemyBuffApplier> enemyBuffApplier,
                     Engine::Ref<WavesManager> wavesManager,
                     Engine::Ref<::Rampart::Battle::Buffs::BuffSpawner> buffSpawner,
                     std::vector<Data::WaveConfig> waves,
                     Engine::Ref<LootBox::LootBoxSpawner> lootBoxSpawner = {});
    ~KillsModeHandler() override;

    void PrepareForMode() override;
    void Start() override;
    void Stop() override;

private:
    Engine::Ref<::Rampart::Battle::Buffs::EnemyBuffApplier> _enemyBuffApplier;
    Engine::Ref<WavesManager> _wavesManager;
    int _allKilledSubscription = 0;
    Engine::Ref<::Rampart::Battle::Buffs::BuffSpawner> _buffSpawner;
    std::vector<Data::WaveConfig> _waves;
    Engine::Ref<LootBox::LootBoxSpawner> _lootBoxSpawner;
};

} // namespace Corvane::Rampart::Core::Fighting::FightModes
