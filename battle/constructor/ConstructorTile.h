#pragma once
// `ConstructorTile`: one cell of the build area. Beside what stands on it, it has a
// status (open, hidden, purchasable) shown by its `TileStatusHandler`, a placement
// highlight shown by its `TileHighlighter`, and an arrow (`TileSideView`) that points
// to the side of the open zone on which it lies. The three view components sit on the
// tile's own object and are found there when first needed; a tile made without one of
// them is a broken template: the operations that need it are refused.
//
// `_tileView` is the tile's own look, hidden while the core stands on the tile (the
// core's base covers it). Only `SetContent` switches it; `Free` leaves it as it is.

#include "battle/constructor/ConstructorBlock.h"
#include "battle/constructor/GridSide.h"
#include "battle/constructor/PlacementMode.h"
#include "battle/constructor/Tile.h"
#include "battle/constructor/TileStatus.h"
#include "engine/objects/Ref.h"

#include <string>

namespace Engine {
class SceneObject;
}

namespace Corvane::Rampart::Core::Constructor {

class TileHighlighter;
class TileSideView;
class TileStatusHandler;

class ConstructorTile final : public Tile<ConstructorTile, ConstructorBlock> {
public:
    // Set in the editor.
    Engine::Ref<Engine::SceneObject> _tileView;

    void Awake() override;

    // None for a tile without a status handler.
    TileStatus Status() const;
    // A new status is stored and shown; the same one again does nothing.
    void SetStatus(TileStatus status);
    // True hides the visual and the purchase marker at once; false shows them again as
    // the status says.
    void SetHideVisual(bool hide);
    // None for a tile without a highlighter.
    PlacementMode CurrentHighlight() const;
    void SetCurrentHighlight(PlacementMode mode);
    // The side of the open zone on which the tile lies (Left until told).
    GridSide Side() const { return _side; }
    // Stores the side and turns the arrow; a diagonal side throws as TileSideView does,
    // with the side left as it was.
    void SetGridSide(GridSide side);
    // Stores the block and shows the tile's look, hidden instead under the core.
    void SetContent(ConstructorBlock& content) override;

    std::string TypeName() const override { return "ConstructorTile"; }

private:
    TileStatusHandler* StatusHandler() const;
    TileHighlighter* Highlighter() const;
    TileSideView* SideView() const;

    mutable Engine::Ref<TileStatusHandler> _tileStatusHandler;
    mutable Engine::Ref<TileHighlighter> _tileHighlighter;
    mutable Engine::Ref<TileSideView> _tileSideView;
    GridSide _side = GridSide::Left;
};

} // namespace Corvane::Rampart::Core::Constructor
