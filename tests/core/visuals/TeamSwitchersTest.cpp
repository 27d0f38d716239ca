// The components that re-skin objects by side: materials from the game's visual
// service, layers by side, one look's common material; how they follow their team
// holder, and what they leave alone when a look cannot be had.

#include "battle/context/GameContext.h"
#include "battle/levels/LevelsManager.h"
#include "battle/states/GameStatesManager.h"
#include "battle/tower/BattleFieldConfig.h"
#include "combat/damage/DamageableLight.h"
#include "core/visuals/TeamLayerSwitcher.h"
#include "core/visuals/TeamVisualSwitcher.h"
#include "core/visuals/VisualChanger.h"
#include "core/visuals/VisualPreset.h"
#include "core/visuals/VisualSettings.h"
#include "engine/log/Contract.h"
#include "engine/log/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "tests/battle/levels/LevelsTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace RampartTests {
namespace {

using Engine::Material;
using Engine::MeshRenderer;
using Engine::SceneObject;
using Rampart::Combat::Damage::DamageableLight;
using Rampart::Combat::Damage::Team;
using Rampart::Core::Visuals::MaterialType;
using Rampart::Core::Visuals::TeamLayerSwitcher;
using Rampart::Core::Visuals::TeamVisualSwitcher;
using Rampart::Core::Visuals::VisualChanger;
using Rampart::Core::Visuals::VisualPreset;

// A registered material under each path of a look, named after its path.
void RegisterLook(const VisualPreset& look) {
    for (const std::string* path :
         {&look.CommonMaterial, &look.BlockMaterial, &look.RocketMaterial, &look.BulletMaterial}) {
        // Naming the material after its path lets a test compare what a renderer wears directly
        // with the path in the look.
        Engine::Resources::Register<Material>(*path, std::make_shared<Material>(*path));
    }
}

// The name of the renderer's material, which for registered looks is also its path, or "none"
// while it has no material.
std::string Worn(const Engine::Renderer& renderer) {
    const std::shared_ptr<Material> material = renderer.SharedMaterial();
    return material ? material->Name() : "none";
}

// Adds a working game context and two registered looks to the levels fixture, so that a switcher
// can find a material for either side.
class TeamSwitchersTest : public LevelsFixture {
protected:
    TeamSwitchersTest() {
        SceneObject& game = SceneObject::Create("Game Context");
        auto& context = game.AddComponent<Corvane::Rampart::Core::Games::GameContext>();
        auto& levels = game.AddComponent<Corvane::Rampart::Core::Levels::LevelsManager>();
        // Both managers are handed over before Init, so that the context has them when it sets
        // itself up.
        context.LevelsManager = levels;
        context.GameStatesManager = game.AddComponent<Umbra::Common::GameStatesManager>();
        context.Init();
        // The very first level: the first player look at visual level 1, the first enemy look.
        RegisterLook(Shipped().PlayerPreset.at(0));
        // Just these two looks get materials. A test that needed another visual level or enemy
        // look would have to register it first, or the switcher would find no material.
        RegisterLook(Shipped()._visualPresets.at(0));
    }
    // Registered materials are shared by the whole process, so they are cleared here to keep them
    // out of the next test.
    ~TeamSwitchersTest() override { Engine::Resources::ClearRegistered(); }

    // The looks of the real battlefield configuration. Expected paths are read from it instead of
    // being written out, so the tests hold when the configured paths change.
    static const Rampart::Core::Visuals::VisualSettings& Shipped() {
        return Rampart::Battle::Tower::BattleFieldConfig::Instance().VisualSettings;
    }

    // A hittable of `team` with a switcher of `type` over one renderer, wired while
    // inactive as a builder does.
    TeamVisualSwitcher& MakeSwitcher(Team team, MaterialType type, bool switchOnEnable = true) {
        SceneObject& object = SceneObject::Create("Block");
        object.SetActive(false);
        auto& damageable = object.AddComponent<DamageableLight>();
        // Set before the object is activated, so a switcher that switches on enable already sees
        // the right side.
        damageable.SetTeam(team);
        auto& switcher = object.AddComponent<TeamVisualSwitcher>();
        switcher._type = type;
        switcher._team = damageable;
        switcher._switchOnEnable = switchOnEnable;
        switcher._renderers.emplace_back(object.AddComponent<MeshRenderer>());
        // Enables the switcher with everything wired. With switchOnEnable set, the material is on
        // the renderer when this returns.
        object.SetActive(true);
        return switcher;
    }

