/*
 * Turns an accepted attack into shots along one of two paths that meet in SpawnBullet: StepSalvo,
 * called from BeginSalvo and then from Update, or AnimatedSalvo, driven by the animator's Attack
 * events. Both finish in EndSalvo, which clears _shootInProgress and sets the cooldown. _info
 * holds the attack under way and _currentBulletIndex the muzzle whose turn it is; taking a
 * projectile, scheduling its refill and playing effects read that index, so it advances only after
 * them. Emptied slots refill on their own timers in Update, between salvos too.
 */
#include "combat/weapons/WeaponBehaviour.h"

#include "app/sound/SoundPlayer.h"
#include "combat/ammo/AmmoConfig.h"
#include "combat/ammo/AmmoHandler.h"
#include "combat/ammo/HitBodies.h"
#include "combat/damage/DamageUtils.h"
#include "combat/damage/TeamData.h"
#include "core/animation/WeaponAnimatorControl.h"
#include "core/gameeffects/ShotPoint.h"
#include "core/physics/PhysicsUtils.h"
#include "engine/log/Log.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"

#include <cmath>

namespace Rampart::Combat::Weapons {

namespace {

// The frame clock sums float frame times: a wait of 0.2 s after five frames of 0.04 s
// must count as over.
constexpr double ClockTolerance = 1e-6;
// The instant shot's box: 5 wide across the fight's plane, thin along it.
constexpr Engine::Vector3 InstantShotSize{5.0f, 0.1f, 0.1f};
constexpr float InstantShotDistance = 100.0f;

} // namespace

// Without spread, origin (0, 1, 0) and target (0, 4, 4) give v = (0, 3, 4) with length 5, so the
// result is (0, 0.6, 0.8). A length near zero is caught before the division.
Engine::Vector3 WeaponBehaviour::AimDirection(Engine::Vector3 origin, Engine::Vector3 target,
                                              Engine::Vector3 spread) {
    // The result is discarded, but the draw still advances the random source; removing it would
    // change the values y and z receive.
    Engine::Random::Range(-spread.x, spread.x);
    const float ry = Engine::Random::Range(-spread.y, spread.y);
    const float rz = Engine::Random::Range(-spread.z, spread.z);
    const Engine::Vector3 v{0.0f, target.y + ry - origin.y, target.z + rz - origin.z};
    const float length = v.Magnitude();
    return length > 0.00001f ? v / length : Engine::Vector3::Zero();
}

void WeaponBehaviour::Init(const Damage::TeamData* teamData) {
    _teamData = teamData;
    for (const Engine::Ref<Ammo::AmmoHandler>& slot : _ammoInstances) {
        Ammo::AmmoHandler* waiting = slot.Get();
        if (!waiting) {
            break;
        }
        waiting->SetTeamData(teamData);
    }
}

void WeaponBehaviour::UpdateAmmoVisual(int level) {
    for (const Engine::Ref<Ammo::AmmoHandler>& slot : _ammoInstances) {
        Ammo::AmmoHandler* waiting = slot.Get();
        if (!waiting) {
            break;
        }
        waiting->SetVisualLevel(level);
        _visualLevel = level;
    }
}

bool WeaponBehaviour::CanShooting() const {
    // _cooldownEnd starts at 0, so a new weapon can shoot at once.
    return !_shootInProgress && Engine::Time::ScaledTime() + ClockTolerance >= _cooldownEnd;
}

bool WeaponBehaviour::TryShoot(const ShootInfo& info) {
    if (!CanShooting()) {
        return false;
    }
    if (_hasAnimation && !_animatorControl) {
        Engine::Log::Warning("'{0}' has lost its animator: the salvo fires muzzle by muzzle", Name());
    }
    BeginSalvo(info);
    return true;
}

// The info is taken by value so that the coroutine frame holds its own copy, whatever the caller
// does with the original.
Engine::Routine WeaponBehaviour::ShootingWithCooldown(ShootInfo info) {
    if (!TryShoot(info)) {
        co_return;
    }
    // This routine only watches the flag; Update, AnimatedSalvo or OnDisable brings the salvo to
    // its end.
    while (_shootInProgress) {
        co_await Engine::NextFrame();
    }
}

void WeaponBehaviour::BeginSalvo(const ShootInfo& info) {
    _info = info;
    _teamData = info.TeamData;
    _shootInProgress = true;
    _currentBulletIndex = 0;
    // All three conditions are needed for the routine; otherwise the salvo is stepped with one
    // shot per muzzle.
    _animatedSalvo = _hasAnimation && _animatorControl && IsActiveAndEnabled();
    if (_animatedSalvo) {
        StartCoroutine(AnimatedSalvo());
        return;
    }
    _shotsLeft = static_cast<int>(_shootPoints.size());
    // -1 matches no frame, so the first shot can leave within this call even if the previous salvo
    // ended in the same frame.
    _lastStepFrame = -1;
    StepSalvo(Engine::Time::ScaledTime());
}

void WeaponBehaviour::EndSalvo() {
    _shootInProgress = false;
    _animatedSalvo = false;
    // The cooldown counts from the end of the salvo, not from its first shot.
    _cooldownEnd = Engine::Time::ScaledTime() + _info.DelayBetweenShoots;
    // The attack's target and configuration are not the weapon's to keep.
    _info.Target = nullptr;
}

// One step per frame at most, as a routine waiting between shots would: a shot, or the
// end of the salvo once the pause after the last shot has run out.
bool WeaponBehaviour::StepSalvo(double now) {
    const std::int64_t frame = Engine::Time::FrameCount();
    // The frame test keeps Update from firing a second shot in the frame in which BeginSalvo fired
    // the first. With a queue delay of 0, three muzzles therefore take three frames, and the salvo
    // ends in a fourth.
    if (frame == _lastStepFrame || now + ClockTolerance < _nextStepTime) {
        return false;
    }
    _lastStepFrame = frame;
    // With three muzzles and a queue delay of 0.2, shots leave at 0, 0.2 and 0.4 and this branch
    // ends the salvo at 0.6. With DelayBetweenShoots at 1, the weapon is ready again at 1.6.
    if (_shotsLeft <= 0) {
        EndSalvo();
        return true;
    }
    --_shotsLeft;
    SpawnBullet();
    // Measured from the actual time of this shot, so a late frame pushes the remaining shots back
    // instead of bunching them.
    _nextStepTime = now + _info.DelayInShootQueue;
    return true;
}

Engine::Routine WeaponBehaviour::AnimatedSalvo() {
    Core::Animation::WeaponAnimatorControl* control = _animatorControl.Get();
    control->SetAnimationMult(_info.AnimationSpeedBoost > 0.0f ? _info.AnimationSpeedBoost : 1.0f);
    Core::Animation::AnimatorController::Callbacks callbacks;
    // Here the number of shots follows the animation's events; _shotsLeft plays no part.
    callbacks.push_back({::Rampart::Misc::AnimatorEventListener::AnimEvent::Attack, [this] { SpawnBullet(); }});
    co_await control->PlayShootingAnim(std::move(callbacks));
    // Looked up again because the animator may have been destroyed during the wait. The salvo must
    // end either way, or CanShooting would stay false.
    if (auto* idle = _animatorControl.Get()) {
        idle->PlayIdle();
    }
    EndSalvo();
}

void WeaponBehaviour::Update() {
    const double now = Engine::Time::ScaledTime();
    // An animated salvo ends itself; stepping it here as well would add shots to those of its
    // events.
    if (_shootInProgress && !_animatedSalvo) {
        StepSalvo(now);
    }
    RecoverAmmo(now);
}

void WeaponBehaviour::OnDisable() {
    // Its routines stop and its Update no longer runs: end the salvo here, or the weapon
    // would never shoot again.
    if (_shootInProgress) {
        EndSalvo();
    }
}

void WeaponBehaviour::PlayIdle() {
    if (auto* control = _animatorControl.Get()) {
        control->PlayIdle();
    }
}

void WeaponBehaviour::Setup() {
    // Cleared first, so running Setup again does not list the muzzles twice.
    _shootPoints.clear();
    std::vector<Core::GameEffects::ShotPoint*> points;
    GetSceneObject().GetComponentsInChildren(points, true);
    for (Core::GameEffects::ShotPoint* point : points) {
        _shootPoints.emplace_back(point->GetTransform());
    }
    std::vector<Core::Animation::WeaponAnimatorControl*> controls;
    GetSceneObject().GetComponentsInChildren(controls, true);
    _animatorControl = controls.empty() ? nullptr : controls.front();
    _hasAnimation = !controls.empty();
}

// Null stands both for an index out of range and for a muzzle whose transform is gone; callers
// treat either as no shot.
Engine::Transform* WeaponBehaviour::ShootPoint(int index) const {
    if (index < 0 || index >= static_cast<int>(_shootPoints.size())) {
        return nullptr;
    }
    return _shootPoints[static_cast<std::size_t>(index)].Get();
}

void WeaponBehaviour::SpawnBullet() {
    Engine::Transform* target = _info.Target.Get();
    if (!target) {
        // A stepped salvo has already counted this shot, but the muzzle index stays where it is.
        return;
    }
    if (!_info.AmmoConfig) {
        Engine::Log::Error("'{0}' was asked to shoot without ammunition: the shot is skipped", Name());
        return;
    }
    if (_info.AmmoConfig->IsInstant) {
        InstantShot();
        return;
    }
    if (_currentBulletIndex >= static_cast<int>(_shootPoints.size())) {
        // An animation may raise more Attack events than there are muzzles: with two muzzles, the
        // third event fires from muzzle 0 again.
        _currentBulletIndex = 0;
    }
    Ammo::AmmoHandler* projectile = TakeProjectile();
    if (!projectile) {
        // Nothing left this muzzle: no effects, but the next shot uses the next muzzle,
        // and an empty slot is refilled even when it never fired.
        ScheduleRecovery();
        ++_currentBulletIndex;
        return;
    }
    // Aimed from the projectile's own position rather than from the muzzle's.
    const Engine::Vector3 direction =
        AimDirection(projectile->GetTransform().Position(), target->Position(), _info.SpreadRange);
    // Detached from the muzzle, or the projectile would go on moving with the gun.
    projectile->GetTransform().SetParent(nullptr, true);
    projectile->Fire(direction, *_info.AmmoConfig, _teamData, _info.VisualLevel);
    // This call and ShootEffects both read _currentBulletIndex, so the increment has to come last.
    ScheduleRecovery();
    ShootEffects();
    ++_currentBulletIndex;
}

void WeaponBehaviour::ScheduleRecovery() {
    if (!_recoverAmmo) {
        return;
    }
    const auto muzzle = static_cast<std::size_t>(_currentBulletIndex);
    if (_recoverAt.size() < _shootPoints.size()) {
        _recoverAt.resize(_shootPoints.size(), -1.0);
    }
    // A refill already pending keeps its time: with a recovery time of 2, a slot emptied at 10 and
    // asked for again at 11 is still due at 12.
    if (muzzle < _recoverAt.size() && _recoverAt[muzzle] < 0.0) {
        _recoverAt[muzzle] = Engine::Time::ScaledTime() + _recoverTime;
    }
}

// Without recovery a projectile is made on the spot for each shot. With recovery only the one
// waiting in the muzzle's slot will do, and null means the slot is empty.
Ammo::AmmoHandler* WeaponBehaviour::TakeProjectile() {
    if (!_recoverAmmo) {
        return MakeWaitingProjectile(_currentBulletIndex);
    }
    const auto muzzle = static_cast<std::size_t>(_currentBulletIndex);
    if (muzzle >= _ammoInstances.size()) {
        return nullptr;
    }
    Ammo::AmmoHandler* waiting = _ammoInstances[muzzle].Get();
    // Emptied as the projectile is taken, since RecoverAmmo skips a slot that still holds one.
    _ammoInstances[muzzle] = nullptr;
    return waiting;
}

Ammo::AmmoHandler* WeaponBehaviour::MakeWaitingProjectile(int muzzle) {
    Engine::Transform* point = ShootPoint(muzzle);
    if (!point || !_info.AmmoConfig) {
        return nullptr;
    }
    Ammo::AmmoHandler* made = _info.AmmoConfig->GetInstance();
    if (!made) {
        return nullptr;
    }
    Engine::Transform& placed = made->GetTransform();
    placed.SetParent(point, true);
    placed.SetPosition(point->Position());
    placed.SetRotation(point->Rotation());
    made->SetTeamData(_teamData);
    made->SetVisualLevel(_visualLevel);
    return made;
}

void WeaponBehaviour::RecoverAmmo(double now) {
    for (std::size_t muzzle = 0; muzzle < _recoverAt.size(); ++muzzle) {
        if (_recoverAt[muzzle] < 0.0 || now + ClockTolerance < _recoverAt[muzzle]) {
            continue;
        }
        // Cleared before the attempt, so a refill that fails is not retried each frame; the next
        // shot from that muzzle schedules another.
        _recoverAt[muzzle] = -1.0;
        if (muzzle >= _ammoInstances.size() || _ammoInstances[muzzle]) {
            continue;
        }
        _ammoInstances[muzzle] = MakeWaitingProjectile(static_cast<int>(muzzle));
    }
}

void WeaponBehaviour::InstantShot() {
    Engine::Transform* point = ShootPoint(_currentBulletIndex);
    if (!point) {
        return;
    }
    const Engine::Vector3 origin = point->Position();
    const Engine::Vector3 direction = AimDirection(origin, _info.Target->Position(), _info.SpreadRange);
    // With no direction to cast along, nothing is struck, but the effects still play and the
    // muzzle still advances.
    if (direction.SqrMagnitude() > 0.0f) {
        const Engine::LayerMask mask = Damage::DamageUtils::GetEnemyLayers(_teamData);
        const int damage = Damage::DamageUtils::ToDamage(_info.AmmoConfig->Damage.Value());
        const float pierced = _info.AmmoConfig->PiercedObjects.Value();
        const Damage::Team side = _teamData ? _teamData->Team : Damage::Team::Neitral;
        Ammo::HitBodies struck;
        // The cast reports nearest first; a body met again through another collider is
        // not a second piercing.
        Core::Physics::PhysicsUtils::BoxRaycastNonAlloc(
            origin, direction, InstantShotSize, InstantShotDistance, mask, [&](Engine::Collider& collider) {
                // The limit is tested before the body is recorded. A piercing count of 2 lets two
                // distinct bodies be struck and ignores the third; 0 strikes none, and 1.5 lets
                // through two.
                if (static_cast<float>(struck.Count()) >= pierced || !struck.TryAdd(collider)) {
                    return;
                }
                Core::Physics::PhysicsUtils::TryDealSingleDamage(collider, damage, side, mask, {});
            });
    }
    ShootEffects();
    ++_currentBulletIndex;
}

void WeaponBehaviour::ShootEffects() {
    if (_hasEffect) {
        for (int k = 0; k < _effectsInRow; ++k) {
            // With two effects in a row, muzzle 1 plays entries 2 and 3. Indices beyond the list
            // are skipped, so a short list only leaves later muzzles without effects.
            const int index = k + _effectsInRow * _currentBulletIndex;
            if (index < 0 || index >= static_cast<int>(_shootEffects.size())) {
                continue;
            }
            if (Engine::ParticleSystem* effect = _shootEffects[static_cast<std::size_t>(index)].Get()) {
                effect->Play();
            }
        }
    }
    if (_hasSound) {
        // A weapon without team data sounds through the enemy group.
        const bool player = _teamData && _teamData->Team == Damage::Team::Player;
        App::Sound::SoundPlayer::PlaySoundFx(&_shootAudio, player ? App::Sound::SoundPlayer::PlayerAudioGroup()
                                                                  : App::Sound::SoundPlayer::EnemyAudioGroup());
    }
}

} // namespace Rampart::Combat::Weapons
