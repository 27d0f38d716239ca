/*
 * Keeps a list of points, with the start point at index 0, and copies their current positions into
 * the line each frame once `Init` has run.
 */
#include "battle/tower/TrajectoryView.h"

#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/LineRenderer.h"

namespace Rampart::Battle::Tower {

void TrajectoryView::Init(std::span<Engine::Transform* const> points) {
    // A repeated `Init` replaces the earlier points.
    _points.clear();
    _points.emplace_back(_startTrajectoryPoint);
    for (Engine::Transform* point : points) {
        _points.emplace_back(point);
    }
    Draw();
    _initialized = true;
}

void TrajectoryView::SetIsShow(bool isShow) {
    _isShowing = isShow;
    GetSceneObject().SetActive(isShow);
}

void TrajectoryView::Update() {
    if (_initialized) {
        Draw();
    }
}

void TrajectoryView::Draw() {
    Engine::LineRenderer* line = _lineRenderer.Get();
    if (line == nullptr) {
        return;
    }
    const int count = static_cast<int>(_points.size());
    // The count is set only when it differs, as after an `Init` with more or fewer points.
    if (line->PositionCount() != count) {
        line->SetPositionCount(count);
    }
    for (int i = 0; i < count; ++i) {
        // A point that is gone keeps its index, so the later points do not shift.
        if (const Engine::Transform* point = _points[static_cast<std::size_t>(i)].Get()) {
            line->SetPosition(i, point->Position());
        }
    }
}

} // namespace Rampart::Battle::Tower