    // Good for switchers from MakeSwitcher, which have exactly one renderer; an empty list must
    // not be passed in.
    static const Engine::Renderer& Renderer(const TeamVisualSwitcher& switcher) {
        return *switcher._renderers[0].Get();
    }
    // Looks up the holder on the switcher's own object and not through its _team, so it still
    // returns the original holder after SetTeamHolder has named another.
    static DamageableLight& Holder(const TeamVisualSwitcher& switcher) {
        return *switcher.GetSceneObject().GetComponent<DamageableLight>();
    }
};

TEST_F(TeamSwitchersTest, TheSwitcherWearsTheMaterialOfItsTypeFromItsSidesLook) {
    const struct {
        MaterialType Type;
        // A pointer to the member holding the path, so one row can check the same material type
        // against both the player's and the enemy's look.
        std::string VisualPreset::*Material;
    } cases[] = {
        {MaterialType::Common, &VisualPreset::CommonMaterial},
        {MaterialType::Rocket, &VisualPreset::RocketMaterial},
        {MaterialType::Bullet, &VisualPreset::BulletMaterial},
        {MaterialType::Block, &VisualPreset::BlockMaterial},
        {static_cast<MaterialType>(9), &VisualPreset::CommonMaterial},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.Type));
        TeamVisualSwitcher& switcher = MakeSwitcher(Team::Player, test.Type);
        EXPECT_EQ(Worn(Renderer(switcher)), Shipped().PlayerPreset[0].*test.Material)
            << "switched when enabled";

        // The switcher hears of the change through its subscription; no frame is run and
        // UpdateVisual is not called.
        Holder(switcher).SetTeam(Team::Enemy);
        EXPECT_EQ(Worn(Renderer(switcher)), Shipped()._visualPresets[0].*test.Material)
            << "a team change re-skins at once";
    }
}

TEST_F(TeamSwitchersTest, TheVisualLevelIsAtLeastOne) {
    TeamVisualSwitcher& switcher = MakeSwitcher(Team::Player, MaterialType::Common);
    EXPECT_EQ(switcher.VisualLevel(), 1);
    const struct {
        int Set;
        // Anything below 1 is stored as 1, so 0 and -5 both read back as 1, while 3 and 2 are kept
        // as given and the level can go down again.
        int Stored;
    } cases[] = {{3, 3}, {2, 2}, {1, 1}, {0, 1}, {-5, 1}};
    for (const auto& test : cases) {
        switcher.SetVisualLevel(test.Set);
        EXPECT_EQ(switcher.VisualLevel(), test.Stored) << test.Set;
    }
}

TEST_F(TeamSwitchersTest, OnlyAnEnabledSwitcherFollowsItsHolderAndOnlyASwitchOnEnableOneSwitchesWhenEnabled) {
    // Built with switching on enable turned off, so the renderer has no material until something
    // else triggers a switch.
    TeamVisualSwitcher& switcher = MakeSwitcher(Team::Player, MaterialType::Block, false);
    EXPECT_EQ(Worn(Renderer(switcher)), "none");

    // The holder was already on the player's side. Setting the same team again still notifies the
    // switcher, which puts on its first material.
    Holder(switcher).SetTeam(Team::Player);
    EXPECT_EQ(Worn(Renderer(switcher)), Shipped().PlayerPreset[0].BlockMaterial);

    switcher.SetEnabled(false);
    // Changed while the switcher is off, so the player's material stays. Enabling it again does
    // not catch up either, and the explicit UpdateVisual below is what brings in the enemy look.
    Holder(switcher).SetTeam(Team::Enemy);
    EXPECT_EQ(Worn(Renderer(switcher)), Shipped().PlayerPreset[0].BlockMaterial);

    switcher.SetEnabled(true);
    EXPECT_EQ(Worn(Renderer(switcher)), Shipped().PlayerPreset[0].BlockMaterial) << "no switch on enable";
    switcher.UpdateVisual();
    EXPECT_EQ(Worn(Renderer(switcher)), Shipped()._visualPresets[0].BlockMaterial);
}

