#include "engine/ui/UiRaycast.h"

#include "engine/camera/Camera.h"
#include "engine/loop/Runtime.h"
#include "engine/math/Plane.h"
#include "engine/math/Vector3.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/Ray.h"
#include "engine/scenes/Scene.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Engine {
namespace {

// Scratch lists kept for the run, so that a raycast on a steady interface allocates nothing.
std::vector<SceneObject*>& RootScratch() {
    static std::vector<SceneObject*> roots;
    return roots;
}

std::vector<Graphic*>& GraphicScratch() {
    static std::vector<Graphic*> graphics;
    return graphics;
}

std::vector<UiRaycastHit>& HitScratch() {
    static std::vector<UiRaycastHit> hits;
    return hits;
}

float Cross(Vector2 a, Vector2 b, Vector2 point) {
    return (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
}

// The corners run round the rect in one direction, whatever the turn; a mirrored rect
// runs the other way, so the point is inside when it is on the same side of every edge.
bool QuadContains(const Vector3 (&corners)[4], Vector2 point) {
    bool anyNegative = false;
    bool anyPositive = false;
    for (int i = 0; i < 4; ++i) {
        Vector2 a{corners[i].x, corners[i].y};
        Vector2 b{corners[(i + 1) % 4].x, corners[(i + 1) % 4].y};
        float side = Cross(a, b, point);
        anyNegative = anyNegative || side < 0.0f;
        anyPositive = anyPositive || side > 0.0f;
    }
    return !(anyNegative && anyPositive);
}

// Where the main camera's ray through the screen point meets the element's plane, when
// it does inside the element's rect, ahead of the camera and on a layer the camera sees.
bool TryHitWorldElement(const Graphic& graphic, Vector2 point, Vector3& hit, float& distance) {
    const Camera* camera = Camera::Main();
    if (camera == nullptr || (camera->CullingMask() & (1u << graphic.GetSceneObject().Layer())) == 0) {
        return false;
    }
    const RectTransform& rect = graphic.GetRectTransform();
    const Transform& transform = rect.GetSceneObject().GetTransform();
    const Ray ray = camera->ScreenPointToRay({point.x, point.y, 0.0f});
    if (!Plane(transform.Forward(), transform.Position()).Raycast(ray, distance)) {
        return false;
    }
    hit = ray.GetPoint(distance);
    const Vector3 local = transform.InverseTransformPoint(hit);
    return rect.Rect().Contains({local.x, local.y});
}

bool IsHit(const Graphic& graphic, Vector2 point, UiRaycastHit& result) {
    if (!graphic.IsActiveAndEnabled() || !graphic.RaycastTarget()) {
        return false;
    }
    const Canvas* canvas = graphic.GetCanvas();
    if (canvas == nullptr || !canvas->IsActiveAndEnabled()) {
        return false;
    }
    const Canvas& root = canvas->RootCanvas();
    if (!CanvasGroup::BlocksRaycastsFor(graphic.GetSceneObject())) {
        return false;
    }
    // Masks clip in the canvas's own x and y: screen pixels on a screen canvas, world
    // units on a world canvas.
    Vector2 clipPoint = point;
    if (root.RenderMode() == CanvasRenderMode::WorldSpace) {
        Vector3 hit;
        if (!TryHitWorldElement(graphic, point, hit, result.Distance)) {
            return false;
        }
        result.IsWorldSpace = true;
        clipPoint = {hit.x, hit.y};
    } else {
        Vector3 corners[4];
        graphic.GetRectTransform().GetWorldCorners(corners);
        if (!QuadContains(corners, point)) {
            return false;
        }
    }
    // What a mask clips away is not there to press: a scrolled-out list item stays put.
    if (Rect clip; RectMask2D::TryGetClipFor(graphic.GetSceneObject(), clip) && !clip.Contains(clipPoint)) {
        return false;
    }
    result.SortingOrder = root.SortingOrder();
    return true;
}

void CollectScene(Scene& scene, Vector2 point, int& drawOrder, std::vector<UiRaycastHit>& hits) {
    std::vector<SceneObject*>& roots = RootScratch();
    roots.clear();
    scene.GetRootObjects(roots);
    std::vector<Graphic*>& graphics = GraphicScratch();
    for (SceneObject* root : roots) {
        root->VisitHierarchy(
            [&](SceneObject& object) {
                graphics.clear();
                object.GetComponents<Graphic>(graphics);
                for (Graphic* graphic : graphics) {
                    UiRaycastHit hit{graphic, 0, drawOrder++};
                    if (IsHit(*graphic, point, hit)) {
                        hits.push_back(hit);
                    }
                }
                return true;
            },
            false);
    }
}

} // namespace

int UiRaycast::RaycastAll(Vector2 screenPoint, std::vector<UiRaycastHit>& hits) {
    hits.clear();
    if (!Runtime::HasCurrent()) {
        return 0;
    }
    SceneManager& scenes = Runtime::Current().Scenes();
    int drawOrder = 0;
    for (int i = 0; i < scenes.SceneCount(); ++i) {
        CollectScene(scenes.GetSceneAt(i), screenPoint, drawOrder, hits);
    }
    CollectScene(scenes.PersistentScene(), screenPoint, drawOrder, hits);
    std::sort(hits.begin(), hits.end(), [](const UiRaycastHit& a, const UiRaycastHit& b) {
        // The screen's interface is drawn over the world: world hits come after it,
        // nearest first, then by sorting and draw order.
        if (a.IsWorldSpace != b.IsWorldSpace) {
            return b.IsWorldSpace;
        }
        if (a.IsWorldSpace && a.Distance != b.Distance) {
            return a.Distance < b.Distance;
        }
        if (a.SortingOrder != b.SortingOrder) {
            return a.SortingOrder > b.SortingOrder;
        }
        return a.DrawOrder > b.DrawOrder;
    });
    return static_cast<int>(hits.size());
}

bool UiRaycast::IsOverAnyElement(Vector2 screenPoint) {
    return RaycastAll(screenPoint, HitScratch()) > 0;
}

} // namespace Engine
