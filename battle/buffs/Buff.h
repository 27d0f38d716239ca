#pragma once
// `Buff`: one buff held by a buff manager: its configuration and the seconds it has been
// held. A temporary buff expires once it has been held for its Duration.
//
// Two buffs are the same buff (`Equals`) when their configurations have the same name,
// or, failing that, when both first steps change stats (FloatUpgradeParameterInfo) of
// the same parameter type in the same mode: a holder keeps one of them, so a crate's
// damage buff does not stack on a permanent damage upgrade of the same kind.

#include <memory>

namespace Rampart::Battle::Buffs {

struct BuffConfig;

class Buff {
public:
    // A buff without a configuration is refused by every holder.
    explicit Buff(std::shared_ptr<const BuffConfig> config);

    // Null for none.
    const BuffConfig* Config() const { return _buffConfig.get(); }
    const std::shared_ptr<const BuffConfig>& SharedConfig() const { return _buffConfig; }
    // Seconds.
    float TimePassed() const { return _timePassed; }

    // Not temporary, or held for less than its Duration.
    bool IsActive() const;
    // Adds `delta` seconds to the time held, unless the Duration is negative.
    void Tick(float delta);

    // False for none, and for buffs without configurations.
    bool Equals(const Buff* other) const;

private:
    std::shared_ptr<const BuffConfig> _buffConfig;
    float _timePassed = 0.0f;
};

} // namespace Rampart::Battle::Buffs
