#pragma once
// `LootBoxReceivingAnimation`: flies a shot loot box along a Bezier curve whose
// handles are set in the editor.

#include "core/flytweens/BezierMovement.h"
#include "core/flytweens/ReceivingAnimation.h"

#include <memory>
#include <string>

namespace Rampart::Core::FlyTweens {

class LootBoxReceivingAnimation : public ReceivingAnimation<BezierMovement, Engine::Transform> {
public:
    // Set in the editor: the start's handle from the start, the end's handle from the target.
    Engine::Vector3 p2Offset;
    Engine::Vector3 p3Offset;

    std::string TypeName() const override { return "LootBoxReceivingAnimation"; }

protected:
    std::unique_ptr<BezierMovement> InitializeMovementTypeBase() override {
        return std::make_unique<BezierMovement>(p2Offset, p3Offset);
    }
};

} // namespace Rampart::Core::FlyTweens
