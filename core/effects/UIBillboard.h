#pragma once
// `UIBillboard`: a world-space interface element (a health bar, a label) that floats
// above the object it was placed under. At creation its target is its parent; it
// then moves under the camera's transform, when it has one, so that it turns with
// the camera. It destroys itself once its target is gone, and runs only while one of
// its object's renderers is in view.
//
// The engine has no camera yet: `CameraTransform` stands for the main camera's
// transform and is set by the scene builder; the canvas's world camera is not set.

#include "core/effects/BillboardBase.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"

#include <string>

namespace Rampart::Core::Effects {

class UIBillboard : public BillboardBase, public Engine::VisibilityListener {
public:
    // Set in the editor.
    Engine::Ref<Engine::Canvas> Canvas;
    // Units above the target.
    float YOffset = 1.5f;
    // The main camera's transform (see above); may be empty.
    Engine::Ref<Engine::Transform> CameraTransform;

    void Awake() override;
    void Update() override;
    // The placement is all it does; there is no turning toward the target.
    void LookAtTarget() override {}

    void OnBecameVisible() override { SetEnabled(true); }
    void OnBecameInvisible() override { SetEnabled(false); }

    std::string TypeName() const override { return "UIBillboard"; }
};

} // namespace Rampart::Core::Effects
