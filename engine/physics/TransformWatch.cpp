/*
 * Capture records the local placement of each transform from the start up to the stop, and Check
 * walks the same chain again and compares. Until the first Capture, and after Invalidate, Check
 * reports a structure change.
 */
#include "engine/physics/TransformWatch.h"

#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"

namespace Engine {
namespace {

// Through the scene objects, whose links are inline: this runs for every collider
// before every query.
const Transform* ParentOf(const Transform& transform) {
    const SceneObject* parent = transform.GetSceneObject().Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

} // namespace

TransformWatch::Change TransformWatch::Check(const Transform& start, const Transform* stop) const {
    if (!_valid) {
        return Change::Structure;
    }
    bool moved = false;
    size_t index = 0;
    for (const Transform* node = &start; node != nullptr && node != stop; node = ParentOf(*node), ++index) {
        // A longer chain or a different transform at this place means the recorded values no
        // longer correspond.
        if (index >= _nodes.size() || _nodes[index].Watched != node) {
            return Change::Structure;
        }
        const Node& seen = _nodes[index];
        // Noted without returning, because a parent further up may still turn out to be different,
        // and Structure outranks Placement.
        moved = moved || seen.Position != node->LocalPosition() || seen.Rotation != node->LocalRotation() ||
                seen.Scale != node->LocalScale();
    }
    // The walk ended early: the chain is now shorter than the recorded one.
    if (index != _nodes.size()) {
        return Change::Structure;
    }
    return moved ? Change::Placement : Change::None;
}

void TransformWatch::Capture(const Transform& start, const Transform* stop) {
    _nodes.clear();
    for (const Transform* node = &start; node != nullptr && node != stop; node = ParentOf(*node)) {
        _nodes.push_back({node, node->LocalPosition(), node->LocalRotation(), node->LocalScale()});
    }
    _valid = true;
}

} // namespace Engine
