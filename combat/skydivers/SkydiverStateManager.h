#pragma once
// `SkydiverStateManager`: the skydiver's own state machine over its five state objects
// (Idle, Attack, Fall, GetUp, Die, in the order of `SkydiverStates`). It owns them,
// ticks the current one each frame and each physics step, and runs their routines.
//
// A change to the state already current does nothing. Otherwise the new state is
// current before the old one exits, so a change asked for while a state exits or enters
// nests inside this one and wins: the outer change then enters nothing more. Die is
// final: once there, only a new Init leaves it, so a late event (a parachute, a
// target's death) never brings a dead skydiver back.

#include "combat/skydivers/SkydiverStates.h"
#include "combat/skydivers/states/IState.h"
#include "engine/objects/Behaviour.h"

#include <array>
#include <memory>
#include <string>

namespace Rampart::Combat::Skydivers {

class SkydiverIdleState;
class SkydiverAttackState;
class SkydiverFallingState;
class SkydiverGetUpState;
class SkydiverDieState;

class SkydiverStateManager : public Engine::Behaviour {
public:
    SkydiverStateManager();
    ~SkydiverStateManager() override;

    // Takes the states; any earlier ones are left first (their routines end) and
    // dropped, and no state is current until the next change.
    void Init(std::unique_ptr<SkydiverIdleState> idle, std::unique_ptr<SkydiverAttackState> attack,
              std::unique_ptr<SkydiverFallingState> fall, std::unique_ptr<SkydiverGetUpState> getUp,
              std::unique_ptr<SkydiverDieState> die);

    // None leaves the current state with none after it. Refused (logged) before Init.
    void ChangeState(SkydiverStates state);
    SkydiverStates CurrentState() const { return _currentState; }
    // ChangeState(Idle), for scene wiring.
    void Initialize() { ChangeState(SkydiverStates::Idle); }

    void Update() override;
    void FixedUpdate() override;

    std::string TypeName() const override { return "SkydiverStateManager"; }

private:
    static constexpr std::size_t StateCount = 5;

    ::Core::Actors::Runtime::States::IState* _currentStateHandler = nullptr;
    SkydiverStates _currentState = SkydiverStates::None;
    std::array<std::unique_ptr<::Core::Actors::Runtime::States::IState>, StateCount> _states;
};

} // namespace Rampart::Combat::Skydivers
