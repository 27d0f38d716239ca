/*
 * Keeps the list of buffs in force and reports each arrival, instant use and departure through the
 * Raise calls. Equality is decided by Buff::Equals, so at most one of several equal buffs is held.
 * The list is changed before a handler runs, and the configuration is kept alive by a local
 * pointer, so handlers may add or remove buffs themselves.
 */
#include "battle/buffs/BuffManagerBase.h"

#include "battle/buffs/BuffConfig.h"
#include "engine/log/Contract.h"

#include <algorithm>
#include <memory>

namespace Rampart::Battle::Buffs {

bool BuffManagerBase::Contains(const Buff& buff) const {
    return std::any_of(_activeBuffs.begin(), _activeBuffs.end(),
                       [&buff](const Buff& active) { return active.Equals(&buff); });
}

void BuffManagerBase::AddBuff(const Buff& buff) {
    const BuffConfig* config = buff.Config();
    if (config == nullptr) {
        Engine::ContractFailed("AddBuff refused: the buff has no configuration; make it from a BuffConfig");
        return;
    }
    // An equal buff already held wins: the newcomer is dropped without an event, even an instant
    // one, and the time passed of the held buff is not reset.
    if (Contains(buff)) {
        return;
    }
    // The configuration is held here for the handlers, whatever they do to the list.
    const std::shared_ptr<const BuffConfig> held = buff.SharedConfig();
    if (config->IsInstant) {
        RaiseUsingBuff(*held);
        return;
    }
    _activeBuffs.push_back(buff);
    RaiseBuffAdded(*held);
}

void BuffManagerBase::RemoveBuff(const Buff& buff) {
    if (buff.Config() == nullptr) {
        Engine::ContractFailed("RemoveBuff refused: the buff has no configuration; make it from a BuffConfig");
        return;
    }
    // Taken before the erase, because `buff` may be a reference into this very list.
    const std::shared_ptr<const BuffConfig> held = buff.SharedConfig();
    const auto found = std::find_if(_activeBuffs.begin(), _activeBuffs.end(),
                                    [&buff](const Buff& active) { return active.Equals(&buff); });
    if (found != _activeBuffs.end()) {
        _activeBuffs.erase(found);
    }
    // Carries the configuration of the buff passed in, and is raised even when no equal buff was
    // held.
    RaiseBuffRemoved(*held);
}

// Appends without clearing `out`. The pointers are borrowed: they own nothing and last only as
// long as something holds the configuration.
void BuffManagerBase::GetBuffs(std::vector<const BuffConfig*>& out) const {
    for (const Buff& buff : _activeBuffs) {
        out.push_back(buff.Config());
    }
}

void BuffManagerBase::ExpireBuffs(float delta) {
    // Runs from the back so that an erase does not shift the entries still to be visited. With 3
    // buffs, i is 2, 1, 0; with none, the test fails at once.
    for (std::size_t i = _activeBuffs.size(); i-- > 0;) {
        // A handler of an earlier removal may have shortened the list.
        if (i >= _activeBuffs.size()) {
            continue;
        }
        Buff& buff = _activeBuffs[i];
        buff.Tick(delta);
        if (buff.IsActive()) {
            continue;
        }
        // This very buff leaves, not the first one equal to it.
        const std::shared_ptr<const BuffConfig> held = buff.SharedConfig();
        // From here `buff` no longer refers to the expired entry; only `held` may be used.
        _activeBuffs.erase(_activeBuffs.begin() + static_cast<std::ptrdiff_t>(i));
        RaiseBuffRemoved(*held);
    }
}

} // namespace Rampart::Battle::Buffs
