#pragma once
// `ShowingWithDelay`: hides a popup's objects (its claim buttons) and shows them again
// after a delay, so that the player sees the reward before the choice. This component
// counts game time; the result popups run the same showing in real time
// (`ShowObjectsAfter`), so that a paused game does not hold their buttons back.
//
// The showing is a routine of the component that starts it: it never resumes once that
// component is disabled or destroyed, so a popup gone meanwhile touches nothing.

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"

#include <vector>

namespace Engine {
class SceneObject;
}

namespace Rampart::UI::Results {

using ShownObjects = std::vector<Engine::Ref<Engine::SceneObject>>;

enum class DelayClock { Game, Real };

// Switches every object of `objects` that still lives on or off.
void SetObjectsActive(const ShownObjects& objects, bool active);
// Hides `objects`, waits `seconds` of `clock` time and shows them.
Engine::Routine ShowObjectsAfter(ShownObjects objects, float seconds, DelayClock clock);

class ShowingWithDelay final : public Engine::Behaviour {
public:
    // Set in the editor.
    float _timeBeforeShowingClaimButton = 2.0f;
    ShownObjects _objectForShowing;
    bool _activateOnEnable = false;

    // Starts the delayed showing (a second call starts it over).
    void ShowingObjectsWithDelayAsync();
    void ShowingObjects(bool state);

    void OnEnable() override;

    std::string TypeName() const override { return "ShowingWithDelay"; }

private:
    Engine::RoutineHandle _showing;
};

} // namespace Rampart::UI::Results
