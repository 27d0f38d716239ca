#pragma once
// `GemsAnimationEvent`: an animation's event that tells the editor's listeners that the
// gems have been received.

#include "engine/objects/Behaviour.h"
#include "engine/ui/UiEvent.h"

namespace Rampart::UI::Economic {

class GemsAnimationEvent : public Engine::Behaviour {
public:
    Engine::UiEvent<> OnReceiveGems;

    void ReceiveGems() { OnReceiveGems.Invoke(); }

    std::string TypeName() const override { return "GemsAnimationEvent"; }
};

} // namespace Rampart::UI::Economic
