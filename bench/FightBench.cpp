// A fight's frame: 40 guns of the tower (machineguns and rocket launchers with the
// shipped presets and ammunition) firing at 100 targets, about 100 pooled projectiles
// in flight, hits with their pooled effects, all under a game context and a main
// camera as in the game. It shows what a steady fight frame costs and that, once the
// pools are warm, such a frame allocates nothing (habit 10).
//
// Each gun is driven as a tower block drives it: every frame it is asked CanShooting
// and, when free, given the next target with TryShoot (the attack path without a
// routine, so that an attack allocates no coroutine frame).
//
// The benchmark fails with an error, rather than printing a number, when any timed
// frame allocated, or when the fight it claims to measure did not happen: no shot
// fired, no damage dealt, or projectiles not coming back to their pools.

#include "AllocationCounter.h"
#include "FightScene.h"
#include "combat/ammo/AmmoConfig.h"
#include "combat/ammo/AmmoHandler.h"
#include "combat/damage/DamageUtils.h"
#include "combat/damage/DamageableLight.h"
#include "combat/damage/TeamData.h"
#include "combat/weapons/WeaponBehaviour.h"
#include "combat/weapons/WeaponTemplates.h"
#include "combat/weapons/WeaponsConfig.h"
#include "core/pools/BulletPool.h"
#include "core/pools/EffectPool.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace Rampart::Bench {

namespace {

using Combat::Damage::DamageableLight;
using Combat::Damage::DamageUtils;
using Combat::Damage::Team;
using Combat::Weapons::WeaponBehaviour;
using Combat::Weapons::WeaponsConfig;

// Long enough for every gun to have fired several salvoes, for the first projectiles
// to have hit or expired (3 s at most), and for the pools and the engine's lists to
// have grown to the fight's high-water mark: 20 s of fight, after which new peaks of
// projectiles in flight no longer come.
constexpr int FightWarmUpFrames = 1200;

constexpr int Lanes = 4;
constexpr int GunsPerLane = 10;
constexpr int TargetsPerLane = 25;
constexpr int TargetRows = 5;
// Every fourth gun is a rocket launcher.
constexpr int RocketEvery = 4;
constexpr int MachinegunMuzzles = 3;
constexpr int RocketMuzzles = 2;
// Far enough to outlive any run of the benchmark: 10 damage a bullet hit.
constexpr int TargetHp = 1'000'000'000;
// Seconds between the first attacks of two guns: the 40 spread over a machinegun's period.
constexpr double AttackStagger = 0.04;

// The tower block's part in an attack: ask the gun, give it the next target of its lane.
// Counts the shots its gun fired (a salvo's shots show as the gun's muzzle index).
class GunDriver final : public Engine::Behaviour {
public:
    Engine::Ref<WeaponBehaviour> Gun;
    std::vector<Engine::Ref<Engine::Transform>> Targets;
    WeaponBehaviour::ShootInfo Info;
    // Seconds of the fight before the first attack, so that the tower does not fire
    // all its guns in the same frame.
    double FirstAttackAt = 0.0;

    void Update() override {
        WeaponBehaviour* gun = Gun.Get();
        if (!gun || Targets.empty() || Engine::Time::ScaledTime() < FirstAttackAt) {
            return;
        }
        CountShots(*gun);
        if (!gun->CanShooting()) {
            return;
        }
        Info.Target = Targets[_nextTarget];
        _nextTarget = (_nextTarget + 1) % Targets.size();
        if (gun->TryShoot(Info)) {
            // A new salvo counts its muzzles from 0 and has fired its first shot.
            _seenIndex = 0;
            CountShots(*gun);
        }
    }

    std::uint64_t Shots() const { return _shots; }

    std::string TypeName() const override { return "GunDriver"; }

private:
    void CountShots(const WeaponBehaviour& gun) {
        const int index = gun.CurrentBulletIndex();
        if (index > _seenIndex) {
            _shots += static_cast<std::uint64_t>(index - _seenIndex);
        }
        _seenIndex = index;
    }

