#pragma once
// `UiRaycast`: every interface element under a screen point, topmost first — what the
// pointer would land on and what it would land on next if that one let it through.
//
// An element counts when its graphic is active and enabled, is a raycast target, lies
// in an enabled screen-space canvas, no canvas group above it stops hits
// (CanvasGroup::BlocksRaycastsFor) and its rect, turned and scaled through the
// hierarchy, contains the point (edges included). Order: the root canvas with the
// higher sorting order first; within the same order, the element drawn later first
// (scenes in load order, the persistent scene last, each depth first), as the renderer
// draws them. World-space canvases are not hit yet: they need the camera's projection.
//
// The hits point at live graphics and are valid until the tree next changes (at most
// until the end of the current frame). Walking reuses its buffers: after the first
// calls, a raycast allocates nothing. Main thread only.

#include "engine/math/Vector2.h"

#include <vector>

namespace Engine {

class Graphic;

struct UiRaycastHit {
    Graphic* Target = nullptr;
    // The sorting order of the element's root canvas.
    int SortingOrder = 0;
    // Position in draw order over all loaded scenes; higher is drawn later.
    int DrawOrder = 0;
};

class UiRaycast {
public:
    // Clears `hits`, fills it topmost first and returns how many there are. Screen
    // pixels, y up from the picture's lower-left corner.
    static int RaycastAll(Vector2 screenPoint, std::vector<UiRaycastHit>& hits);

    // Whether any element is under the point.
    static bool IsOverAnyElement(Vector2 screenPoint);
};

} // namespace Engine
