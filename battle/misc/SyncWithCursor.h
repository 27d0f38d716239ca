#pragma once
// `SyncWithCursor`: puts its object on the pointer every frame. For objects of a
// screen-space canvas, whose world units are screen pixels (engine/ui/Canvas.h).

#include "engine/input/Input.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Transform.h"

#include <string>

namespace Corvane::Rampart::Misc {

class SyncWithCursor : public Engine::Behaviour {
public:
    void Update() override {
        const Engine::Vector2 pointer = Engine::Input::MousePosition();
        GetTransform().SetPosition(Engine::Vector3(pointer.x, pointer.y, 0.0f));
    }

    std::string TypeName() const override { return "SyncWithCursor"; }
};

} // namespace Corvane::Rampart::Misc
