#pragma once
// `CutsceneSettings`: the opening cut scene's slow-down and the health at which the
// tutorial ends it. The cut-scene presentation names it as its own
// `CutsceneUI::CutsceneSettings` (an alias of this).

#include "engine/json/Field.h"

#include <tuple>

namespace Rampart::App::Config {

struct CutsceneSettings {
    // Progress added per frame during the slow-down (1 is full); must be positive, or
    // the slow-down never ends.
    float CutSceneSpeed = 0.0f;
    // The game's time scale at full progress.
    float CutSceneTimeScale = 0.0f;
    // Scaled seconds the full slow-down is held.
    float CutSceneDelay = 0.0f;
    // Percent of the watched object's health below which the tutorial ends the scene.
    float HPPercentForEndCutScene = 90.0f;

    static constexpr auto Fields() {
        return std::make_tuple(
            Engine::Field("CutSceneSpeed", &CutsceneSettings::CutSceneSpeed),
            Engine::Field("CutSceneTimeScale", &CutsceneSettings::CutSceneTimeScale),
            Engine::Field("CutSceneDelay", &CutsceneSettings::CutSceneDelay),
            Engine::Field("HPPercentForEndCutScene", &CutsceneSettings::HPPercentForEndCutScene));
    }
};

} // namespace Rampart::App::Config
