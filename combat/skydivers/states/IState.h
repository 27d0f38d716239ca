#pragma once
// `IState`: one state of an actor's own small state machine (the skydiver's), a plain
// object that its manager enters, ticks and leaves. Unlike the scene-wired machine of
// core/statemachine, such states are built in code and hold only references to the
// actor's components.

namespace Core::Actors::Runtime::States {

class IState {
public:
    virtual ~IState() = default;

    virtual void EnterState() = 0;
    virtual void ExitState() = 0;
    // Once per frame while current.
    virtual void Tick() = 0;
    // Once per physics step while current.
    virtual void FixedTick() = 0;

protected:
    IState() = default;
    IState(const IState&) = default;
    IState& operator=(const IState&) = default;
};

} // namespace Core::Actors::Runtime::States
