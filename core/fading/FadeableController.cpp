/*
 * Fades out level parts that are nearer to the rig's main camera than a chosen target, and fades
 * the others in. ResetParts finds the provider of the parts and gives each live part default
 * parameters. Enable and Disable set and clear the target, and Update compares distances while
 * there is one. Parts and target are held through Refs, so each use first checks that the object
 * is still there.
 */
#include "core/fading/FadeableController.h"

#include "app/cameras/CameraHolder.h"
#include "app/cameras/CameraManager.h"
#include "engine/camera/Camera.h"
#include "engine/objects/Transform.h"

#include <limits>

namespace Rampart::Core::Fading {

namespace {

// Any link of the chain may be missing, and the result is then null; callers have to test it.
Engine::Camera* RigCamera() {
    auto* manager = App::Cameras::CameraManager::Instance();
    auto* holder = manager ? manager->Holder() : nullptr;
    return holder ? holder->Main() : nullptr;
}

} // namespace

void FadeableController::ResetParts() {
    if (!_fadeablesProvider) {
        _fadeablesProvider =
            Engine::Ref<LevelFadeableProvider>(GetComponentInChildren<LevelFadeableProvider>(true));
    }
    Init();
}

void FadeableController::Enable(Engine::Transform& target) {
    // Only stores the target; no part fades until Update runs.
    _target = Engine::Ref<Engine::Transform>(target);
}

bool FadeableController::HasTarget() const {
    return _target.IsAlive();
}

void FadeableController::Disable() {
    // The target goes first, so that later Updates return early and do not fade out again what
    // ShowAll brings back.
    _target.Reset();
    ShowAll();
}

void FadeableController::ShowAll() {
    if (LevelFadeableProvider* provider = _fadeablesProvider.Get()) {
        for (const Engine::Ref<FadeableRenderer>& fadeable : provider->Components()) {
            if (FadeableRenderer* live = fadeable.Get()) {
                live->FadeIn();
            }
        }
    }
}

// Lasts only while Update is idle: with a live target, a camera and fading enabled, the next
// Update decides for each part anew.
void FadeableController::HideAll() {
    if (LevelFadeableProvider* provider = _fadeablesProvider.Get()) {
        for (const Engine::Ref<FadeableRenderer>& fadeable : provider->Components()) {
            if (FadeableRenderer* live = fadeable.Get()) {
                live->FadeOut();
            }
        }
    }
}

void FadeableController::Init() {
    if (LevelFadeableProvider* provider = _fadeablesProvider.Get()) {
        for (const Engine::Ref<FadeableRenderer>& fadeable : provider->Components()) {
            if (FadeableRenderer* live = fadeable.Get()) {
                live->SetParameters(FadeableParameters{});
            }
        }
    }
}

// Returns the squared distance, which saves a square root and keeps the order of two distances.
// Compare it only with another result of this method, not with a length in world units.
float FadeableController::GetDistanceTo(Engine::Vector3 position) const {
    Engine::Camera* camera = RigCamera();
    if (!camera) {
        return std::numeric_limits<float>::infinity();
    }
    return (camera->GetTransform().Position() - position).SqrMagnitude();
}

void FadeableController::Update() {
    Engine::Transform* target = _target.Get();
    LevelFadeableProvider* provider = _fadeablesProvider.Get();
    // Without a camera nothing can be said to stand in its way.
    if (!target || !provider || !Parameters().Enabled || !RigCamera()) {
        return;
    }
    float targetDistance = GetDistanceTo(target->Position());
    for (const Engine::Ref<FadeableRenderer>& fadeable : provider->Components()) {
        FadeableRenderer* live = fadeable.Get();
        if (!live) {
            continue;
        }
        // With the target 10 units from the camera and a part 4 away, 100 > 16 fades the part out.
        // A part exactly as far as the target stays visible. Only distance counts, so a nearer
        // part off to the side fades too.
        if (targetDistance > GetDistanceTo(live->GetTransform().Position())) {
            live->FadeOut();
        } else {
            live->FadeIn();
        }
    }
}

} // namespace Rampart::Core::Fading
