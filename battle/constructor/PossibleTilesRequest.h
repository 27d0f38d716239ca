#pragma once
// `PossibleTilesRequest`: what a search for the places of a block asks (ConstructorUtils.h):
// the build area, the tower, the block (for a module not made yet, the block of its
// catalogue template), whether merge targets are offered, which place to keep, how the
// block's own tiles count, and the kind, footprint, level, placement rule and joint
// pairs the search compares. The two ways to fill it take the last five from the block
// itself or from given build settings and a level.

#include "battle/constructor/ConstructorBlock.h"
#include "battle/constructor/ConstructorBlockSettings.h"
#include "battle/tower/BlockType.h"
#include "engine/math/Vector2Int.h"

namespace Rampart::Battle::Tower {
class Tower;
}

namespace Corvane::Rampart::Core::Constructor {

class ConstructorGrid;

struct PossibleTilesRequest {
    ConstructorGrid* Grid = nullptr;
    ::Rampart::Battle::Tower::Tower* Tower = nullptr;
    const ConstructorBlock* PlugBlock = nullptr;
    bool AllowMerge = false;
    // 0: every place found; n ≥ 1: only the n-th place found (merge targets all the same).
    int UseSpecificResult = 0;
    // True: only empty tiles count; false: the block's own tiles count as free too.
    bool ConsiderSelfBlock = false;
    ::Rampart::Battle::Tower::BlockType Type = ::Rampart::Battle::Tower::BlockType::Gun;
    Engine::Vector2Int Size{1, 1};
    // A base level: merging compares levels without buffs.
    int Level = 1;
    ::Rampart::Battle::Constructor::PlacementMethod PlacementMethod =
        ::Rampart::Battle::Constructor::PlacementMethod::Default;
    int NeedConnectedJoints = 1;

    // Kind, footprint, base level, rule and joint count of `plugBlock`.
    static PossibleTilesRequest ForBlock(ConstructorGrid& grid, ::Rampart::Battle::Tower::Tower& tower,
                                         const ConstructorBlock& plugBlock, bool allowMerge,
                                         int useSpecificResult, bool considerSelfBlock) {
        return ForSettings(grid, tower, plugBlock, allowMerge, useSpecificResult, considerSelfBlock,
                           plugBlock.ConstructorSettings(), plugBlock.LevelBase());
    }
    // The same from `settings` and `level`, for a module not made yet.
    static PossibleTilesRequest
    ForSettings(ConstructorGrid& grid, ::Rampart::Battle::Tower::Tower& tower,
                const ConstructorBlock& plugBlock, bool allowMerge, int useSpecificResult,
                bool considerSelfBlock,
                const ::Rampart::Battle::Constructor::ConstructorBlockSettings& settings, int level) {
        PossibleTilesRequest request;
        request.Grid = &grid;
        request.Tower = &tower;
        request.PlugBlock = &plugBlock;
        request.AllowMerge = allowMerge;
        request.UseSpecificResult = useSpecificResult;
        request.ConsiderSelfBlock = considerSelfBlock;
        request.Type = settings.Type;
        request.Size = settings.Size;
        request.Level = level;
        request.PlacementMethod = settings.PlacementMethod;
        request.NeedConnectedJoints = settings.NeedConnectionsCount;
        return request;
    }
};

} // namespace Corvane::Rampart::Core::Constructor
