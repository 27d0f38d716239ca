#pragma once
// `BoxCastTest`: a developer's probe of what a box sweep meets. `TestRaycast` sweeps a
// box of `_extends` (full size, metres) from `_center`, turned like it, along its
// forward direction for up to `_maxDistance` metres, and logs "HitCounts: " with the
// number of hits, then "HitInfo " with each hit collider's name, nearest first. At most
// 12 hits are kept (its own buffer, so the probe never disturbs the shared query
// buffers of the fight). Nothing in the game calls it.

#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "engine/physics/RaycastHit.h"

#include <array>
#include <string>

namespace Corvane::Rampart {

class BoxCastTest : public Engine::Behaviour {
public:
    static constexpr int HitCapacity = 12;

    // Set in the editor.
    Engine::Ref<Engine::Transform> _center;
    Engine::Vector3 _extends = Engine::Vector3::One();
    float _maxDistance = 10.0f;

    // Without a centre it logs nothing and casts nothing.
    void TestRaycast();

    std::string TypeName() const override { return "BoxCastTest"; }

private:
    std::array<Engine::RaycastHit, HitCapacity> _hits{};
};

} // namespace Corvane::Rampart
