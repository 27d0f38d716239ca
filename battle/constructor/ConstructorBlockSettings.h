#pragma once
// `ConstructorBlock::Settings` (declared here so that the catalogue can hold it without
// the block component): the build settings of one module kind, shared by every module
// of that kind: its footprint, kind, top level, how it must join the tower and where it
// may stand.

#include "battle/tower/BlockType.h"
#include "engine/json/Field.h"
#include "engine/math/Vector2Int.h"

#include <cstdint>
#include <tuple>

namespace Rampart::Battle::Constructor {

// Where a module may stand: joined to the tower through its connectors, in any row
// above the ground row, or in the ground row only.
enum class PlacementMethod : std::int32_t {
    Default = 0,
    InAir = 1,
    FirstRow = 2,
};

struct ConstructorBlockSettings {
    // Footprint in tiles: columns, rows.
    Engine::Vector2Int Size{1, 1};
    Tower::BlockType Type = Tower::BlockType::Gun;
    // Overwritten with the catalogue's level count when a module of the kind starts.
    int MaxLevel = 0;
    bool IsRequireConnection = true;
    // Joint pairs needed on one side for the module to hold.
    int NeedConnectionsCount = 1;
    bool IsCoreBlock = false;
    Constructor::PlacementMethod PlacementMethod = Constructor::PlacementMethod::Default;

    static constexpr auto Fields() {
        return std::make_tuple(
            Engine::Field("Size", &ConstructorBlockSettings::Size),
            Engine::Field("Type", &ConstructorBlockSettings::Type),
            Engine::Field("MaxLevel", &ConstructorBlockSettings::MaxLevel),
            Engine::Field("IsRequireConnection", &ConstructorBlockSettings::IsRequireConnection),
            Engine::Field("NeedConnectionsCount", &ConstructorBlockSettings::NeedConnectionsCount),
            Engine::Field("IsCoreBlock", &ConstructorBlockSettings::IsCoreBlock),
            Engine::Field("PlacementMethod", &ConstructorBlockSettings::PlacementMethod));
    }
};

} // namespace Rampart::Battle::Constructor
