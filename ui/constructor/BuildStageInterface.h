#pragma once
// `BuildStageInterface`: shows the build stage's controls (`_controls`: the shop strip,
// the zone, restore and start-fight buttons) exactly while the current level is in its
// build stage, and hides them otherwise: before any level, during the opening cut
// scene, the transition and the fight. It looks once per frame, after the level's own
// updates, and changes the controls only when the answer changes.

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <string>

namespace Engine {
class SceneObject;
}

namespace Rampart::UI::Constructor {

class BuildStageInterface final : public Engine::Behaviour {
public:
    // Set in the editor.
    Engine::Ref<Engine::SceneObject> _controls;

    // Whether the current level is in its build stage.
    static bool IsBuildStage();

    void LateUpdate() override;

    std::string TypeName() const override { return "BuildStageInterface"; }
};

} // namespace Rampart::UI::Constructor
