#pragma once
// `CameraAnimator`: plays a scripted camera move on the rig's animator. While it plays
// the framings stand still (the switcher is frozen); an animation event named
// "EndAnimation" at the end of the move hands the rig back and runs the caller's action.

#include "engine/animation/IAnimationEventListener.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <functional>
#include <string>
#include <string_view>

namespace Engine {
class Animator;
}

namespace Rampart::App::Cameras {

class CameraAnimator : public Engine::Behaviour, public Engine::IAnimationEventListener {
public:
    // Set in the editor; `ResetParts()` fills an empty one from the children.
    Engine::Ref<Engine::Animator> _animator;
    bool _disableOnCompletion = true;
    std::function<void()> _endAction;

    void ResetParts();

    // Freezes the framings and plays state `name` of layer 0 from its start.
    // `needDisable` replaces `_disableOnCompletion` for this move.
    void Play(std::string_view name, std::function<void()> endAction, bool needDisable);

    // Runs and forgets the stored action, switches the animator off when asked to,
    // and unfreezes the framings.
    void EndAnimation();

    bool IsPlaying() const { return _playing; }

    void OnAnimationEvent(const Engine::AnimationEvent& event) override;

    std::string TypeName() const override { return "CameraAnimator"; }

private:
    bool _playing = false;
};

} // namespace Rampart::App::Cameras
