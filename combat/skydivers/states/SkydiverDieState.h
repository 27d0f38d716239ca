#pragma once
// `SkydiverDieState`: dead. Nothing runs here; being current is what marks the skydiver
// dead for its state machine, which never leaves it.

#include "combat/skydivers/states/State.h"

namespace Rampart::Combat::Skydivers {

class SkydiverDieState : public ::Core::Actors::Runtime::States::State {
public:
    void EnterState() override {}
    void ExitState() override {}
};

} // namespace Rampart::Combat::Skydivers
