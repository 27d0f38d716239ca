#include "ui/constructor/BuildStageInterface.h"

#include "battle/level/Level.h"
#include "battle/level/LevelStage.h"
#include "engine/objects/SceneObject.h"

namespace Rampart::UI::Constructor {

bool BuildStageInterface::IsBuildStage() {
    const Corvane::Rampart::Core::Level* level = Corvane::Rampart::Core::Level::Instance();
    return level != nullptr && level->CurrentStage() == LevelStage::Constructor;
}

void BuildStageInterface::LateUpdate() {
    Engine::SceneObject* controls = _controls.Get();
    if (controls == nullptr) {
        return;
    }
    const bool show = IsBuildStage();
    if (controls->ActiveSelf() != show) {
        controls->SetActive(show);
    }
}

} // namespace Rampart::UI::Constructor
