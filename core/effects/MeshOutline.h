#pragma once
// `MeshOutline`: the edge highlight of a selected object. Its renderers are a shell a
// little larger than the object (a see-through copy of its shape in the highlight
// colour, made by the object's template); they draw exactly while this component is
// enabled and its object active, so switching the component is switching the outline.

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <string>
#include <vector>

namespace Engine {
class Renderer;
}

namespace Rampart::Core::Effects {

class MeshOutline : public Engine::Behaviour {
public:
    // Set in the editor: the shell's renderers.
    std::vector<Engine::Ref<Engine::Renderer>> _outlineRenderers;

    // A component switched off before its object first woke shows no shell either.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    std::string TypeName() const override { return "MeshOutline"; }

private:
    void ShowShell(bool shown);
};

} // namespace Rampart::Core::Effects
