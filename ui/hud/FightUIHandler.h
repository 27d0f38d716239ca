#pragma once
// `FightUIHandler`: the fight's part of the head-up display: the aim point's reticle,
// and either the enemies-left bar (the kill-everyone mode) or the time left (the
// money-tower mode). The display's switch shows it in the fight only (UIHandler.h);
// `Init` binds it to a loaded level's aim point, waves and fight mode.

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <string>

namespace Corvane::Rampart::Core {
class Level;
}

namespace Rampart::UI::Hud {

class CrossHairHandler;
class FightProgressBar;
class LevelLeftTimeWidget;

class FightUIHandler final : public Engine::Behaviour {
public:
    // Set in the editor; any may be empty.
    Engine::Ref<CrossHairHandler> _crossHairHandler;
    Engine::Ref<FightProgressBar> _fightProgressBar;
    Engine::Ref<LevelLeftTimeWidget> _levelLeftTime;

    // Without a fight manager neither the bar nor the time shows.
    void Init(Corvane::Rampart::Core::Level& level);

    std::string TypeName() const override { return "FightUIHandler"; }
};

} // namespace Rampart::UI::Hud
