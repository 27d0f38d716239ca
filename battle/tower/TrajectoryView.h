#pragma once
// `TrajectoryView`: the line a manual gun draws from its muzzle to the aim point while
// it fires: through the start point and then the given points, redrawn each frame so
// that it follows them. Showing and hiding switch the view's own object. Redrawing
// reuses the line's storage, so a shown line allocates nothing per frame.

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <span>
#include <string>
#include <vector>

namespace Engine {
class LineRenderer;
class Transform;
} // namespace Engine

namespace Rampart::Battle::Tower {

class TrajectoryView final : public Engine::Behaviour {
public:
    // Set in the editor.
    Engine::Ref<Engine::Transform> _startTrajectoryPoint;
    Engine::Ref<Engine::LineRenderer> _lineRenderer;

    // The points become the start point and then `points`; the line is drawn at once.
    void Init(std::span<Engine::Transform* const> points);

    bool IsShow() const { return _isShowing; }
    void SetIsShow(bool isShow);
    bool IsInitialized() const { return _initialized; }

    // Once initialised: line point i is where point i stands now (points gone since
    // stay where they were last seen).
    void Update() override;

    std::string TypeName() const override { return "TrajectoryView"; }

private:
    void Draw();

    std::vector<Engine::Ref<Engine::Transform>> _points;
    bool _isShowing = false;
    bool _initialized = false;
};

} // namespace Rampart::Battle::Tower
