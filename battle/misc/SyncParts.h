#pragma once
// `SyncParts`: keeps one transform on another every frame (a tutorial hand on the
// object it points at). Nothing moves while either is missing or gone.

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"

#include <string>

namespace Corvane::Rampart {

class SyncParts : public Engine::Behaviour {
public:
    // Set in the editor: HandObj follows TargetObj's world position.
    Engine::Ref<Engine::Transform> HandObj;
    Engine::Ref<Engine::Transform> TargetObj;

    void Update() override {
        Engine::Transform* hand = HandObj.Get();
        const Engine::Transform* target = TargetObj.Get();
        if (hand == nullptr || target == nullptr) {
            return;
        }
        hand->SetPosition(target->Position());
    }

    std::string TypeName() const override { return "SyncParts"; }
};

} // namespace Corvane::Rampart
