#pragma once
// `GridHighlightingController`: paints the tiles of the build area that a placement
// search found possible, and the footprint under a dragged block. It remembers what it
// painted last, so that it can take the painting off again and give a footprint's
// tiles their possible-tile look back when the dragged block moves on.

#include "battle/constructor/PlacementMode.h"
#include "battle/constructor/PossibleTileResult.h"
#include "battle/constructor/TilesByMode.h"
#include "engine/math/Vector2Int.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <string>

namespace Corvane::Rampart::Core::Constructor {

class ConstructorBlock;
class ConstructorGrid;
class ConstructorTile;

class GridHighlightingController final : public Engine::Behaviour {
public:
    void Init(ConstructorGrid& grid);

    // For each (mode, root tile) of the result in map order, every existing tile of the
    // block-sized rectangle from that root, appended under the mode (repeats kept).
    // Empty before Init (a broken contract).
    TilesByMode GetTilesToHighlight(const PossibleTileResult& possibleTiles, Engine::Vector2Int size) const;
    // Takes off the last painting, then paints every tile of GetTilesToHighlight with
    // its mode (a block standing on it shows that mode too) and remembers them.
    void HighlightPossibleTiles(const PossibleTileResult& possibleTiles, Engine::Vector2Int size);
    // Every remembered tile and the block on it back to None; then forgets them.
    void OffHighlightForPossibleTiles();
    // Paints the block-sized footprint from `tile` (none: nothing) with `type`: None
    // gives each tile its remembered mode back (the first list holding it), leaves a
    // tile under another block that stands where it may not as it is (such blocks keep
    // their tiles Blocked), and clears the rest; PossiblePlace and Blocked paint every
    // tile; PossibleMerge changes nothing.
    void HighlightSelectedTile(ConstructorTile* tile, const ConstructorBlock& block, PlacementMode type);

    const TilesByMode& TilesToHighlight() const { return _tilesToHighlight; }

    std::string TypeName() const override { return "GridHighlightingController"; }

private:
    ConstructorGrid* Grid() const;

    Engine::Ref<ConstructorGrid> _grid;
    TilesByMode _tilesToHighlight;
};

} // namespace Corvane::Rampart::Core::Constructor
