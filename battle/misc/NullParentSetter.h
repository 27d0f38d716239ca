#pragma once
// `NullParentSetter`: each time its object is switched on it leaves its parent for the
// root of its scene, where it was in the world. An effect made under a moving block
// then stays where it was started instead of following the block.

#include "engine/objects/Behaviour.h"
#include "engine/objects/SceneObject.h"

#include <string>

namespace Corvane::Rampart::Misc {

class NullParentSetter : public Engine::Behaviour {
public:
    void OnEnable() override { GetSceneObject().SetParent(nullptr, true); }

    std::string TypeName() const override { return "NullParentSetter"; }
};

} // namespace Corvane::Rampart::Misc
