#pragma once
// `LevelUpEffect`: the floating label "LVL n" shown over a module when its level
// changes. The label is a text on a world-space canvas of the effect's template.

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <string>

namespace Engine {
class Text;
}

namespace Corvane::Rampart::Core::Constructor {

class LevelUpEffect final : public Engine::Behaviour {
public:
    // Set in the editor.
    Engine::Ref<Engine::Text> _levelTextField;

    // "LVL " and the level in decimal on the label, then the effect's object shown.
    void ShowEffect(int level);

    std::string TypeName() const override { return "LevelUpEffect"; }
};

} // namespace Corvane::Rampart::Core::Constructor
