#pragma once
// `UIHandler`: the head-up display's switch. It follows the level through its stages:
// the build-stage interface (ConstructorUIHandler) in the build stage, the fight
// interface (FightUIHandler) in the fight, the interstitial countdown only in the build
// stage, and which currency counters show. A level's loading binds both interfaces to
// that level (InitUI); every stage it enters switches them (UpdateUI). The two level
// events reach it through the shared event assets (battle/level/LevelEventAssets.h),
// heard from its creation to its destruction, so a level loaded while the display is
// hidden is still picked up.
//
// The switch itself is a table (ViewOf): what each stage shows, worked out before any
// object changes, so that one place says it and the tests read it.

#include "battle/level/LevelStage.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/ui/UiEvent.h"

#include <memory>
#include <string>

namespace Engine {
class SceneObject;
}
namespace Corvane::Rampart::Core {
class Level;
class LevelLoadedGameEvent;
class LevelStageGameEvent;
} // namespace Corvane::Rampart::Core

namespace Rampart::UI::Hud {

class ConstructorUIHandler;
class FightUIHandler;
class TimerForShowInterstitial;

class UIHandler final : public Engine::Behaviour {
public:
    // Which currency counters a stage shows (CurrenciesManager, meta/currency).
    enum class Counters {
        Unchanged,
        // Every counter but the stars.
        Constructor,
        // The stars only, once stars are earned.
        Stars,
        None,
    };

    // What a stage shows; each switch runs in the order of the members.
    struct StageView {
        bool ConstructorUI = false;
        bool FightUI = false;
        bool Countdown = false;
        Counters Currencies = Counters::Unchanged;
    };

    // Set in the editor; any may be empty.
    Engine::Ref<ConstructorUIHandler> _constructorUI;
    Engine::Ref<FightUIHandler> _fightUI;
    Engine::Ref<TimerForShowInterstitial> _timer;
    Engine::Ref<Engine::SceneObject> _mainUI;

    // What `stage` shows; `isCutScene`: the level plays its opening cut scene, whose
    // fight shows no counter at all.
    static StageView ViewOf(LevelStage stage, bool isCutScene);

    // The scene wiring: from now until destruction, a loaded level runs InitUI and an
    // entered stage UpdateUI. A second call replaces the first; a null event is not heard.
    void Listen(std::shared_ptr<Corvane::Rampart::Core::LevelLoadedGameEvent> levelLoaded,
                std::shared_ptr<Corvane::Rampart::Core::LevelStageGameEvent> levelStage);

    // Binds both interfaces to `level`, then switches to its current stage.
    void InitUI(Corvane::Rampart::Core::Level& level);
    // Switches to `stage` (ViewOf, with the bound level's cut-scene flag).
    void UpdateUI(LevelStage stage);
    // The map's show-main-interface wiring: the main interface object on or off.
    void ShowMainUI(bool show);

    // The level InitUI bound; null before, or once its object is gone.
    Corvane::Rampart::Core::Level* CurrentLevel() const;

    // Nothing shows before a level says which stage it is in (unless one has already).
    void Start() override;
    void OnDestroy() override;

    std::string TypeName() const override { return "UIHandler"; }

private:
    static void ShowCounters(Counters counters);
    void Unsubscribe();

    Engine::Ref<Corvane::Rampart::Core::Level> _level;
    std::shared_ptr<Corvane::Rampart::Core::LevelLoadedGameEvent> _levelLoadedEvent;
    std::shared_ptr<Corvane::Rampart::Core::LevelStageGameEvent> _levelStageEvent;
    Engine::UiListenerId _loadedListener = 0;
    Engine::UiListenerId _stageListener = 0;
};

} // namespace Rampart::UI::Hud
