#pragma once
// `BuffConfig`: one buff as an asset: its kind, how long it lasts, and the steps it
// applies to the upgradeable parameters of whatever it boosts (only float steps change
// stats). The buffs of the content are assets under resources/Buffs/, named by path
// where other assets hold them (a buff module's preset, the battle-field
// configuration); the time-to-kill balance and the permanent upgrades make theirs in
// code. Shared and never changed at run time.

#include "battle/buffs/BuffType.h"
#include "engine/json/Field.h"
#include "meta/upgrades/IUpgradeInfo.h"

#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace Rampart::Battle::Buffs {

struct BuffConfig {
    // The buff's name, which makes two buffs the same buff (Buff.h): an asset's is its
    // file's name. Made in code, a configuration is nameless unless given one, and all
    // nameless ones are the same buff.
    std::string Name;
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
    // The buff's steps, in the order they apply.
    std::vector<std::shared_ptr<Meta::Upgrades::IUpgradeInfo>> BuffPresets;

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("Name", &BuffConfig::Name),
                               Engine::Field("BuffType", &BuffConfig::BuffType),
                               Engine::Field("IsInstant", &BuffConfig::IsInstant),
                               Engine::Field("IsTemporary", &BuffConfig::IsTemporary),
                               Engine::Field("HideEffect", &BuffConfig::HideEffect),
                               Engine::Field("Icon", &BuffConfig::Icon),
                               Engine::Field("Duration", &BuffConfig::Duration),
                               Engine::Field("BuffPresets", &BuffConfig::BuffPresets));
    }
};

} // namespace Rampart::Battle::Buffs
