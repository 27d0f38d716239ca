#pragma once
// `LevelWidget`: the build stage's level number, "关卡 N" with N the count of completed
// levels (LevelsManager::ActualLevel), refreshed at each level's loading.

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <string>

namespace Engine {
class Text;
}

namespace Rampart::UI::Hud {

class LevelWidget final : public Engine::Behaviour {
public:
    // Set in the editor.
    Engine::Ref<Engine::Text> _textField;

    static std::string Caption(int actualLevel);

    // The caption of the current actual level; without a game context or a text nothing
    // changes (logged).
    void UpdateView();

    std::string TypeName() const override { return "LevelWidget"; }
};

} // namespace Rampart::UI::Hud