    std::size_t _nextTarget = 0;
    int _seenIndex = 0;
    std::uint64_t _shots = 0;
};

DamageableLight& MakeTarget(Engine::Vector3 position) {
    Engine::SceneObject& object = Engine::SceneObject::Create("Target");
    object.SetActive(false);
    object.GetTransform().SetPosition(position);
    object.SetLayer(DamageUtils::GetTeamData(Team::Enemy)->Layer);
    object.AddComponent<Engine::Rigidbody>().SetIsKinematic(true);
    object.AddComponent<Engine::BoxCollider>();
    auto& damageable = object.AddComponent<DamageableLight>();
    damageable.SetTeam(Team::Enemy);
    damageable.SetMaxHp(TargetHp);
    object.SetActive(true);
    return damageable;
}

struct Fight {
    std::vector<DamageableLight*> Targets;
    std::vector<GunDriver*> Drivers;
    std::vector<Core::Pools::BulletPool*> ProjectilePools;
    Core::Pools::EffectPool* HitEffects = nullptr;
};

// Four lanes across the fight's plane (guns aim within their lane's y-z plane): ten
// guns stacked at the tower's front, twenty-five targets in five rows and five ranks
// ahead, the nearest rank 20 m away.
void BuildFight(Fight& fight) {
    Engine::SceneObject& pools = Engine::SceneObject::Create("Pools");
    Combat::Weapons::CreateAmmoPools(pools);

    const WeaponsConfig& config = WeaponsConfig::Instance();
    const Combat::Weapons::GunPreset* presets[] = {config.FindGun("Machinegun"),
                                                   config.FindGun("RocketLauncher")};
    for (int lane = 0; lane < Lanes; ++lane) {
        const float x = 3.0f * static_cast<float>(lane);
        std::vector<Engine::Ref<Engine::Transform>> laneTargets;
        for (int t = 0; t < TargetsPerLane; ++t) {
            const float y = 1.0f + 3.0f * static_cast<float>(t % TargetRows);
            const float z = 20.0f + 6.0f * static_cast<float>(t / TargetRows);
            DamageableLight& target = MakeTarget({x, y, z});
            fight.Targets.push_back(&target);
            laneTargets.emplace_back(target.GetTransform());
        }
        for (int g = 0; g < GunsPerLane; ++g) {
            const bool rocket = (lane * GunsPerLane + g) % RocketEvery == RocketEvery - 1;
            const Combat::Weapons::GunPreset& preset = *presets[rocket ? 1 : 0];
            Engine::SceneObject& block = Engine::SceneObject::Create("Tower Block");
            block.GetTransform().SetPosition({x, 1.0f + 1.5f * static_cast<float>(g), 0.0f});
            WeaponBehaviour& gun =
                Combat::Weapons::CreateGun(block, rocket ? RocketMuzzles : MachinegunMuzzles);
            gun.Init(DamageUtils::GetTeamData(Team::Player));
            auto& driver = block.AddComponent<GunDriver>();
            driver.Gun = gun;
            // Each gun starts on another target of its lane.
            driver.Targets = laneTargets;
            std::rotate(driver.Targets.begin(), driver.Targets.begin() + (g * 7) % TargetsPerLane,
                        driver.Targets.end());
            WeaponBehaviour::ShootInfo& info = driver.Info;
            info.AmmoConfig = config.FindAmmo(preset.Ammo);
            info.TeamData = DamageUtils::GetTeamData(Team::Player);
            info.SpreadRange = preset.SpreadRange;
            info.DelayInShootQueue = preset.DelayInShootQueue;
            info.DelayBetweenShoots = preset.DelayBetweenShoots;
            info.AnimationSpeedBoost = preset.AnimationSpeedBoost;
            driver.FirstAttackAt = AttackStagger * static_cast<double>(fight.Drivers.size());
            fight.Drivers.push_back(&driver);
        }
    }
    std::vector<Core::Pools::BulletPool*> bulletPools;
    pools.GetComponentsInChildren(bulletPools, true);
    fight.ProjectilePools = bulletPools;
    fight.HitEffects = pools.GetComponentInChildren<Core::Pools::EffectPool>(true);
}

int InFlight(const Fight& fight) {
    int out = 0;
    for (const Core::Pools::BulletPool* pool : fight.ProjectilePools) {
        out += pool->CurrentPool() ? pool->CurrentPool()->InGameCount() : 0;
    }
    return out;
}

std::uint64_t ShotsFired(const Fight& fight) {
    std::uint64_t shots = 0;
    for (const GunDriver* driver : fight.Drivers) {
        shots += driver->Shots();
    }
    return shots;
}

std::int64_t DamageDealt(const Fight& fight) {
    std::int64_t damage = 0;
    for (const DamageableLight* target : fight.Targets) {
        damage += target->MaxHp() - target->HP();
    }
    return damage;
}

void BM_FightFrame(benchmark::State& state) {
    FightRun run;
    Fight fight;
    if (!run.Load(state, [&fight] { BuildFight(fight); })) {
        return;
    }
    if (fight.ProjectilePools.empty() || !fight.HitEffects) {
        state.SkipWithError("the fight scene did not load");
        return;
    }
    run.WarmUp(FightWarmUpFrames, FightDelta);

    const std::uint64_t shotsBefore = ShotsFired(fight);
    const std::int64_t damageBefore = DamageDealt(fight);
    const int flyingBefore = InFlight(fight);
    std::int64_t flyingSum = 0;
    int flyingPeak = 0;
    FrameAllocationWatch watch;
    const double frameUs = run.TimeFrames(state, FightDelta, watch, [&] {
        // Outside the timed part: the count walks the pools' lists.
        const int flying = InFlight(fight);
        flyingSum += flying;
        flyingPeak = std::max(flyingPeak, flying);
    }).WallUs;

    const auto frames = static_cast<double>(state.iterations());
    const std::uint64_t shots = ShotsFired(fight) - shotsBefore;
    const double shotsPerFrame = static_cast<double>(shots) / frames;
    const double inFlight = static_cast<double>(flyingSum) / frames;
    state.counters["allocs_per_frame"] = watch.AllocationsPerFrame();
    if (watch.FramesThatAllocated() != 0) {
        // The figures go with the error: they say what the allocations cost.
        const std::string message =
            std::to_string(watch.FramesThatAllocated()) + " of " + std::to_string(watch.Frames()) +
            " fight frames allocated (" + std::to_string(watch.Allocations()) + " allocations, " +
            std::to_string(
                shots == 0 ? 0.0 : static_cast<double>(watch.Allocations()) / static_cast<double>(shots)) +
            " per shot; frame " + std::to_string(frameUs) + " us, " + std::to_string(shotsPerFrame) +
            " shots per frame, " + std::to_string(inFlight) + " in flight)";
        state.SkipWithError(message.c_str());
        return;
    }
    if (shots == 0 || DamageDealt(fight) == damageBefore) {
        state.SkipWithError("the guns fired no shot or no shot hit");
        return;
    }
    // Every shot takes a projectile out; what is not out any more came back.
    const std::int64_t returned =
        static_cast<std::int64_t>(shots) - (static_cast<std::int64_t>(InFlight(fight)) - flyingBefore);
    if (returned <= 0) {
        state.SkipWithError("no projectile went back to its pool");
        return;
    }

    state.counters["frame_us"] = frameUs;
    state.counters["shots_per_frame"] = shotsPerFrame;
    state.counters["in_flight"] = inFlight;
    state.counters["in_flight_peak"] = flyingPeak;
    state.counters["guns"] = static_cast<double>(fight.Drivers.size());
    state.counters["targets"] = static_cast<double>(fight.Targets.size());
}

// Several attacks of every gun, the rocket launchers' longest period included.
BENCHMARK(BM_FightFrame)->Iterations(TimedFightFrames)->Unit(benchmark::kMicrosecond)->UseManualTime();

} // namespace

} // namespace Rampart::Bench
