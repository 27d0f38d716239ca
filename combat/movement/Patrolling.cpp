/*
 * Steps an index through the patrol's points and returns the point it lands on plus the offset.
 * Each request advances the stored index, so asking is not a mere query.
 */
#include "combat/movement/Patrolling.h"

#include "engine/objects/Transform.h"

#include <cstddef>

namespace Rampart::Combat::Movement {

int Patrolling::PointsCount() const {
    // Fixed positions that are set but empty still win over the transforms and count as 0.
    return static_cast<int>(_positions ? _positions->size() : _points.size());
}

bool Patrolling::TryGetNextPoint(Engine::Vector3& nextPoint) {
    nextPoint = Engine::Vector3::Zero();
    const int count = PointsCount();
    if (count == 0) {
        // Nothing to walk, and nothing to step over: points set later start from here.
        return false;
    }
    const std::optional<int> index = NextIndex(count);
    if (!index) {
        return false;
    }
    // Stored before the transform is resolved, so the next request steps past a destroyed point
    // instead of retrying it.
    _currentPointIndex = *index;
    const auto slot = static_cast<std::size_t>(*index);
    if (_positions) {
        nextPoint = (*_positions)[slot] + _offset;
        return true;
    }
    const Engine::Transform* point = _points[slot].Get();
    if (!point) {
        return false;
    }
    nextPoint = point->Position() + _offset;
    return true;
}

std::optional<int> Patrolling::NextIndex(int count) {
    int index = _currentPointIndex;
    switch (_patrolType) {
    case PatrolType::PingPong:
        if (index == 0 || index + 1 == count) {
            _isReverse = !_isReverse;
        }
        // With three points in reverse, 0 steps to -1 and wraps to 2; from the reset index -1 it
        // steps to -2 and wraps to 1.
        index += _isReverse ? -1 : 1;
        // Into 0 .. count - 1 from either side.
        index = ((index % count) + count) % count;
        break;
    case PatrolType::Loop:
        ++index;
        if (index > count - 1) {
            index = 0;
        }
        break;
    case PatrolType::Once:
        ++index;
        if (index <= 0 || index >= count) {
            _pathIsEnd = true;
        }
        break;
    }
    if (_pathIsEnd) {
        return std::nullopt;
    }
    return index;
}

void Patrolling::Setup() {
    const Engine::Transform& transform = GetTransform();
    // Replaces the transforms alone; fixed positions, when set, still take precedence.
    _points.clear();
    for (int i = 0; i < transform.ChildCount(); ++i) {
        _points.emplace_back(transform.GetChild(i));
    }
}

} // namespace Rampart::Combat::Movement
