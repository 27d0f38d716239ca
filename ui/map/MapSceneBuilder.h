#pragma once
// The progression map's scene, built in code: its entry object (MapEnterPoint), the
// view (a virtual camera over the whole map, which the game's main camera takes while
// the map is open), the sea, and the districts of the map's content (MapLayout) as 3D
// scenery of primitive meshes: each district a raised island of grass with its
// buildings, under grey fog while closed, ringed in gold while it can be bought; each
// building a bare foundation while hidden, a ruin while it can be bought, a house with
// a blue roof (a tower for gems) once bought; wooden bridges between linked districts.
// Over them, on the map's screen-space canvas, every district's and building's labels
// and buttons, held over their place in the world (WorldAnchor), and at the bottom the
// income panel with its claim and the way back to the level.
//
// This folder owns the map scene's builder, its looks and the offline-earnings popup.
// It uses the map's scene components (meta/map/scene), the model's content
// (meta/map), the game's canvas scaler (core/screen), the widgets' and result popups'
// looks (ui/widgets, ui/results), the popup framework (ui/popups) and the back button
// (ui/hud).

namespace Engine {
class Scene;
}
namespace Corvane::Rampart::Core::ProgressionMap {
struct MapLayout;
}

namespace Rampart::UI::Map {

// The shipped map (MapLayout::Load, which throws on a broken map).
void BuildMapScene(Engine::Scene& scene);
// The map scene's objects for `layout`, in the scene being built (else the active one).
void BuildMap(const Corvane::Rampart::Core::ProgressionMap::MapLayout& layout);

} // namespace Rampart::UI::Map
