#include "battle/level/ShootingPointMarker.h"

#include "battle/level/ShootingPointBase.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"

namespace Corvane::Rampart::Core::Fighting::ShootingTarget {

namespace {

void Show(const Engine::Ref<Engine::SceneObject>& look, bool show) {
    Engine::SceneObject* object = look.Get();
    if (object != nullptr && object->ActiveSelf() != show) {
        object->SetActive(show);
    }
}

} // namespace

void ShootingPointMarker::LateUpdate() {
    const ShootingPointBase* point = _shootingPoint.Get();
    const bool shown = point != nullptr && point->IsActive() && point->IsShow();
    const bool shooting = shown && point->CurrentMode() == ShootingPointBase::Mode::Shoot;
    Show(_reloadLook, shown && !shooting);
    Show(_shootLook, shooting);
    Engine::Transform* fill = _reloadFill.Get();
    if (fill == nullptr || !shown) {
        return;
    }
    Engine::Vector3 scale = fill->LocalScale();
    scale.y = point->ReloadProgress();
    fill->SetLocalScale(scale);
}

} // namespace Corvane::Rampart::Core::Fighting::ShootingTarget
