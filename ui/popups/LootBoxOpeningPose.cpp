/*
 * Drives the loot-box opening by code: each late update reads the animator's normalised time and
 * computes from it the chest's shake, the lid's lift, and the reveal of glow and icon. Apart from
 * the lid's stored rest height, the moved values depend on the time alone, and an unset part is
 * skipped.
 */
#include "ui/popups/LootBoxOpeningPose.h"

#include "engine/animation/Animator.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Transform.h"

#include <algorithm>
#include <cmath>

namespace Rampart::UI::Popups {
namespace {

// Where each phase lies on the animation's normalised time.
constexpr float ShakeEnd = 0.45f;
constexpr float LidStart = 0.40f;
constexpr float LidEnd = 0.70f;
constexpr float IconStart = 0.50f;
// Canvas units and degrees.
constexpr float ShakeDegrees = 7.0f;
constexpr float ShakeTurns = 5.0f;
constexpr float LidRise = 260.0f;
constexpr float LidTurnDegrees = -35.0f;
constexpr float IconRise = 140.0f;
constexpr float GlowGrowth = 0.8f;
constexpr float GlowTurnDegrees = 40.0f;
constexpr float Pi = 3.14159265f;

// 0 before `from`, 1 after `to`, eased out between.
float Phase(float t, float from, float to) {
    // For the lid at t = 0.55, x = 0.15 / 0.30 = 0.5 and the result is 1 - 0.25 = 0.75, a lift of
    // 195 units.
    const float x = std::clamp((t - from) / (to - from), 0.0f, 1.0f);
    return 1.0f - (1.0f - x) * (1.0f - x);
}

} // namespace

void LootBoxOpeningPose::LateUpdate() {
    const Engine::Animator* animator = _animator.Get();
    if (animator == nullptr || !animator->IsActiveAndEnabled()) {
        return;
    }
    Pose(animator->GetCurrentAnimatorStateInfo(0).NormalizedTime);
}

void LootBoxOpeningPose::Pose(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // Five full swings that grow with time: the last peak, at t = 0.4275, is 0.95 * 7 = 6.65
    // degrees. The sine is back at zero at `ShakeEnd`, so stopping there makes no jump.
    if (Engine::Transform* chest = _chest.Get()) {
        // The shake grows, then stops as the lid goes.
        const float shake =
            t < ShakeEnd ? std::sin(t / ShakeEnd * ShakeTurns * 2.0f * Pi) * (t / ShakeEnd) : 0.0f;
        chest->SetLocalRotation(Engine::Quaternion::Euler(0.0f, 0.0f, shake * ShakeDegrees));
    }
    if (Engine::Transform* lid = _lid.Get()) {
        // Taken once, before the first lift: reading the height anew each frame would add the rise
        // to an already raised lid.
        if (!_restTaken) {
            _lidRestY = lid->LocalPosition().y;
            _restTaken = true;
        }
        const float open = Phase(t, LidStart, LidEnd);
        const Engine::Vector3 at = lid->LocalPosition();
        lid->SetLocalPosition({at.x, _lidRestY + open * LidRise, at.z});
        lid->SetLocalRotation(Engine::Quaternion::Euler(0.0f, 0.0f, open * LidTurnDegrees));
    }
    // At t = 0.75 the reveal is 0.75: glow scale 0.2 + 0.6 = 0.8, icon height 105. Until t = 0.5
    // the icon has scale 0.
    const float reveal = Phase(t, IconStart, 1.0f);
    if (Engine::Transform* glow = _glow.Get()) {
        const float size = 0.2f + reveal * GlowGrowth;
        glow->SetLocalScale({size, size, 1.0f});
        glow->SetLocalRotation(Engine::Quaternion::Euler(0.0f, 0.0f, t * GlowTurnDegrees));
    }
    if (Engine::Transform* icon = _lootIcon.Get()) {
        icon->SetLocalScale({reveal, reveal, 1.0f});
        const Engine::Vector3 at = icon->LocalPosition();
        icon->SetLocalPosition({at.x, reveal * IconRise, at.z});
    }
}

} // namespace Rampart::UI::Popups
