#pragma once
// `PlayerLogic`: the template player's hooks on the bus. Preparing the player makes
// it ask for its generation; generating it announces the player (SetPlayer, heard by
// the runner and the camera rig); a loss points the template camera at the player.

#include "core/events/EventDisposal.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <string>

namespace Rampart::App::Template {

class PlayerLogic : public Engine::Behaviour {
public:
    // The newest one created while it lives; null otherwise.
    static PlayerLogic* Instance() { return _instance.Get(); }

    void Initialize();
    // Announces Player::Instance() (empty when there is no player) on SetPlayer.
    void GeneratePlayer();
    // Without a camera rig or a player this only logs.
    void OnFail();

    void Awake() override;
    void OnDestroy() override;

    std::string TypeName() const override { return "PlayerLogic"; }

private:
    inline static Engine::Ref<PlayerLogic> _instance;
    Tq::EventManager::Events::Dispose::EventDisposal disp;
};

} // namespace Rampart::App::Template
