#pragma once
// The build tile's template, built in code as the editor would, "ConstructorTile": one
// tile of 1 × 1 in its local x–z plane (its face toward local +y), under a root that
// carries the `ConstructorTile`, its three view components and a box collider the
// pointer casts hit. Under the root's "View" (the tile's own look, hidden under the
// core):
//  - "Slab": the slate plate of an open tile;
//  - "Purchasable": the marker of a tile offered for purchase, a see-through gold plate
//    with a plus, and the side arrow pointing away from the open zone;
//  - "HighlightPlace" (green), "HighlightBlocked" (red), "HighlightMerge" (cyan): the
//    placement highlights, one per mode, all hidden at first.
// Sizes read at the game's portrait picture of 540 × 960 with a tile of about 60 pixels.

#include <string_view>

namespace Corvane::Rampart::Core::Constructor {

inline constexpr std::string_view ConstructorTileTemplateName = "ConstructorTile";

// Registers the template with the running engine (RegisterConstructorAssets does it
// with the stage's other assets); a second call does nothing.
void RegisterConstructorTileTemplate();

} // namespace Corvane::Rampart::Core::Constructor
