#pragma once
// Weapons: `WeaponBehaviour` is the one gun of the fight, owned by the attacking tower
// blocks and the firing actors. For each attack the owner fills a `ShootInfo`, waits
// until `CanShooting` and starts the attack (`ShootingWithCooldown`, or `TryShoot` where
// the owner does not run a routine): one salvo — one shot per muzzle (`ShotPoint`), or
// one per `Attack` event of the fire animation — then the cooldown of the attack.
//
// A shot is a projectile (combat/ammo) or an instant piercing cast, which offers damage
// to the bodies a thin box meets from the muzzle toward the target, nearest first, each
// body once, up to the ammunition's piercing count. A shot that cannot be made (the
// target gone, its recoverable slot still empty, missing content) is skipped; the salvo,
// the cooldown and later attacks go on.
//
// The salvo without animation and the cooldown are timed in Update against the scaled
// clock, so an attack allocates nothing once the pools are warm; the animated salvo
// runs as a routine of the weapon. A weapon switched off in mid-salvo ends the salvo
// there and starts its cooldown, so it is never left unable to shoot.
//
// This folder owns the gun, the damage-dealer interface and the weapons configuration.
// It uses the engine's objects, time, random source and particles, the ammunition, the
// physics utilities, the damage contract, the gun animator, the sound facade and the
// muzzle markers. Main thread only.

#include "app/sound/SoundContainer.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {
class ParticleSystem;
class Transform;
} // namespace Engine

namespace Rampart::Combat::Ammo {
class AmmoHandler;
struct AmmoConfig;
} // namespace Rampart::Combat::Ammo
namespace Rampart::Combat::Damage {
struct TeamData;
}
namespace Rampart::Core::Animation {
class WeaponAnimatorControl;
}

namespace Rampart::Combat::Weapons {

class WeaponBehaviour : public Engine::Behaviour {
public:
    // What a shooter passes for one attack. The configuration and the target must
    // outlive the attack's salvo (projectiles copy what they need when fired).
    struct ShootInfo {
        Engine::Ref<Engine::Transform> Target;
        const Ammo::AmmoConfig* AmmoConfig = nullptr;
        const Damage::TeamData* TeamData = nullptr;
        // Random aiming error per axis; x is drawn and not used.
        Engine::Vector3 SpreadRange;
        // Seconds after each shot of a salvo without animation.
        float DelayInShootQueue = 0.0f;
        // Seconds of cooldown after the salvo.
        float DelayBetweenShoots = 0.0f;
        // Speed factor of the fire animation; 0 or less counts as 1.
        float AnimationSpeedBoost = 1.0f;
        int VisualLevel = 1;
    };

    // Set in the editor (Setup fills the muzzles and the animator).
    std::vector<Engine::Ref<Engine::Transform>> _shootPoints;
    bool _hasAnimation = false;
    Engine::Ref<Core::Animation::WeaponAnimatorControl> _animatorControl;
    bool _hasEffect = false;
    // `_effectsInRow` consecutive entries per muzzle, in muzzle order.
    int _effectsInRow = 1;
    std::vector<Engine::Ref<Engine::ParticleSystem>> _shootEffects;
    bool _recoverAmmo = false;
    // One slot per muzzle: the projectile waiting there, or empty.
    std::vector<Engine::Ref<Ammo::AmmoHandler>> _ammoInstances;
    // Seconds until an emptied slot is filled again.
    float _recoverTime = 0.0f;
    bool _hasSound = false;
    App::Sound::SoundContainer _shootAudio;

    // The side, also given to each waiting projectile up to the first empty slot.
    void Init(const Damage::TeamData* teamData);
    // The look of waiting projectiles (up to the first empty slot); stored only when
    // the first slot holds one.
    void UpdateAmmoVisual(int level);
    // Neither a salvo nor the cooldown is running.
    bool CanShooting() const;
    // Starts one attack. False, with nothing started, while CanShooting is false.
    bool TryShoot(const ShootInfo& info);
    // One attack as a routine that ends with the salvo (the cooldown goes on after it).
    // Ends at once when the attack cannot start. Each call makes a coroutine frame on
    // the heap: an owner that asks every frame (a tower block) calls TryShoot instead,
    // which starts the same attack and allocates nothing.
    Engine::Routine ShootingWithCooldown(ShootInfo info);
    void PlayIdle();
    // The editor step: the ShotPoint transforms of the object and its children in
    // hierarchy order, and the first WeaponAnimatorControl there.
    void Setup();

    // The unit direction from `origin` to `target` within the y-z plane, off by a random
    // error within `spread` on y and z (three draws, x first and unused); zero when the
    // two meet in that plane.
    static Engine::Vector3 AimDirection(Engine::Vector3 origin, Engine::Vector3 target, Engine::Vector3 spread);

    int CurrentBulletIndex() const { return _currentBulletIndex; }
    int VisualLevel() const { return _visualLevel; }

    void Update() override;
    void OnDisable() override;

    std::string TypeName() const override { return "WeaponBehaviour"; }

private:
    void BeginSalvo(const ShootInfo& info);
    void EndSalvo();
    bool StepSalvo(double now);
    Engine::Routine AnimatedSalvo();
    void SpawnBullet();
    Ammo::AmmoHandler* TakeProjectile();
    Ammo::AmmoHandler* MakeWaitingProjectile(int muzzle);
    void InstantShot();
    void ShootEffects();
    void ScheduleRecovery();
    void RecoverAmmo(double now);
    Engine::Transform* ShootPoint(int index) const;

    int _currentBulletIndex = 0;
    bool _shootInProgress = false;
    const Damage::TeamData* _teamData = nullptr;
    int _visualLevel = 1;

    // The attack under way.
    ShootInfo _info;
    bool _animatedSalvo = false;
    int _shotsLeft = 0;
    double _nextStepTime = 0.0;
    std::int64_t _lastStepFrame = -1;
    double _cooldownEnd = 0.0;
    // Per muzzle: when its emptied slot is filled again; negative while none waits.
    std::vector<double> _recoverAt;
};

} // namespace Rampart::Combat::Weapons
