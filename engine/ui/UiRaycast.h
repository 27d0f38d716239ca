#pragma once
// `UiRaycast`: every interface element under a screen point, topmost first — what the
// pointer would land on and what it would land on next if that one let it through.
//
// An element counts when its graphic is active and enabled, is a raycast target, lies
// in an enabled canvas, no canvas group above it stops hits
// (CanvasGroup::BlocksRaycastsFor), no rect mask above it clips the point away, and its
// rect, turned and scaled through the hierarchy, contains the point (edges included).
// On a world-space canvas, the point is where the main camera's ray through it meets
// the element's plane, when the camera sees the element's layer.
// Order: screen-space elements first — the root canvas with the higher sorting order
// first; within the same order, the element drawn later first (scenes in load order,
// the persistent scene last, each depth first), as the renderer draws them — then
// world-space elements, nearest first.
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
    // On a world-space canvas, and then how far along the camera's ray.
    bool IsWorldSpace = false;
    float Distance = 0.0f;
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
