/*
 * Times a held buff and decides whether two buffs count as the same one, both from a shared
 * configuration that is never written here.
 */
#include "battle/buffs/Buff.h"

#include "battle/buffs/BuffConfig.h"
#include "meta/upgrades/UpgradeParameterInfo.h"

#include <utility>

namespace Rampart::Battle::Buffs {
namespace {

// Null when there are no steps, or when the first is null or of another kind; Equals then has no
// stat change to compare and answers false.
const Meta::Upgrades::FloatUpgradeParameterInfo* FirstStatStep(const BuffConfig& config) {
    if (config.BuffPresets.empty()) {
        return nullptr;
    }
    return dynamic_cast<const Meta::Upgrades::FloatUpgradeParameterInfo*>(config.BuffPresets.front().get());
}

} // namespace

Buff::Buff(std::shared_ptr<const BuffConfig> config) : _buffConfig(std::move(config)) {}

bool Buff::IsActive() const {
    // The end is exclusive: a temporary buff with a Duration of 5 is active at 4.9 seconds and
    // expired at 5.
    return _buffConfig != nullptr && (!_buffConfig->IsTemporary || _timePassed < _buffConfig->Duration);
}

void Buff::Tick(float delta) {
    if (_buffConfig != nullptr && _buffConfig->Duration >= 0.0f) {
        _timePassed += delta;
    }
}

bool Buff::Equals(const Buff* other) const {
    if (other == nullptr || _buffConfig == nullptr || other->_buffConfig == nullptr) {
        return false;
    }
    if (_buffConfig->Name == other->_buffConfig->Name) {
        return true;
    }
    const Meta::Upgrades::FloatUpgradeParameterInfo* mine = FirstStatStep(*_buffConfig);
    const Meta::Upgrades::FloatUpgradeParameterInfo* theirs = FirstStatStep(*other->_buffConfig);
    return mine != nullptr && theirs != nullptr && mine->Mode == theirs->Mode && mine->Type == theirs->Type;
}

} // namespace Rampart::Battle::Buffs
