/*
 * Switches between the state objects and forwards the frame and physics ticks to the current one.
 * ChangeState records the new state, exits the old handler, then enters the new one, checking in
 * between whether the exit has moved the machine elsewhere. Init has to come before the first real
 * change, since it fills the list that the enum value indexes.
 */
#include "combat/skydivers/SkydiverStateManager.h"

#include "combat/skydivers/states/SkydiverAttackState.h"
#include "combat/skydivers/states/SkydiverDieState.h"
#include "combat/skydivers/states/SkydiverFallingState.h"
#include "combat/skydivers/states/SkydiverGetUpState.h"
#include "combat/skydivers/states/SkydiverIdleState.h"
#include "engine/log/Contract.h"

#include <utility>

namespace Rampart::Combat::Skydivers {

SkydiverStateManager::SkydiverStateManager() = default;
SkydiverStateManager::~SkydiverStateManager() = default;

void SkydiverStateManager::Init(std::unique_ptr<SkydiverIdleState> idle,
                                std::unique_ptr<SkydiverAttackState> attack,
                                std::unique_ptr<SkydiverFallingState> fall,
                                std::unique_ptr<SkydiverGetUpState> getUp,
                                std::unique_ptr<SkydiverDieState> die) {
    // Left first: its routine must not outlive the state object it steps.
    if (::Core::Actors::Runtime::States::IState* current = std::exchange(_currentStateHandler, nullptr)) {
        current->ExitState();
    }
    _currentState = SkydiverStates::None;
    // The order here must match the values of SkydiverStates: Fall is 2, so it has to be the third
    // entry.
    _states = {std::move(idle), std::move(attack), std::move(fall), std::move(getUp), std::move(die)};
}

void SkydiverStateManager::ChangeState(SkydiverStates state) {
    if (state == _currentState) {
        return;
    }
    // None (5) passes this test as a valid request to have no state, while -1 or 6 is refused
    // before it can index the array.
    if (static_cast<int>(state) < 0 || state > SkydiverStates::None) {
        Engine::ContractFailed("'{0}': there is no skydiver state {1}; the change is refused", Name(),
                               static_cast<int>(state));
        return;
    }
    // An empty first slot is the sign that Init has not run.
    if (!_states[0]) {
        Engine::ContractFailed("'{0}': a state change before Init is refused; Init the skydiver first",
                               Name());
        return;
    }
    if (_currentState == SkydiverStates::Die) {
        return;
    }
    _currentState = state;
    // The handler is cleared before its exit runs, so a nested change finds nothing to exit and
    // the old state is not left twice.
    if (::Core::Actors::Runtime::States::IState* current = std::exchange(_currentStateHandler, nullptr)) {
        current->ExitState();
        if (_currentState != state) {
            // The exit asked for another state, which is current now.
            return;
        }
    }
    if (state == SkydiverStates::None) {
        return;
    }
    // Stored before entering, because EnterState may itself call ChangeState, which must then find
    // this state in order to exit it.
    _currentStateHandler = _states[static_cast<std::size_t>(state)].get();
    _currentStateHandler->EnterState();
}

void SkydiverStateManager::Update() {
    if (_currentStateHandler) {
        _currentStateHandler->Tick();
    }
}

void SkydiverStateManager::FixedUpdate() {
    if (_currentStateHandler) {
        _currentStateHandler->FixedTick();
    }
}

} // namespace Rampart::Combat::Skydivers
