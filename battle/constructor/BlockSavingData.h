#pragma once
// `BlockSavingData`: one module of a saved tower: its kind (stored as the kind's
// number), its base level without bonuses, and the column and row of its root tile.
// A list of them holds a tower in its module order. Part of "ConstructorData"; the
// field names are saved data and never change.

#include "battle/tower/BlockType.h"
#include "engine/json/Field.h"
#include "engine/json/MathFields.h"
#include "engine/math/Vector2Int.h"

#include <tuple>

namespace Corvane::Rampart::Core::Constructor {

struct BlockSavingData {
    ::Rampart::Battle::Tower::BlockType BlockType = ::Rampart::Battle::Tower::BlockType::Gun;
    int Level = 1;
    Engine::Vector2Int PosInGrid{0, 0};

    bool operator==(const BlockSavingData&) const = default;

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("BlockType", &BlockSavingData::BlockType),
                               Engine::Field("Level", &BlockSavingData::Level),
                               Engine::Field("PosInGrid", &BlockSavingData::PosInGrid));
    }
};

} // namespace Corvane::Rampart::Core::Constructor
