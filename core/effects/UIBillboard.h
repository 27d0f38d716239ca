#pragma once
// `UIBillboard`: a world-space interface element (a health bar, a label) that floats
// above the object it was placed under. At creation its target is its parent; it
// then moves under the camera's transform, when it has one, so that it turns with
// the camera. It destroys itself once its target is gone, and runs only while one of
// its object's renderers is in view.
//
// The camera is the main camera at creation; without one the element stays under its
// target's object. The engine's canvas has no event camera of its own, so nothing
// more is given to the canvas.

#include "core/effects/BillboardBase.h"
#include "engine/camera/Camera.h"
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
    // The main camera taken at creation; empty when there was none or it has died.
    const Engine::Ref<Engine::Camera>& GetCamera() const { return _camera; }

    void Awake() override;
    void Update() override;
    // The placement is all it does; there is no turning toward the target.
    void LookAtTarget() override {}

    void OnBecameVisible() override { SetEnabled(true); }
    void OnBecameInvisible() override { SetEnabled(false); }

    std::string TypeName() const override { return "UIBillboard"; }

private:
    Engine::Ref<Engine::Camera> _camera;
};

} // namespace Rampart::Core::Effects
