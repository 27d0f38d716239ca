#pragma once
// `BuffBlockPreset`: one level of a buff module: the buffs it gives the whole tower
// while it stands. The buffs are assets named by path (resources/Buffs/), shared with
// every copy of the preset; they are never changed at run time.

#include "battle/buffs/BuffConfig.h"
#include "battle/tower/BlockPreset.h"
#include "core/config/AssetReference.h"

#include <tuple>
#include <vector>

namespace Rampart::Battle::Tower {

class BuffBlockPreset final : public BlockPresetKind<BuffBlockPreset> {
public:
    std::vector<Core::Config::AssetReference<Battle::Buffs::BuffConfig>> Buffs;

    static constexpr auto Fields() {
        return std::tuple_cat(BlockPreset::Fields(),
                              std::make_tuple(Engine::Field("Buffs", &BuffBlockPreset::Buffs)));
    }
};

} // namespace Rampart::Battle::Tower
