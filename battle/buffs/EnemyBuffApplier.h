#pragma once
// `EnemyBuffApplier`: the time-to-kill balance. Before a kill-everyone fight the
// enemies' health is weighed against the player's tower: the total health of every
// enemy of the level's waves, divided by the tower's damage per second, is the time
// the tower would need to kill them all. Below `MinTtk` seconds the enemies get more
// health, above `MaxTtk` less (never below `MinHpMultiplier`), in between none; the
// result is one health-multiplier buff on the enemy buff manager, which the spawners
// apply to every enemy they make. The money-tower mode does not balance.
//
// `ApplyBuffs`, with H the waves' health and D the tower's damage per second (that of
// the modules the fight keeps, Tower::DPS):
//   T = the integer nearest H / D (float division, ties to even; held to the int range);
//   m = 1 + HpMultIncreasingStep × (MinTtk − T) when T < MinTtk,
//       max(MinHpMultiplier, 1 − HpMultDecreaseStep × (T − MaxTtk)) when T > MaxTtk,
//       1 otherwise;
// then "WAVE HP: {0} TOWER DPS: {1} TTK: {2} Multiplier {3}" on the log and the buff,
// also when m is 1. A tower without damage per second (every DPSForTTK weight 0 in the
// data) gives no time to weigh: T is 0, m is 1, and the log says so.
//
// The buff's configuration is made here and nameless, so the enemy buff manager takes
// the first one of a level and refuses later ones (Buff.h).

#include "app/config/TtkSettings.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <span>
#include <string>

namespace Rampart::Battle::Tower {
class Tower;
}
namespace Rampart::Combat::Actors {
class ActorsConfig;
}
namespace Corvane::Rampart::Core::Data {
struct WaveConfig;
}

namespace Rampart::Battle::Buffs {

class EnemyBuffManager;

class EnemyBuffApplier final : public Engine::Behaviour {
public:
    using TtkSettings = App::Config::TtkSettings;
    using Waves = std::span<const Corvane::Rampart::Core::Data::WaveConfig>;

    // Keeps both; the fight manager calls it when it is initialised.
    void Init(const TtkSettings& settings, EnemyBuffManager& enemyBuffManager);

    // The health buff for `tower`'s DPS against `waves`, whose actors `actors` names.
    // Before Init, a broken contract: nothing.
    void ApplyBuffs(const Tower::Tower& tower, Waves waves, const Combat::Actors::ActorsConfig& actors);
    // The multiplier for a time to kill of `ttk` seconds.
    float Multiplier(int ttk) const;
    // Over the waves' groups: Count × the current HP of the group's actor. A group
    // naming no actor of `actors` counts nothing and is logged as the data error it is.
    static float GetTotalWaveHPStack(Waves waves, const Combat::Actors::ActorsConfig& actors);
    // T of the rule above; 0 for a `dps` of 0 or less.
    static int TimeToKill(float waveHp, int dps);
    // A nameless configuration with one Hp Multiplier step of `multiplier`, added to the
    // enemy buff manager as a Buff.
    void CreateHpBuff(float multiplier);

    // The last time to kill, in seconds; 0 before the first.
    int TTK() const { return _ttk; }

    std::string TypeName() const override { return "EnemyBuffApplier"; }

private:
    TtkSettings _settings;
    Engine::Ref<EnemyBuffManager> _enemyBuffManager;
    int _ttk = 0;
};

} // namespace Rampart::Battle::Buffs
