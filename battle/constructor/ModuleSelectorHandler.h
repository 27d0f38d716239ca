#pragma once
// `ModuleSelectorHandler`: a developer's probe of what a press lands on in the scene.
// In each frame in which the primary pointer goes down it casts a ray from the camera
// through the pointer against the colliders of `_layerMask`, with no distance limit,
// and logs "Hit: " with the name of the object hit (the body's, for a collider of a
// body); then it notes in `isUIOverride` whether the pointer is over an interface
// element. Nothing in the game reads either.
//
// The camera is the scene's main camera, looked up at the first press and kept; with
// none yet, a press casts nothing (it still notes the interface), and the next press
// looks again.

#include "engine/camera/Camera.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/physics/Physics.h"

#include <string>

namespace Corvane::Rampart::Core::Constructor {

class ModuleSelectorHandler : public Engine::Behaviour {
public:
    // Set in the editor.
    int _layerMask = Engine::Physics::DefaultRaycastLayers;
    bool isUIOverride = false;

    void Update() override;

    std::string TypeName() const override { return "ModuleSelectorHandler"; }

private:
    Engine::Ref<Engine::Camera> _camera;
};

} // namespace Corvane::Rampart::Core::Constructor
