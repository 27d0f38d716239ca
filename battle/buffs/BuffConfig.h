#pragma once
// `BuffConfig`: one buff as an asset: its kind and how long it lasts. The buffs of the
// content are assets under resources/Buffs/, named by path where other assets hold
// them (a buff module's preset, the battle-field configuration); the time-to-kill
// balance and the permanent upgrades make theirs in code. Shared and never changed at
// run time. The steps a buff applies to the upgradeable parameters of what it boosts
// join it with the upgrade steps; the content already lists them under "BuffPresets".

#include "battle/buffs/BuffType.h"
#include "engine/json/Field.h"

#include <string>
#include <tuple>

namespace Rampart::Battle::Buffs {

struct BuffConfig {
    Buffs::BuffType BuffType = Buffs::BuffType::LvlUp;
    // Used once when it arrives and never kept.
    bool IsInstant = false;
    // Expires after Duration.
    bool IsTemporary = false;
    // No effect is shown when it is added.
    bool HideEffect = false;
    // The sprite of the buff's icon.
    std::string Icon;
    // Seconds.
    float Duration = 0.0f;

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("BuffType", &BuffConfig::BuffType),
                               Engine::Field("IsInstant", &BuffConfig::IsInstant),
                               Engine::Field("IsTemporary", &BuffConfig::IsTemporary),
                               Engine::Field("HideEffect", &BuffConfig::HideEffect),
                               Engine::Field("Icon", &BuffConfig::Icon),
                               Engine::Field("Duration", &BuffConfig::Duration));
    }
};

} // namespace Rampart::Battle::Buffs
