#pragma once
// `BoxTrigger`: every physics step it gathers the colliders (any layer) inside an
// unrotated box of `Size` around its position. Nothing acts on them yet: it never fires
// its action, and Enable/Disable do nothing. The gathered colliders are valid until the
// next step.

#include "core/triggers/PhysicalTrigger.h"
#include "engine/math/Vector3.h"

#include <array>
#include <span>

namespace Rampart::Core::Triggers {

class BoxTrigger : public PhysicalTrigger {
public:
    // Set in the builder: the full size of the box (metres).
    Engine::Vector3 Size = Engine::Vector3::One();

    void FixedUpdate() override;

    void Enable() override {}
    void Disable() override {}

    std::span<Engine::Collider* const> Overlapping() const {
        return {_overlaps.data(), static_cast<size_t>(_count)};
    }

    std::string TypeName() const override { return "BoxTrigger"; }

private:
    std::array<Engine::Collider*, 50> _overlaps{};
    int _count = 0;
};

} // namespace Rampart::Core::Triggers
