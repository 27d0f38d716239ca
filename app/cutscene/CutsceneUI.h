#pragma once
// `CutsceneUI`: how the opening cut scene ends. When the level is playing its cut
// scene, `ShowCutSceneUI` shows the overlay and slows the game down, a step per frame,
// to the configured time scale, holds it for the configured delay, puts normal speed
// back and raises the end-of-cut-scene event. The level scene's own events call
// `InitUI` and `ShowCutSceneUI`.
//
// This folder owns the cut-scene presentation. It uses the engine's objects, routines
// and time, the scriptable events, the root game configuration (its cut-scene
// settings) and the level's cut-scene flag.

#include "app/config/CutsceneSettings.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <memory>
#include <optional>
#include <string>

namespace Corvane::Rampart::Core {
class Level;
}

namespace Rampart::Core::Scriptable {
class VoidEvent;
}

namespace Rampart::App::Cutscene {

class CutsceneUI : public Engine::Behaviour {
public:
    using CutsceneSettings = Config::CutsceneSettings;

    // Set in the builder.
    std::shared_ptr<Core::Scriptable::VoidEvent> _endCutSceneEvent;
    Engine::Ref<Engine::SceneObject> _cutSceneUI;
    // Empty: taken from the root game configuration on first use, then kept.
    std::optional<CutsceneSettings> _settings;

    void Awake() override { HideCutSceneUI(); }
    // The slow-down stops with the component; the game must not stay slowed.
    void OnDisable() override;

    const CutsceneSettings& Settings();

    // Stores the level (may be null) and hides the overlay.
    void InitUI(Corvane::Rampart::Core::Level* level);
    void HideCutSceneUI();
    // Starts the slow-down when the stored level plays its cut scene; nothing otherwise,
    // and nothing while a slow-down already runs.
    void ShowCutSceneUI();

    bool IsSlowingDown() const { return _slowingDown; }

    std::string TypeName() const override { return "CutsceneUI"; }

private:
    Engine::Routine SlowDown();

    Engine::Ref<Corvane::Rampart::Core::Level> _level;
    bool _slowingDown = false;
};

} // namespace Rampart::App::Cutscene
