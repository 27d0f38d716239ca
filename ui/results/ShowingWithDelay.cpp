#include "ui/results/ShowingWithDelay.h"

#include "engine/objects/SceneObject.h"

#include <utility>

namespace Rampart::UI::Results {

void SetObjectsActive(const ShownObjects& objects, bool active) {
    for (const Engine::Ref<Engine::SceneObject>& object : objects) {
        if (Engine::SceneObject* shown = object.Get()) {
            shown->SetActive(active);
        }
    }
}

Engine::Routine ShowObjectsAfter(ShownObjects objects, float seconds, DelayClock clock) {
    SetObjectsActive(objects, false);
    if (clock == DelayClock::Real) {
        Engine::WaitForSecondsRealtime wait(seconds);
        co_await wait;
    } else {
        Engine::WaitForSeconds wait(seconds);
        co_await wait;
    }
    SetObjectsActive(objects, true);
}

void ShowingWithDelay::ShowingObjectsWithDelayAsync() {
    StopCoroutine(_showing);
    _showing = StartCoroutine(ShowObjectsAfter(_objectForShowing, _timeBeforeShowingClaimButton, DelayClock::Game));
}

void ShowingWithDelay::ShowingObjects(bool state) {
    SetObjectsActive(_objectForShowing, state);
}

void ShowingWithDelay::OnEnable() {
    if (_activateOnEnable) {
        ShowingObjectsWithDelayAsync();
    }
}

} // namespace Rampart::UI::Results
