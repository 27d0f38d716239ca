/*
 * Turns a list of points into one tweened flight of the view's own object. Init sets the position,
 * the tween and the tap handler, and both the end of the flight and an empty path lead to
 * DestroySelf.
 */
#include "app/flybag/FlyBagView.h"

#include "engine/log/Contract.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/tweens/Ease.h"
#include "engine/tweens/Tweens.h"

#include <span>
#include <utility>

namespace Rampart::App::Flybag {

void FlyBagView::Init(const std::vector<Engine::Vector3>& path, float duration,
                      std::function<void()> clickToBag) {
    if (path.empty()) {
        Engine::ContractFailed("FlyBagView::Init on '{0}' got no path", GetSceneObject().Name());
        DestroySelf();
        return;
    }
    Engine::Transform& transform = GetSceneObject().GetTransform();
    transform.SetPosition(path.front());
    // The flight starts where the bag now is, so the first point is not a segment of its own.
    std::span<const Engine::Vector3> points(path);
    // A one-point path keeps its point, so the tween never receives an empty span.
    if (points.size() > 1) {
        points = points.subspan(1);
    }
    Engine::Tweens::Path(transform, points, duration, Engine::PathType::CatmullRom, 10)
        .SetEase(Engine::Ease::Linear)
        .OnComplete([this] { DestroySelf(); });
    ClickAddListener(std::move(clickToBag));
}

void FlyBagView::DestroySelf() {
    // The completion callback holds a raw `this`, so the flight is killed before the object goes.
    Engine::Tweens::Kill(GetSceneObject().GetTransform(), false);
    Engine::Object::Destroy(GetSceneObject());
}

} // namespace Rampart::App::Flybag
