/*
 * Runs a virtual camera's pipeline over the components on its object and keeps the shared list of
 * enabled cameras. UpdateCameraState passes one local state through the stage components and
 * extensions, then stores it and moves the transform. The next run starts from that transform, so
 * a placement the stages leave unchanged carries over between frames.
 */
#include "engine/rig/VirtualCamera.h"

#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Screen.h"
#include "engine/rig/RigComponent.h"
#include "engine/rig/RigExtension.h"

#include <algorithm>

namespace Engine {

VirtualCamera* RigExtension::GetVirtualCamera() const {
    return GetComponent<VirtualCamera>();
}

// Removing this camera before appending it prevents duplicates and moves it to the end, which
// RigBrain::PickLive reads as most recently enabled.
void VirtualCamera::OnEnable() {
    // Cameras whose runtime went away without disabling them leave dead entries.
    std::erase_if(_enabled, [this](const Ref<VirtualCamera>& camera) { return !camera || camera == this; });
    _enabled.emplace_back(this);
}

void VirtualCamera::OnDisable() {
    std::erase_if(_enabled, [this](const Ref<VirtualCamera>& camera) { return !camera || camera == this; });
}

RigComponent* VirtualCamera::GetStageComponent(RigStage stage) const {
    // Walked by index: no list is built per frame.
    const SceneObject& object = GetSceneObject();
    for (int i = 0; i < object.ComponentCount(); ++i) {
        auto* component = dynamic_cast<RigComponent*>(&object.ComponentAt(i));
        // A disabled component is passed over, so a later enabled one of the same stage can take
        // its place.
        if (component && component->IsActiveAndEnabled() && component->Stage() == stage) {
            return component;
        }
    }
    return nullptr;
}

void VirtualCamera::InvokeExtensions(RigStage stage, RigCameraState& state, float deltaTime) {
    const SceneObject& object = GetSceneObject();
    for (int i = 0; i < object.ComponentCount(); ++i) {
        auto* extension = dynamic_cast<RigExtension*>(&object.ComponentAt(i));
        if (extension && extension->IsActiveAndEnabled()) {
            extension->PostPipelineStageCallback(*this, stage, state, deltaTime);
        }
    }
}

void VirtualCamera::UpdateCameraState(float deltaTime) {
    Transform& transform = GetTransform();
    RigCameraState state;
    state.RawPosition = transform.Position();
    state.RawOrientation = transform.Rotation();
    state.Lens = Lens;
    state.Lens.Aspect = static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());

    for (RigStage stage : {RigStage::Body, RigStage::Aim, RigStage::Noise}) {
        if (RigComponent* component = GetStageComponent(stage)) {
            component->MutateCameraState(*this, state, deltaTime);
        }
        // Extensions are called even when the stage has no component.
        InvokeExtensions(stage, state, deltaTime);
    }
    InvokeExtensions(RigStage::Finalize, state, deltaTime);

    _state = state;
    // Only the raw placement is written back; with the corrections included, the shake would pile
    // up from run to run.
    transform.SetPosition(state.RawPosition);
    transform.SetRotation(state.RawOrientation);
}

void VirtualCamera::OnTargetObjectWarped(const Transform& target, Vector3 delta) {
    const SceneObject& object = GetSceneObject();
    for (int i = 0; i < object.ComponentCount(); ++i) {
        // Disabled components are told too, unlike in the pipeline.
        if (auto* component = dynamic_cast<RigComponent*>(&object.ComponentAt(i))) {
            component->OnTargetObjectWarped(target, delta);
        }
    }
}

} // namespace Engine
