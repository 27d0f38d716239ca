#pragma once
// Transform effects: small scene components that move, turn, scale or fade scene
// objects every frame with no game logic of their own. `SyncTransforms` copies another
// transform, `LookAtTransform` turns toward a target in the fight's y-z plane, the
// billboards (`CameraBillboard`, `UIBillboard`, `DirectionBillboard`, `LookAtCamera`)
// face the camera or a fixed way, and `FakeShadow` is a flat shadow under its parent.
//
// The components that face the camera take the main camera when they wake and do
// nothing without one.
//
// This folder owns those components and `FakeShadowConfig`. It uses the engine's
// objects, math, time, cameras, animation curves and render visibility, and the framework's
// configuration assets.

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"

#include <string>

namespace Rampart::Core::Effects {

// Puts this object where another one is: once at start, then every frame unless
// SyncOnce. Without a source it does nothing.
class SyncTransforms : public Engine::Behaviour {
public:
    // Set in the editor.
    Engine::Ref<Engine::Transform> SyncWith;
    bool SyncOnce = false;
    bool SyncRotation = false;

    void Start() override { Sync(); }
    void Update() override {
        if (!SyncOnce) {
            Sync();
        }
    }

    // Copies the source's world position, and its world rotation with SyncRotation.
    void Sync();
    // A new source (null: none).
    void SetTransform(Engine::Transform* tr) { SyncWith = tr; }

    std::string TypeName() const override { return "SyncTransforms"; }
};

} // namespace Rampart::Core::Effects
