#pragma once
// `BuffManagerBase`: the active buffs of one side and the rules both managers share
// (TowerBuffManager.h, EnemyBuffManager.h):
// - AddBuff: nothing while an equal buff is active (Buff::Equals); an instant buff is
//   announced with UsingBuff and never kept; any other is appended and announced with
//   BuffAdded.
// - RemoveBuff: removes the first active buff equal to the given one, if any, and
//   raises BuffRemoved with the given buff's configuration in every case, so the
//   effects go off (and immortality ends) even for a buff that was not there.
// A buff without a configuration is a broken contract, refused with nothing changed.
// Handlers of the events may add and remove buffs; the list is never walked while they
// run.

#include "battle/buffs/Buff.h"
#include "battle/buffs/IBuffManager.h"

#include <cstddef>
#include <vector>

namespace Rampart::Battle::Buffs {

class BuffManagerBase : public IBuffManager {
public:
    void AddBuff(const Buff& buff);
    void RemoveBuff(const Buff& buff);
    void GetBuffs(std::vector<const BuffConfig*>& out) const override;

    // In the order added.
    const std::vector<Buff>& ActiveBuffs() const { return _activeBuffs; }
    bool Contains(const Buff& buff) const;

protected:
    BuffManagerBase() = default;

    // For expiry: ticks the buffs by `delta` seconds and removes each temporary buff
    // whose time is up, from the last to the first, each with BuffRemoved.
    void ExpireBuffs(float delta);

private:
    std::vector<Buff> _activeBuffs;
};

} // namespace Rampart::Battle::Buffs
