// One module: what the template of each kind makes, locking, the fixings and build look
// that follow the joined flag, preparation, activation, the side's look, immortality and
// health reaching the shield, and the module's end.

#include "app/input/ModuleInputHandler.h"
#include "battle/constructor/ConnectionsView.h"
#include "battle/constructor/Connector.h"
#include "battle/constructor/ConnectorsHandler.h"
#include "battle/misc/CollidersHolder.h"
#include "battle/tower/AutoAttackingBlock.h"
#include "battle/tower/BlockConfig.h"
#include "battle/tower/CoreBlock.h"
#include "battle/tower/Deflector.h"
#include "battle/tower/ManualAttackingBlock.h"
#include "battle/tower/MoneyBlock.h"
#include "battle/tower/PassiveBlock.h"
#include "battle/tower/ShieldBlock.h"
#include "battle/tower/TowerPartBattle.h"
#include "combat/damage/DamageableLight.h"
#include "combat/drag/DragObject.h"
#include "combat/props/Shield.h"
#include "core/effects/MeshOutline.h"
#include "core/timers/MaterialSetter.h"
#include "core/visuals/VisualPreset.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "tests/battle/tower/TowerTestSupport.h"

#include <gtest/gtest.h>

#include <ostream>
#include <typeindex>
#include <typeinfo>

