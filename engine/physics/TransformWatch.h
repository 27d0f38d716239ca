#pragma once
// Internal to engine/physics. `TransformWatch` remembers the local placement of a
// transform and of its parents up to a stop, so that the world can tell cheaply whether
// a collider or body may have moved since it last looked: transforms have no change
// notification, and comparing local values is far cheaper than working out world poses.

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace Engine {

class Transform;

class TransformWatch {
public:
    enum class Change {
        None,
        // A local position, rotation or scale on the chain differs.
        Placement,
        // The chain itself differs: the object or one of its parents was reparented.
        Structure,
    };

    // Compares the chain from `start` up to `stop` (not included; null: to the root) with
    // what Capture saw. Does not allocate.
    Change Check(const Transform& start, const Transform* stop) const;
    // Allocates only when the chain is longer than any seen before.
    void Capture(const Transform& start, const Transform* stop);
    // The next Check reports a structure change.
    void Invalidate() {
        _nodes.clear();
        _valid = false;
    }

private:
    struct Node {
        const Transform* Watched;
        Vector3 Position;
        Quaternion Rotation;
        Vector3 Scale;
    };

    std::vector<Node> _nodes;
    bool _valid = false;
};

} // namespace Engine