TEST_F(TeamSwitchersTest, ANewHolderSkinsAtOnceAndTheOldOneNoLongerDoes) {
    TeamVisualSwitcher& switcher = MakeSwitcher(Team::Player, MaterialType::Common);
    // Kept by reference, because the test goes on changing the old holder's team after the
    // switcher has been given another.
    DamageableLight& old = Holder(switcher);
    // Turned off first, to show that a new holder skins at once without the switcher being
    // enabled.
    switcher.SetEnabled(false);
    auto& newer = SceneObject::Create("Newer").AddComponent<DamageableLight>();
    newer.SetTeam(Team::Enemy);

    switcher.SetTeamHolder(newer);
    EXPECT_EQ(Worn(Renderer(switcher)), Shipped()._visualPresets[0].CommonMaterial) << "also while disabled";

    switcher.SetEnabled(true);
    // If the switcher still listened to the old holder, this call would make it update. The enemy
    // look that stays is that of the new holder.
    old.SetTeam(Team::Player);
    EXPECT_EQ(Worn(Renderer(switcher)), Shipped()._visualPresets[0].CommonMaterial);
    // Enabling must have subscribed to the new holder, or this change would go unnoticed.
    newer.SetTeam(Team::Player);
    EXPECT_EQ(Worn(Renderer(switcher)), Shipped().PlayerPreset[0].CommonMaterial);
}

TEST_F(TeamSwitchersTest, AGoneSwitcherIsNoLongerCalledByItsHolder) {
    // Two ways to come by a holder: one switcher gets it while enabled and the other while
    // disabled. Either may have left a handler with it, so both have to be gone from it after
    // destruction.
    TeamVisualSwitcher& followed = MakeSwitcher(Team::Player, MaterialType::Common);
    TeamVisualSwitcher& givenWhileOff = MakeSwitcher(Team::Player, MaterialType::Common);
    auto& holder = SceneObject::Create("Holder").AddComponent<DamageableLight>();
    followed.SetTeamHolder(holder);
    givenWhileOff.SetEnabled(false);
    givenWhileOff.SetTeamHolder(holder);

    Engine::Object::Destroy(followed.GetSceneObject());
    Engine::Object::Destroy(givenWhileOff.GetSceneObject());
    // Lets both destructions finish, so that the holder outlives the switchers when its team
    // changes.
    Frames(1);

    // Would reach the destroyed switchers if they had left their handlers behind.
    holder.SetTeam(Team::Enemy);
    EXPECT_EQ(holder.Team(), Team::Enemy);
}

TEST_F(TeamSwitchersTest, WhatCannotBeHadLeavesTheLookAsItIs) {
    TeamVisualSwitcher& switcher = MakeSwitcher(Team::Player, MaterialType::Block);
    // The material worn before the failures. Each failed update must leave it as it was and log a
    // warning with its own reason.
    const std::string before = Worn(Renderer(switcher));
    Engine::LogCapture log;

    // A side the damage configuration lacks.
    Holder(switcher).SetTeam(static_cast<Team>(7));
    EXPECT_EQ(Worn(Renderer(switcher)), before);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "no entry for the side"));

    // A look whose material is not registered.
    Engine::Resources::ClearRegistered();
    Holder(switcher).SetTeam(Team::Enemy);
    EXPECT_EQ(Worn(Renderer(switcher)), before);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "no material is registered as"));

    // No holder.
    switcher._team = nullptr;
    switcher.UpdateVisual();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "has no team holder"));
}

TEST_F(TeamSwitchersTest, AHolderThatIsNoComponentIsRefused) {
    // Meets the holder interface without being a component. A switcher keeps its holder as a
    // reference to a component, so it cannot keep this one.
    struct Loose : Rampart::Combat::Damage::ITeamHolder {
        int SubscribeTeamChanged(TeamChangedHandler) override { return 0; }
        void UnsubscribeTeamChanged(int) override {}
        const Rampart::Combat::Damage::TeamData* TeamData() const override { return nullptr; }
    } loose;
    TeamVisualSwitcher& switcher = MakeSwitcher(Team::Player, MaterialType::Common);
    // The refusal is a contract failure, which would abort the test if it were not suspended here.
    // It shows up as a logged error instead.
    Engine::ContractAbortSuspension suspension;
    Engine::LogCapture log;

    switcher.SetTeamHolder(loose);

    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "not a component"));
    // A refused holder does not replace the current one, so the switcher still has the holder it
    // was built with.
    EXPECT_EQ(switcher._team.Get(), &Holder(switcher));
}

// Built on the plain engine fixture, because the setup of TeamSwitchersTest would create the very
// game context that has to be absent.
class TeamVisualSwitcherWithoutContextTest : public EngineFixture {};

