#pragma once
// `BuildingGainCurrencyEffect`: what a building shows when the map credits its income:
// "+" and the amount with the currency's icon, rising over the building and fading, then
// gone until the next credit.

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "meta/currency/CurrencyType.h"

#include <string>

namespace Engine {
class CanvasGroup;
class SceneObject;
class Text;
} // namespace Engine

namespace Corvane::Rampart::Core::ProgressionMap {

class BuildingGainCurrencyEffect final : public Engine::Behaviour {
public:
    // Seconds the effect is shown.
    static constexpr float ShowSeconds = 1.6f;
    // Canvas units it rises meanwhile.
    static constexpr float RiseUnits = 60.0f;

    // Set in the editor: the icons, the amount's text, and the group that fades it.
    Engine::Ref<Engine::SceneObject> _moneyIcon;
    Engine::Ref<Engine::SceneObject> _starsIcon;
    Engine::Ref<Engine::SceneObject> _gemsIcon;
    Engine::Ref<Engine::Text> _costField;
    Engine::Ref<Engine::CanvasGroup> _animation;

    // Activates its object and plays; a credit during the play starts it over.
    void Play(Meta::Economic::Currencies::CurrencyType type, int amount);

    std::string TypeName() const override { return "BuildingGainCurrencyEffect"; }

private:
    Engine::Routine Animate();

    Engine::RoutineHandle _playing;
};

} // namespace Corvane::Rampart::Core::ProgressionMap
