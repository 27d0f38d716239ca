#pragma once
// `BossConfig`: an enemy tower (boss, mini-boss, assault or money tower). It has no
// health of its own, its modules have; it pauses at the points of its path and its aim
// point shoots within a radius.

#include "combat/actors/ActorConfig.h"

namespace Rampart::Combat::Actors {

class BossConfig : public ActorConfig {
public:
    // Seconds of pause at each path point.
    float DelayForPatrolling = 0.0f;
    // The distance within which an assault tower's aim point shoots.
    float AttackRadius = 0.0f;

    std::unique_ptr<ActorConfig> GetCopy() const override { return std::make_unique<BossConfig>(*this); }

    static constexpr auto Fields() {
        return std::tuple_cat(ActorConfig::Fields(),
                              std::make_tuple(Engine::Field("DelayForPatrolling", &BossConfig::DelayForPatrolling),
                                              Engine::Field("AttackRadius", &BossConfig::AttackRadius)));
    }
};

} // namespace Rampart::Combat::Actors
