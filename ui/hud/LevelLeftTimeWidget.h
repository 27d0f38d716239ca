#pragma once
// `LevelLeftTimeWidget`: the money-tower fight's time left, as "m:ss" and as a bar that
// empties from the mode's starting time to 0, followed every frame. The mode belongs to
// the level's fight manager, which may make a new one when the level starts over, so
// the widget holds the manager and asks it for its mode each frame: once the manager is
// gone, or its mode is not the money-tower one, the widget stands still.

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <string>

namespace Rampart::Combat::Bars {
class FillProgressBar;
}
namespace Rampart::UI::Widgets {
class TimerView;
}
namespace Corvane::Rampart::Core::Fighting {
class FightManager;
}
namespace Corvane::Rampart::Core::Fighting::FightModes {
class MoneyTowerModeHandler;
}

namespace Rampart::UI::Hud {

class LevelLeftTimeWidget final : public Engine::Behaviour {
public:
    // Set in the editor; either may be empty.
    Engine::Ref<Widgets::TimerView> _timerView;
    Engine::Ref<Combat::Bars::FillProgressBar> _fillProgressBar;

    // Follows the money-tower mode of `fight`: the bar's maximum is the mode's starting
    // time, its value the time left.
    void Init(Corvane::Rampart::Core::Fighting::FightManager& fight);

    // The followed mode; null without one.
    const Corvane::Rampart::Core::Fighting::FightModes::MoneyTowerModeHandler* Mode() const;

    void Update() override;

    std::string TypeName() const override { return "LevelLeftTimeWidget"; }

private:
    void ShowTime(float leftTime);

    Engine::Ref<Corvane::Rampart::Core::Fighting::FightManager> _fightManager;
    // The whole seconds the text shows, so that it is written only when they change.
    int _shownSeconds = -1;
};

} // namespace Rampart::UI::Hud