TEST_F(TeamVisualSwitcherWithoutContextTest, WithoutAGameContextTheLookStaysAsItIs) {
    SceneObject& object = SceneObject::Create("Block");
    auto& switcher = object.AddComponent<TeamVisualSwitcher>();
    MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
    switcher._renderers.emplace_back(renderer);
    auto& holder = object.AddComponent<DamageableLight>();
    Engine::LogCapture log;

    // A new holder makes the switcher update at once, and that update is where the missing context
    // is met.
    switcher.SetTeamHolder(holder);

    EXPECT_EQ(Worn(renderer), "none");
    EXPECT_EQ(switcher.VisualService(), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "no game context"));
}

// A layer switcher goes through its entries in list order and applies those of the holder's
// current side, so the order decides when two of them name the same object.
TEST_F(TeamSwitchersTest, LayersFollowTheEntriesOfTheSideInOrder) {
    SceneObject& object = SceneObject::Create("Actor");
    object.SetActive(false);
    auto& damageable = object.AddComponent<DamageableLight>();
    damageable.SetTeam(Team::Enemy);
    SceneObject& body = SceneObject::Create("Body", &object);
    SceneObject& head = SceneObject::Create("Head", &object);
    SceneObject& shield = SceneObject::Create("Shield", &object);
    auto& switcher = object.AddComponent<TeamLayerSwitcher>();
    switcher._team = damageable;
    switcher._switchOnEnable = true;
    // Two enemy entries overlap on the head: the first sets it to 12 and the last to 13. The
    // player entry between them shows that entries of another side are passed over, and it alone
    // names the shield.
    switcher._layerSetup = {
        {Team::Enemy, 12, {body, head}},
        {Team::Player, 9, {body, head, shield}},
        {Team::Enemy, 13, {head}},
    };
    object.SetActive(true);

    EXPECT_EQ(body.Layer(), 12);
    EXPECT_EQ(head.Layer(), 13) << "the later entry of the side wins";
    EXPECT_EQ(shield.Layer(), 0) << "entries of other sides are left alone";

    // The player has a single entry naming all three objects, so they all end on 9, whatever the
    // enemy entries had set.
    damageable.SetTeam(Team::Player);
    EXPECT_EQ(body.Layer(), 9);
    EXPECT_EQ(head.Layer(), 9);
    EXPECT_EQ(shield.Layer(), 9);

    damageable.SetTeam(Team::Neitral);
    EXPECT_EQ(body.Layer(), 9) << "a side without entries changes nothing";

    // A layer the objects refuse leaves theirs.
    switcher._layerSetup.push_back({Team::Neitral, 40, {body}});
    // Lets the refused layer be logged as an error without aborting, so that the body's old layer
    // can be checked afterwards.
    Engine::ContractAbortSuspension suspension;
    Engine::LogCapture log;
    switcher.UpdateVisual();
    EXPECT_EQ(body.Layer(), 9);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Layer 40 refused"));
}

// Unlike the switchers, the changer is handed the look by its caller and has no team holder to
// follow.
TEST_F(TeamSwitchersTest, TheChangerPutsALooksCommonMaterialOnItsRenderers) {
    SceneObject& object = SceneObject::Create("Skydiver");
    auto& changer = object.AddComponent<VisualChanger>();
    MeshRenderer& body = SceneObject::Create("Body", &object).AddComponent<MeshRenderer>();
    MeshRenderer& legs = SceneObject::Create("Legs", &object).AddComponent<MeshRenderer>();
    changer._renderer = {body, legs};
    // The first enemy look, whose materials the fixture has registered.
    const VisualPreset& look = Shipped()._visualPresets[0];

    changer.UpdateVisual(look);
    EXPECT_EQ(Worn(body), look.CommonMaterial);
    EXPECT_EQ(Worn(legs), look.CommonMaterial);

    VisualPreset unknown;
    // A path with no material registered under it. The warning must name the path, and both
    // renderers keep what they wear.
    unknown.CommonMaterial = "Materials/NotThere";
    Engine::LogCapture log;
    changer.UpdateVisual(unknown);
    EXPECT_EQ(Worn(body), look.CommonMaterial);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Materials/NotThere"));
    changer.UpdateVisual(VisualPreset{});
    EXPECT_EQ(Worn(legs), look.CommonMaterial) << "an empty path names no material";
}

} // namespace
} // namespace RampartTests
