/*
 * Works out what one upgrade costs and gives at its current level. The slot supplies the texts and
 * the starting price, while the buff's first preset supplies the growth figures; `Track` fetches
 * that preset, and the price, the bonus and the new buff are all empty when it has none of the
 * right type. `NewBuff` builds on `GetBuffValue`, so the buff applied agrees with the value
 * reported.
 */
#include "battle/upgrades/UpgradeItem.h"

#include "app/config/UpgradeSlot.h"
#include "battle/buffs/BuffConfig.h"
#include "meta/upgrades/UpgradeParameterInfo.h"

#include <cmath>
#include <limits>
#include <utility>

namespace Rampart::Battle::Upgrades {
namespace {

// A float truncated toward zero into the int range (NaN as 0).
int TruncatedToInt(float value) {
    if (std::isnan(value)) {
        return 0;
    }
    // Casting a float outside the int range is undefined, hence the clamps. The largest int has no
    // exact float, so the upper test uses 2^31 with >=, while −2^31 is exact and may pass.
    if (value >= 0x1p31f) {
        return std::numeric_limits<int>::max();
    }
    if (value < -0x1p31f) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(value);
}

} // namespace

UpgradeItem::UpgradeItem(const App::Config::UpgradeSlot& slot, std::shared_ptr<const Buffs::BuffConfig> buff,
                         int level)
    : _slot(slot), _buff(std::move(buff)), _level(level) {}

const Meta::Upgrades::FloatUpgradeWithLevelParameterInfo* UpgradeItem::Track() const {
    if (_buff == nullptr || _buff->BuffPresets.empty()) {
        return nullptr;
    }
    // Only the first preset counts; one of another type gives null, like an empty list.
    return dynamic_cast<const Meta::Upgrades::FloatUpgradeWithLevelParameterInfo*>(
        _buff->BuffPresets.front().get());
}

const std::string& UpgradeItem::Icon() const {
    return _slot.Icon;
}

const std::string& UpgradeItem::Title() const {
    return _slot.Title;
}

std::optional<Meta::Upgrades::UpgradeMode> UpgradeItem::GetUpgradeMode() const {
    const Meta::Upgrades::FloatUpgradeWithLevelParameterInfo* track = Track();
    if (track == nullptr) {
        return std::nullopt;
    }
    return track->Mode;
}

bool UpgradeItem::UpgradeLevelAvailable() const {
    const Meta::Upgrades::FloatUpgradeWithLevelParameterInfo* track = Track();
    return track != nullptr && _level < track->MaxLevel;
}

std::optional<int> UpgradeItem::GetPrice() const {
    const Meta::Upgrades::FloatUpgradeWithLevelParameterInfo* track = Track();
    if (track == nullptr) {
        return std::nullopt;
    }
    if (_level == 0) {
        return _slot.StartPrice;
    }
    const float level = static_cast<float>(_level);
    // The step k grows by 1 each time level + 1 passes a multiple of `MparamPrice`. With a start
    // of 100, `NparamPrice` 5 and `MparamPrice` 5, level 3 costs 100 + 5 × 3 = 115 and level 4
    // costs 100 + 15 × 4 = 160.
    const float k = track->MparamPrice > 0.0f ? std::trunc((level + 1.0f) / track->MparamPrice) : 0.0f;
    return TruncatedToInt(static_cast<float>(_slot.StartPrice) + (track->NparamPrice + 10.0f * k) * level);
}

std::optional<float> UpgradeItem::GetBuffValue() const {
    const Meta::Upgrades::FloatUpgradeWithLevelParameterInfo* track = Track();
    if (track == nullptr) {
        return std::nullopt;
    }
    const float level = static_cast<float>(_level);
    switch (track->Mode) {
    case Meta::Upgrades::UpgradeMode::AddBase:
    case Meta::Upgrades::UpgradeMode::AddTotal:
        return track->Value + track->UpdateValue * level;
    case Meta::Upgrades::UpgradeMode::Multiplier:
        // Growth is linear, not compounded: 1.1 at level 3 gives 0.3, which `NewBuff` turns into
        // the factor 1.3.
        return (track->UpdateValue - 1.0f) * level;
    }
    return 0.0f;
}

std::shared_ptr<Buffs::BuffConfig> UpgradeItem::NewBuff() const {
    const Meta::Upgrades::FloatUpgradeWithLevelParameterInfo* track = Track();
    const std::optional<float> bonus = GetBuffValue();
    // A track implies that `_buff` is set, so its fields can be read below.
    if (track == nullptr || !bonus) {
        return nullptr;
    }
    auto config = std::make_shared<Buffs::BuffConfig>();
    config->Name = _buff->Name;
    config->BuffType = _buff->BuffType;
    config->Duration = _buff->Duration;
    config->IsInstant = _buff->IsInstant;
    config->IsTemporary = _buff->IsTemporary;
    config->Icon = _slot.Icon;
    // A multiplier is a factor round 1; an addition is the bonus itself, or the tower
    // would gain 1 more than the label promises, also at level 0.
    const float value = track->Mode == Meta::Upgrades::UpgradeMode::Multiplier ? *bonus + 1.0f : *bonus;
    config->BuffPresets.push_back(
        std::make_shared<Meta::Upgrades::FloatUpgradeParameterInfo>(track->Type, track->Mode, value));
    return config;
}

} // namespace Rampart::Battle::Upgrades
