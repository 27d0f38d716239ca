#pragma once
// `LensrigPlayerTargetSetter`: makes the template game's player the follow target of
// the virtual camera on its object, whenever the level generator announces the player
// (`GenerateEnumEM::SetPlayer`, payload `Engine::Ref<Player>`).

#include "core/behaviours/ExtendedKineBehavior.h"
#include "core/events/EventDisposal.h"
#include "engine/objects/Ref.h"

#include <string>

namespace Engine {
class VirtualCamera;
}

namespace Rampart::App::GameState {
class Player;
}

namespace Rampart::App::CameraRig {

class LensrigPlayerTargetSetter : public Core::Behaviours::ExtendedKineBehavior<> {
public:
    void Awake() override;
    void OnDestroy() override;

    // A present player's transform becomes the follow target; an absent one changes nothing.
    void SetPlayer(GameState::Player* player);

    std::string TypeName() const override { return "LensrigPlayerTargetSetter"; }

private:
    Engine::Ref<Engine::VirtualCamera> _virtualCamera;
    Tq::EventManager::Events::Dispose::EventDisposal _disposal;
};

} // namespace Rampart::App::CameraRig
