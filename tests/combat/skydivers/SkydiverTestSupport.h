#pragma once
// Skydivers made from the game's own "Skydiver" template and started as the skydiver
// spawner starts them, over a tower of the player's side on the build grid (a core with
// a gun on it, fighting) for them to find and shoot at. The fight's ammunition
// pools are there, so their shots fly and hit, and a floor where dead bodies come to rest.

#include "battle/tower/BattleFieldConfig.h"
#include "combat/actors/ActorsConfig.h"
#include "combat/actors/IActorsHandler.h"
#include "combat/damage/DamageableLight.h"
#include "combat/props/Parachute.h"
#include "combat/skydivers/Skydiver.h"
#include "combat/skydivers/SkydiverTemplate.h"
#include "combat/weapons/WeaponTemplates.h"
#include "engine/objects/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "tests/battle/tower/TowerTestSupport.h"

#include <memory>
#include <string>
#include <vector>

namespace RampartTests {

using Rampart::Combat::Skydivers::Skydiver;
using Rampart::Combat::Skydivers::SkydiverStates;

// The spawner as a skydiver sees it: it counts the deaths it is told of.
class CountingActorsHandler : public Rampart::Combat::Actors::IActorsHandler {
public:
    void Died(Rampart::Combat::Actors::ActorHolder&) override { ++Deaths; }
    int Deaths = 0;
};

class SkydiverFixture : public TowerFixture {
protected:
    static constexpr float Frame = 0.02f;

    SkydiverFixture() {
        Rampart::Combat::Skydivers::RegisterSkydiverTemplates();
        Rampart::Combat::Weapons::CreateAmmoPools(Engine::SceneObject::Create("Pools"));
        MakeGround();
        core = &Place(BlockType::Core, 3, 0);
        gun = &Place(BlockType::Gun, 3, 1);
        tower->PrepareForFight();
        // Its hit colliders are on from here.
        tower->StartAttack();
    }
    // The skydivers go first, while the handler they report to still exists.
    ~SkydiverFixture() override {
        if (!runtime.IsShutDown()) {
            runtime.Shutdown();
        }
    }

    // The world position of the tower's core, where skydivers are placed around.
    Engine::Vector3 CorePosition() const { return core->GetTransform().Position(); }

    // Made at `position` and started with a copy of the "Skydiver" configuration.
    Skydiver& Spawn(Engine::Vector3 position,
                    Rampart::Combat::Skydivers::DeflectionHandler* deflectionHandler = nullptr) {
        Skydiver& skydiver = Make(position);
        skydiver.Init(handler, Rampart::Combat::Actors::ActorsConfig::Instance().Find("Skydiver")->GetCopy(),
                      nullptr, visuals, deflectionHandler);
        return skydiver;
    }

    // Made from the template, not started.
    static Skydiver& Make(Engine::Vector3 position) {
        Engine::SceneObject& object = Engine::TemplateRegistry::Get().Instantiate(
            std::string(Rampart::Combat::Skydivers::SkydiverTemplateName), position,
            Engine::Quaternion::Identity(), nullptr);
        return *object.GetComponent<Skydiver>();
    }

    // A position `height` above the ground, `distance` along z from the core: within the
    // detector's view of the tower when near enough.
    Engine::Vector3 Beside(float height, float distance = 6.0f) const {
        const Engine::Vector3 corePosition = CorePosition();
        return {corePosition.x, height, corePosition.z + distance};
    }

    // Shoots every parachute still attached to 0, first to last.
    static void ShootParachutes(Skydiver& skydiver) {
        std::vector<Engine::Ref<Rampart::Combat::Props::Parachute>> parachutes = skydiver._parachutes;
        for (const auto& parachute : parachutes) {
            if (Rampart::Combat::Props::Parachute* live = parachute.Get()) {
                live->_damageable.Get()->TryDealDamage(1000, Rampart::Combat::Damage::Team::Player, {});
            }
        }
    }

    // Frames of Frame seconds until `done` holds or `seconds` have passed; whether it held.
    template <class Done>
    bool RunUntil(Done done, float seconds) {
        for (float t = 0.0f; t < seconds; t += Frame) {
            if (done()) {
                return true;
            }
            Frames(1, Frame);
        }
        return done();
    }

    static bool Alive(const Engine::Ref<Skydiver>& skydiver) { return skydiver.IsAlive(); }

    CountingActorsHandler handler;

private:
    // The battle field's floor under y = 0, where dead bodies come to rest.
    static void MakeGround() {
        Engine::SceneObject& ground = Engine::SceneObject::Create("Ground");
        ground.SetLayer(Engine::LayerMask::NameToLayer("Floor"));
        ground.GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
        ground.AddComponent<Engine::BoxCollider>().SetSize({200.0f, 1.0f, 200.0f});
    }

protected:
    TowerPart* core = nullptr;
    TowerPart* gun = nullptr;
};

} // namespace RampartTests
