#pragma once
// `LootBoxOpeningPose`: the look of the loot-box opening animation. The engine's
// animator plays the timing (its "Open" state and the event at its end); this poses
// the chest's parts from the state's normalised time, as the clip's curves would: the
// chest shakes, the lid flies up and turns, the glow swells and the block's icon grows
// out of the chest. It stops posing once the animator is switched off, so what moves
// the icon afterwards (the flight into the slot) is not fought.

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <string>

namespace Engine {
class Animator;
class Transform;
} // namespace Engine

namespace Rampart::UI::Popups {

class LootBoxOpeningPose final : public Engine::Behaviour {
public:
    // Set in the template; any part may be unset.
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::Transform> _chest;
    Engine::Ref<Engine::Transform> _lid;
    Engine::Ref<Engine::Transform> _glow;
    Engine::Ref<Engine::Transform> _lootIcon;

    // The pose at normalised time `t` of the opening (0 to 1, held after 1).
    void Pose(float t);

    void LateUpdate() override;

    std::string TypeName() const override { return "LootBoxOpeningPose"; }

private:
    // The lid's resting place, taken at the first pose.
    bool _restTaken = false;
    float _lidRestY = 0.0f;
};

} // namespace Rampart::UI::Popups
