/*
 * Writes the level into the label, so that 3 reads "LVL 3", and activates the object even when no
 * label is set.
 */
#include "battle/constructor/LevelUpEffect.h"

#include "engine/objects/SceneObject.h"
#include "engine/ui/Text.h"

namespace Corvane::Rampart::Core::Constructor {

void LevelUpEffect::ShowEffect(int level) {
    if (Engine::Text* label = _levelTextField.Get()) {
        label->SetText("LVL " + std::to_string(level));
    }
    GetSceneObject().SetActive(true);
}

} // namespace Corvane::Rampart::Core::Constructor
