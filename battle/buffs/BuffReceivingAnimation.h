#pragma once
// `BuffReceivingAnimation`: flies a buff's icon from a shot crate to the tower along a
// Bezier curve whose handles are set in the template.

#include "battle/buffs/BuffWidget.h"
#include "core/flytweens/BezierMovement.h"
#include "core/flytweens/ReceivingAnimation.h"

#include <memory>
#include <string>

namespace Rampart::Battle::Buffs {

class BuffReceivingAnimation final : public Core::FlyTweens::ReceivingAnimation<Core::FlyTweens::BezierMovement, BuffWidget> {
public:
    // Set in the template: the start's handle from the start, the end's handle from the target.
    Engine::Vector3 p2Offset;
    Engine::Vector3 p3Offset;

    std::string TypeName() const override { return "BuffReceivingAnimation"; }

protected:
    std::unique_ptr<Core::FlyTweens::BezierMovement> InitializeMovementTypeBase() override {
        return std::make_unique<Core::FlyTweens::BezierMovement>(p2Offset, p3Offset);
    }
};

} // namespace Rampart::Battle::Buffs
