#pragma once
// Editor data for two looks of a ragdoll: which object shows each look, and whether a
// look is to be set at all. `RagdollVisuals` is the component that carries such data in
// a scene; nothing reads them.

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneObject.h"

#include <string>
#include <vector>

namespace Rampart::Combat::Ragdoll {

enum class RagdollVisualType {
    Visual1 = 0,
    Visual2 = 1,
};

struct RagdollVisualContainer {
    RagdollVisualType VisualType = RagdollVisualType::Visual1;
    Engine::Ref<Engine::SceneObject> VisualObject;
};

struct RagdollVisual {
    bool needSetVisual = true;
    std::vector<RagdollVisualContainer> visualContainers = {{RagdollVisualType::Visual1, {}},
                                                            {RagdollVisualType::Visual2, {}}};
};

class RagdollVisuals : public Engine::Behaviour {
public:
    std::string TypeName() const override { return "RagdollVisuals"; }
};

} // namespace Rampart::Combat::Ragdoll
