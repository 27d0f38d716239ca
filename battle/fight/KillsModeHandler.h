#pragma once
// `KillsModeHandler`: the kill-everyone mode. The fight is won when every enemy of
// every wave is dead; the waves report that, and start and stop with the waves, the
// buff crates and the loot-box drops as those join the fight. Until then the mode runs
// the tower's side of the fight. Its preparation balances the enemies' health against
// the prepared tower (EnemyBuffApplier.h), when it has an applier.

#include "battle/data/WaveConfig.h"
#include "battle/fight/FightModeHandler.h"

#include <vector>

namespace Rampart::Battle::Buffs {
class EnemyBuffApplier;
}

namespace Corvane::Rampart::Core::Fighting::FightModes {

class KillsModeHandler final : public FightModeHandler {
public:
    KillsModeHandler(Engine::Ref<::Rampart::Battle::Tower::Tower> tower,
                     Engine::Ref<::Rampart::Battle::Buffs::EnemyBuffApplier> enemyBuffApplier,
                     std::vector<Data::WaveConfig> waves);

    void PrepareForMode() override;
    void Start() override;
    void Stop() override;

private:
    Engine::Ref<::Rampart::Battle::Buffs::EnemyBuffApplier> _enemyBuffApplier;
    std::vector<Data::WaveConfig> _waves;
};

} // namespace Corvane::Rampart::Core::Fighting::FightModes
