#pragma once
// `IVariableTracker`: the tracked statistics of the meta game, as the hittables see
// them: a statistic is bound by key before it is counted. The meta game implements it
// and hands it to `Damageable::UseVariableTracker`; while none is given, statistics
// are not tracked, as when tracking is switched off.

#include <string_view>

namespace Rampart::Combat::Damage {

class IVariableTracker {
public:
    virtual ~IVariableTracker() = default;

    // Makes sure the statistic of `key` exists and is bound.
    virtual void BindKey(std::string_view key) = 0;
    // Adds `count` to the statistic of `key`.
    virtual void AddValue(std::string_view key, int count) = 0;

protected:
    IVariableTracker() = default;
    IVariableTracker(const IVariableTracker&) = default;
    IVariableTracker& operator=(const IVariableTracker&) = default;
};

} // namespace Rampart::Combat::Damage
