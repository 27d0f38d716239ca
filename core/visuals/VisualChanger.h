#pragma once
// `VisualChanger`: puts one look's common material on a list of renderers (a skydiver
// takes its enemy look this way when it is initialised).

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <string>
#include <vector>

namespace Engine {
class Renderer;
}

namespace Rampart::Core::Visuals {

struct VisualPreset;

class VisualChanger : public Engine::Behaviour {
public:
    // Set in the editor.
    std::vector<Engine::Ref<Engine::Renderer>> _renderer;

    // Every renderer wears the preset's common material as its shared material; when
    // that names no registered material they stay as they are (logged).
    void UpdateVisual(const VisualPreset& preset);

    std::string TypeName() const override { return "VisualChanger"; }
};

} // namespace Rampart::Core::Visuals
