#pragma once
// `KillsModeHandler`: the kill-everyone mode. The fight is won when every enemy of
// every wave is dead: the waves manager's AllKilled ends the mode. Its start sets off
// the tower's attack, the waves and the buff crates; its stop ends the attack and the
// crates (the waves are not stopped). Its preparation balances the enemies' health
// against the prepared tower (EnemyBuffApplier.h), when it has an applier.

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

namespace Corvane::Rampart::Core::Fighting::FightModes {

class KillsModeHandler final : public FightModeHandler {
public:
    // The applier, the waves manager and the spawner may be empty: no balance, no
    // enemies (and no end), no crates. `waves` are the level's, which the waves manager
    // spawns. Hears the waves manager's AllKilled until it is destroyed.
    KillsModeHandler(Engine::Ref<::Rampart::Battle::Tower::Tower> tower,
                     Engine::Ref<::Rampart::Battle::Buffs::EnemyBuffApplier> enemyBuffApplier,
                     Engine::Ref<WavesManager> wavesManager,
                     Engine::Ref<::Rampart::Battle::Buffs::BuffSpawner> buffSpawner,
                     std::vector<Data::WaveConfig> waves);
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
};

} // namespace Corvane::Rampart::Core::Fighting::FightModes
