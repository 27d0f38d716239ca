#pragma once
// `State`: the base of the actor states; entering and leaving are the state's own, the
// ticks do nothing unless a state needs them.

#include "combat/skydivers/states/IState.h"

namespace Core::Actors::Runtime::States {

class State : public IState {
public:
    void Tick() override {}
    void FixedTick() override {}
};

} // namespace Core::Actors::Runtime::States