namespace RampartTests {
namespace {

using namespace Rampart::Battle::Tower;
using Rampart::Combat::Damage::Team;

// One row of the table below. The row drives both the making of the module and the expectations,
// so a wrong row fails its own test case and no other.
struct KindCase {
    BlockType Type;
    // Serves twice: appended to "Block." it must give the template's name, and it is also the
    // suffix of the test's name, so it has to be unique in the table and hold nothing but letters,
    // digits or underscores.
    const char* Name;
    // A type_index because, unlike the type_info behind it, it can be copied and compared as a
    // plain value.
    std::type_index Behaviour;
    // Joints made for the kind's footprint and rule, and how many of them are sockets.
    int Joints;
    int Sockets;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// KindCase; without it a failing case would print the struct's raw bytes.
void PrintTo(const KindCase& c, std::ostream* os) {
    *os << c.Name;
}

// A kind is covered by having a row here. For example, Gun expects 4 joints with 1 socket among
// them, which leaves 3 joints that are not sockets.
const KindCase Kinds[] = {
    {BlockType::Gun, "Gun", typeid(ManualAttackingBlock), 4, 1},
    {BlockType::RailGun, "RailGun", typeid(ManualAttackingBlock), 6, 1},
    {BlockType::Missle, "Missle", typeid(ManualAttackingBlock), 4, 1},
    {BlockType::Shield, "Shield", typeid(ShieldBlock), 4, 1},
    {BlockType::LvlUp, "LvlUp", typeid(PassiveBlock), 4, 1},
    {BlockType::SpeedUp, "SpeedUp", typeid(PassiveBlock), 4, 1},
    {BlockType::Core, "Core", typeid(CoreBlock), 4, 4},
    {BlockType::LinkingBlock, "LinkingBlock", typeid(PassiveBlock), 4, 4},
    // Ground row only: nothing below it to join.
    {BlockType::Engine, "Engine", typeid(PassiveBlock), 3, 3},
    {BlockType::AutoTurret, "AutoTurret", typeid(AutoAttackingBlock), 4, 1},
    // Needs no joint.
    {BlockType::Drone, "Drone", typeid(AutoAttackingBlock), 0, 0},
    {BlockType::Deflector, "Deflector", typeid(Deflector), 6, 1},
    {BlockType::MoneyBox, "MoneyBox", typeid(MoneyBlock), 0, 0},
};

// The parameter comes in through WithParamInterface and not TestWithParam, because the fixture
// already brings the GoogleTest base class and a second copy of it would be ambiguous.
class ModuleTemplateTest : public TowerFixture, public ::testing::WithParamInterface<KindCase> {};

TEST_P(ModuleTemplateTest, MakesAModuleOfItsKindWithABehaviourPerLevelAndItsJoints) {
    const KindCase& kind = GetParam();
    EXPECT_EQ(TowerPartTemplateName(kind.Type), std::string("Block.") + kind.Name);

    // Started at level 1 and not placed, so everything checked below comes from the template and
    // the start, not from a neighbour or the grid.
    TowerPart& part = MakePart(kind.Type);

    ASSERT_NE(part.Config(), nullptr);
    EXPECT_EQ(part.Config()->Blueprint, TowerPartTemplateName(kind.Type)) << "the name the catalogue gives";
    EXPECT_EQ(part.Type(), kind.Type);
    EXPECT_EQ(part.Constructor()->Type(), kind.Type);
    // The behaviours of all levels have to exist at once, even though the module stands at level
    // 1. A failed count stops the test before the loop.
    ASSERT_EQ(static_cast<int>(part.BlockLogics().size()), part.MaxLevel());
    for (const auto& behaviour : part.BlockLogics()) {
        // typeid of the dereferenced pointer gives the dynamic type, and the match is exact: a
        // class derived from the expected one would fail.
        EXPECT_EQ(std::type_index(typeid(*behaviour.Get())), kind.Behaviour);
        EXPECT_TRUE(behaviour->_normalPart.IsAlive());
        EXPECT_TRUE(behaviour->_explodedPart.IsAlive());
        EXPECT_FALSE(behaviour->_collidersHolder->_colliders.empty());
    }
    const auto& joints = part.ConnectorsHandler()->GetAll();
    EXPECT_EQ(static_cast<int>(joints.size()), kind.Joints);
    int sockets = 0;
    for (const auto& joint : joints) {
        sockets += joint->IsSocket() ? 1 : 0;
        EXPECT_EQ(joint->Owner().Get(), &part);
    }
    EXPECT_EQ(sockets, kind.Sockets);
    // Holds for the kinds without joints too: Drone and MoneyBox expect 0 fixings.
    EXPECT_EQ(static_cast<int>(part._connections->BlockHolders().size()), kind.Joints)
        << "a fixing per joint";
    EXPECT_EQ(part.IsLock(), kind.Type == BlockType::Core) << "only the core is made locked";
}

INSTANTIATE_TEST_SUITE_P(EveryKind, ModuleTemplateTest, ::testing::ValuesIn(Kinds),
                         [](const ::testing::TestParamInfo<KindCase>& kind) {
                             // Becomes the last part of the test's name, as in
                             // EveryKind/ModuleTemplateTest.<test>/Gun, so one kind can be run by
                             // a filter.
                             return std::string(kind.param.Name);
                         });

class TowerPartTest : public TowerFixture {};

TEST_F(TowerPartTest, LockingStopsTheDragAndTheInput) {
    TowerPart& gun = MakePart(BlockType::Gun);
    // The input handler and the drag object are separate parts, and the lock has to reach both of
    // them; the references are taken once and watched through both changes.
    auto& input = *gun._moduleInputHandler.Get();
    auto& drag = *gun.Constructor()->_dragObject.Get();

    gun.SetIsLock(true);
    EXPECT_TRUE(gun.IsLock());
    EXPECT_FALSE(drag.Active());
    EXPECT_FALSE(input.Active());
    EXPECT_FALSE(input.IsEnabled());

    // The way back matters as much: a lock that could switch things off but not on again would
    // leave the module impossible to drag.
    gun.SetIsLock(false);
    EXPECT_FALSE(gun.IsLock());
    EXPECT_TRUE(drag.Active());
    EXPECT_TRUE(input.Active());
    EXPECT_TRUE(input.IsEnabled());
}

TEST_F(TowerPartTest, TheFixingsShowWhileJoinedAndTheBlockLookOnlyInTheBuildStage) {
    Place(BlockType::Core, 3, 0);
    // Directly above the core, and Place brings the joins up to date, so the gun starts out joined
    // and its fixings are already showing.
    TowerPart& gun = Place(BlockType::Gun, 3, 1);
    Engine::SceneObject& fixings = *gun._connections->_holderContainer.Get();
    ASSERT_TRUE(fixings.ActiveSelf());

    // The flag is set by hand while the gun keeps its tile, so the changes seen here come from the
    // flag and not from a move.
    gun.SetIsConnectedToTower(false);
    EXPECT_FALSE(fixings.ActiveSelf());
    EXPECT_EQ(gun.Constructor()->RootTile()->CurrentHighlight(), Build::PlacementMode::Blocked);

    // Joined again first, so that the next loss is a real change of the flag, this time after
    // preparation. The fixings must still follow it while the highlight must not.
    gun.SetIsConnectedToTower(true);
    gun.InitForBattle();
    gun.SetIsConnectedToTower(false);
    EXPECT_FALSE(fixings.ActiveSelf());
    EXPECT_EQ(gun.Constructor()->RootTile()->CurrentHighlight(), Build::PlacementMode::None)
        << "the build look is off once the module is prepared";
}

TEST_F(TowerPartTest, PreparationLocksRefillsAndRaisesFightBegin) {
    TowerPart& gun = MakePart(BlockType::Gun);
    int began = 0;
    gun._events.OnFightBegin.AddListener([&] { ++began; });
    // Lowered to 1 beforehand; at full health the refill would leave no trace to check.
    gun.Damageable()->SetHP(1);

    gun.InitForBattle();

    EXPECT_TRUE(gun.IsLock());
    EXPECT_TRUE(gun.InFightState());
    EXPECT_EQ(gun.Damageable()->HP(), gun.Damageable()->MaxHp());
    EXPECT_EQ(began, 1);
}

TEST_F(TowerPartTest, ActivatingSwitchesTheOutlineOffAndTheCollidersOn) {
    TowerPart& gun = MakePart(BlockType::Gun);
    // Shown first, so that finding it disabled later proves that activation switched it off.
    gun.Constructor()->ShowOutline(true);
    auto& outline = *gun.Constructor()->_outlines.front().Get();

    gun.ActivateBattleMode();

    EXPECT_FALSE(outline.IsEnabled());
    EXPECT_TRUE(gun.TowerPartBattle()->_collidersHolder->_colliders.front()->IsEnabled());
}

TEST_F(TowerPartTest, TheSidesLookGoesToTheBehaviourAndToTheFixings) {
    // A level other than the default of 1, so that the level handed to the behaviour can be told
    // from an untouched one.
    TowerPart& gun = MakePart(BlockType::Gun, 2);
    gun.SetTeam(Team::Enemy);

    gun.UpdateVisualPreset();

    // The test's visual service ignores the level and returns the address of the first enemy
    // preset in the shared configuration, which is why the looks can be compared as pointers
    // below.
    const auto* enemyLook = visuals.GetPreset(Team::Enemy, 2);
    ASSERT_NE(enemyLook, nullptr);
    EXPECT_EQ(gun.TowerPartBattle()->VisualPreset(), enemyLook);
    EXPECT_EQ(gun.TowerPartBattle()->VisualLevel(), 2);
    const auto& setter = *gun._connections->_materialSetter.Get();
    ASSERT_NE(setter.StartMaterial(), nullptr);
    // The fixings are checked by material name, since their setter holds a material and not the
    // preset itself.
    EXPECT_EQ(setter.StartMaterial()->Name(), enemyLook->BlockMaterial);
}

TEST_F(TowerPartTest, ImmortalityAndHealthReachTheShieldsBubble) {
    TowerPart& part = MakePart(BlockType::Shield);
    // A cast to a reference throws when the behaviour is of another type, so the test fails here
    // and does not go on with a null pointer.
    auto& shield = dynamic_cast<ShieldBlock&>(*part.TowerPartBattle());
    // The bubble has health and immortality of its own, apart from the module's; each check below
    // is therefore made on both.
    auto& bubble = *shield._shield->_damageable.Get();

    part.SetImmortal(true);
    EXPECT_TRUE(part.Damageable()->IsImmortal());
    EXPECT_TRUE(bubble.IsImmortal());

    part.SetImmortal(false);
    // Both healths are brought down separately, so that the single ResetHP on the module has to
    // restore two values.
    bubble.SetHP(1);
    part.Damageable()->SetHP(1);
    part.ResetHP();
    EXPECT_FALSE(bubble.IsImmortal());
    EXPECT_EQ(bubble.HP(), bubble.MaxHp());
    EXPECT_EQ(part.Damageable()->HP(), part.Damageable()->MaxHp());
}

TEST_F(TowerPartTest, KillingEndsTheModuleQuietlyInItsWreckOffItsParent) {
    Engine::SceneObject& holder = Engine::SceneObject::Create("Holder");
    TowerPart& gun = MakePart(BlockType::Gun);
    // Given a parent so that the null parent at the end shows a detachment; a module made by
    // MakePart has none to lose.
    gun.GetSceneObject().SetParent(&holder);
    int deaths = 0;
    // Two different death signals are counted: this one belongs to the health and must stay
    // silent, while the module's own event must be raised once.
    gun.Damageable()->OnDeath.Subscribe([&] { ++deaths; });
    int onDeath = 0;
    gun._events.OnDeath.AddListener([&] { ++onDeath; });

    gun.Kill();

    EXPECT_EQ(gun.Damageable()->HP(), 0);
    EXPECT_FALSE(gun.Damageable()->IsAlive());
    EXPECT_EQ(deaths, 0) << "no death event";
    EXPECT_EQ(onDeath, 1);
    EXPECT_FALSE(gun.TowerPartBattle()->_normalPart->ActiveSelf());
    EXPECT_TRUE(gun.TowerPartBattle()->_explodedPart->ActiveSelf());
    EXPECT_EQ(gun.GetSceneObject().Parent(), nullptr);
    EXPECT_FALSE(gun._connections->_holderContainer->ActiveSelf());
}

TEST_F(TowerPartTest, ItsOwnDeathTakesTheModuleOutOfItsTowerAndEndsIt) {
    TowerPart& gun = Place(BlockType::Gun, 3, 1);

    // Damage equal to the whole current health, so the death comes through the health itself and
    // not through Kill. The tower has to hear of it and drop its one module, taking the count from
    // 1 to 0.
    gun.Damageable()->DealDamage(gun.Damageable()->HP());

    EXPECT_EQ(tower->TowerPartsCount(), 0);
    EXPECT_TRUE(gun.TowerPartBattle()->_explodedPart->ActiveSelf());
}

TEST_F(TowerPartTest, StartingAModuleAgainLeavesItFollowingItsBlockOnce) {
    TowerPart& lvlUp = Place(BlockType::LvlUp, 3, 1);
    // The second start: Place has already started the module once through MakePart.
    lvlUp.Init(1, *tower, visuals);
    // Taken after both starts, so that reads made by them or by the placement do not count.
    const int reads = buffs.Reads;

    // Were the module following its block twice, this one change would read the buffs twice and
    // give reads + 2.
    lvlUp.Constructor()->SetLevel(2);

    EXPECT_EQ(buffs.Reads, reads + 1) << "one level change, one application";
}

} // namespace
} // namespace RampartTests
