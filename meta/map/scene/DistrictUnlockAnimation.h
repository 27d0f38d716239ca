#pragma once
// `DistrictUnlockAnimation`: a bought district's moment: its land rises out of the
// ground with a bounce, then the district shows itself bought. `_onStart` and `_onEnd`
// let the scene hang more on it.

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/ui/UiEvent.h"

#include <functional>
#include <string>

namespace Engine {
class Transform;
}

namespace Corvane::Rampart::Core::ProgressionMap {

class DistrictUnlockAnimation final : public Engine::Behaviour {
public:
    // Seconds of game time the animation lasts.
    static constexpr float Seconds = 1.2f;

    // Set in the editor: what rises (the district's land), and the two event lists.
    Engine::Ref<Engine::Transform> _animated;
    Engine::UiEvent<> _onStart;
    Engine::UiEvent<> _onEnd;

    // Raises `_onStart` and plays; at the end, OnEndAnimation with `endAction`. A play
    // while one runs is refused (logged): the district is bought once.
    void Play(std::function<void()> endAction);
    // The end of the play: `_onEnd`, then the stored action, once.
    void OnEndAnimation();

    bool IsPlaying() const { return _playing.IsRunning(); }

    std::string TypeName() const override { return "DistrictUnlockAnimation"; }

private:
    Engine::Routine Animate();

    std::function<void()> _endAction;
    Engine::RoutineHandle _playing;
};

} // namespace Corvane::Rampart::Core::ProgressionMap
