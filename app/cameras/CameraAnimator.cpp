/*
 * Lends the rig to an animator for a scripted move. Play freezes the state switcher, stores the
 * caller's action and starts the animation; the closing animation event reaches EndAnimation
 * through OnAnimationEvent and gives the rig back. A clip without that event leaves the switcher
 * frozen and IsPlaying true until EndAnimation is called directly.
 */
#include "app/cameras/CameraAnimator.h"

#include "app/cameras/CameraManager.h"
#include "app/cameras/CameraStateSwitcher.h"
#include "engine/animation/Animator.h"
#include "engine/log/Contract.h"

namespace Rampart::App::Cameras {

namespace {

// A manager among the parents comes first, so a rig freezes its own switcher even when another
// manager is the current instance.
CameraStateSwitcher* SwitcherOf(const Engine::Component& part) {
    CameraManager* manager = part.GetComponentInParent<CameraManager>(true);
    if (!manager) {
        manager = CameraManager::Instance();
    }
    return manager ? manager->States() : nullptr;
}

} // namespace

void CameraAnimator::ResetParts() {
    if (!_animator) {
        _animator = Engine::Ref<Engine::Animator>(GetComponentInChildren<Engine::Animator>(true));
    }
}

void CameraAnimator::Play(std::string_view name, std::function<void()> endAction, bool needDisable) {
    Engine::Animator* animator = _animator.Get();
    if (!animator) {
        Engine::ContractFailed(
            "CameraAnimator::Play refused: no animator is set; give the camera animator one "
            "before playing '{}'",
            name);
        return;
    }
    // Frozen only after the animator check, so a refused Play leaves the framings running.
    if (CameraStateSwitcher* switcher = SwitcherOf(*this)) {
        switcher->Freeze();
    }
    _endAction = std::move(endAction);
    _disableOnCompletion = needDisable;
    _playing = true;
    // The previous move may have ended by switching the animator off.
    animator->SetEnabled(true);
    animator->Play(name, 0, 0.0f);
}

void CameraAnimator::EndAnimation() {
    _playing = false;
    // Forgotten before it runs, so an action that starts the next move keeps its own.
    std::function<void()> action = std::move(_endAction);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    _endAction = nullptr;
    if (action) {
        action();
    }
    if (_disableOnCompletion) {
        if (Engine::Animator* animator = _animator.Get()) {
            animator->SetEnabled(false);
        }
    }
    if (CameraStateSwitcher* switcher = SwitcherOf(*this)) {
        switcher->Unfreeze();
    }
}

void CameraAnimator::OnAnimationEvent(const Engine::AnimationEvent& event) {
    if (event.FunctionName == "EndAnimation") {
        EndAnimation();
    }
}

} // namespace Rampart::App::Cameras
