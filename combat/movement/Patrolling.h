#pragma once
// `Patrolling`: walks a list of points — fixed positions when they are set, else the
// present positions of transforms — plus an offset, as a ping-pong, a loop or once.
//
// The index is reset to -1 at the component's first frame. A spawner that sets the
// points and starts the movement right after creating the actor asks for the first
// point before that, with the index still 0, so the reset takes effect from the second
// request on (a ping-pong of three points then runs 2, 1, 0, 1, 2, ...). `Once` ends
// as soon as a step lands on index 0 or less, or past the last point, and stays ended.

#include "combat/movement/PathFinder.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
class Transform;
}

namespace Rampart::Combat::Movement {

class Patrolling : public PathFinder {
public:
    enum class PatrolType {
        PingPong = 0,
        Loop = 1,
        Once = 2,
    };

    // Set in the editor.
    std::vector<Engine::Ref<Engine::Transform>> _points;
    Engine::Vector3 _offset;
    PatrolType _patrolType = PatrolType::PingPong;

    void SetPoints(std::vector<Engine::Ref<Engine::Transform>> points) { _points = std::move(points); }
    // Fixed positions, used instead of the transforms from now on.
    void SetPoints(std::vector<Engine::Vector3> positions) { _positions = std::move(positions); }
    void SetOffset(Engine::Vector3 offset) { _offset = offset; }
    // The number of fixed positions when they are set, else of the transforms.
    int PointsCount() const;

    // The next point by the patrol type. False with (0, 0, 0) once a `Once` patrol has
    // ended, without points (the index then stays where it was), and when the point's
    // transform is gone.
    bool TryGetNextPoint(Engine::Vector3& nextPoint) override;

    // An editor step: the points become the direct children of this transform, in order.
    void Setup();

    void Start() override { _currentPointIndex = -1; }

    std::string TypeName() const override { return "Patrolling"; }

private:
    // The index after this request's step, or none once a `Once` patrol has ended.
    std::optional<int> NextIndex(int count);

    int _currentPointIndex = 0;
    bool _pathIsEnd = false;
    bool _isReverse = false;
    std::optional<std::vector<Engine::Vector3>> _positions;
};

} // namespace Rampart::Combat::Movement
