// The look of every kind of module: what it hands the module's template (side-coloured
// body pieces in the side's material, aim pivot and muzzles for the kinds that shoot,
// spinning parts), that it stays on its footprint, that the level shows in its pips,
// and that bad requests build nothing.

#include "battle/tower/BlockLook.h"

#include "core/gameeffects/ShotPoint.h"
#include "core/visuals/VisualPreset.h"
#include "engine/log/Contract.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace RampartTests {
namespace {

using Engine::SceneObject;
using Engine::Vector2Int;
using Engine::Vector3;
using Rampart::Battle::Tower::BlockLook;
using Rampart::Battle::Tower::BlockType;
using Rampart::Battle::Tower::BuildBlockLook;

// One row of the parameterised tests. Shoots expects both an aim pivot and at least one muzzle,
// Spins at least one spinning part. The two flags are independent: AutoTurret and Drone set both,
// Shield sets neither.
struct KindCase {
    BlockType Type;
    // Ends up in the test's name through KindName, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* Name;
    // In tiles: x counts along negative z and y counts upwards, as the box in StaysOnItsFootprint
    // lays out.
    Vector2Int Size;
    bool Shoots;
    bool Spins;
};

// Each kind at the footprint it is drawn for, and one at a footprint it is not.
const KindCase Kinds[] = {
    {BlockType::Gun, "Gun", {1, 1}, true, false},
    {BlockType::RailGun, "RailGun", {1, 2}, true, false},
    {BlockType::RailGun, "RailGunOneTile", {1, 1}, true, false},
    {BlockType::Missle, "Missle", {1, 2}, true, false},
    {BlockType::Missle, "MissleOneTile", {1, 1}, true, false},
    {BlockType::Shield, "Shield", {1, 1}, false, false},
    {BlockType::LvlUp, "LvlUp", {1, 1}, false, false},
    {BlockType::SpeedUp, "SpeedUp", {1, 1}, false, true},
    {BlockType::Core, "Core", {1, 1}, false, false},
    {BlockType::Core, "CoreTwoByTwo", {2, 2}, false, false},
    {BlockType::LinkingBlock, "LinkingBlock", {1, 1}, false, false},
    {BlockType::LinkingBlock, "LinkingBlockTwoByOne", {2, 1}, false, false},
    {BlockType::Engine, "Engine", {2, 1}, false, true},
    {BlockType::Engine, "EngineOneTile", {1, 1}, false, true},
    {BlockType::AutoTurret, "AutoTurret", {1, 1}, true, true},
    {BlockType::Drone, "Drone", {1, 1}, true, true},
    {BlockType::Deflector, "Deflector", {1, 1}, false, false},
    {BlockType::MoneyBox, "MoneyBox", {1, 1}, false, false},
};

// Names the case in the test list.
void PrintTo(const KindCase& kind, std::ostream* out) {
    *out << kind.Name;
}

// Registers a material under the very name the preset carries, so "Player" gives
// "Test/Player/Block" in both places. The tests later tell the sides apart by that material name.
// The registration outlives this call, so a fixture that uses it has to clear it again.
Rampart::Core::Visuals::VisualPreset Side(const std::string& name) {
    Rampart::Core::Visuals::VisualPreset side;
    side.BlockMaterial = "Test/" + name + "/Block";
    Engine::Resources::Register<Engine::Material>(side.BlockMaterial,
                                                  std::make_shared<Engine::Material>(side.BlockMaterial));
    return side;
}

// Visits the object itself first, then its children depth first, so the root is counted and
// measured too.
void Walk(SceneObject& object, const std::function<void(SceneObject&)>& visit) {
    visit(object);
    for (int i = 0; i < object.ChildCount(); ++i) {
        Walk(object.Child(i), visit);
    }
}

// Climbs the parents starting at the object itself, so an object counts as being under its own
// transform. A null ancestor matches nothing and gives false.
bool IsUnder(const SceneObject& object, const Engine::Transform* ancestor) {
    for (const SceneObject* at = &object; at; at = at->Parent()) {
        if (&at->GetTransform() == ancestor) {
            return true;
        }
    }
    return false;
}

// The name must match exactly; each match adds the comparison's true as 1.
int CountNamed(SceneObject& root, const std::string& name) {
    int count = 0;
    Walk(root, [&](SceneObject& object) { count += object.Name() == name; });
    return count;
}

// Gives each kind a fresh module and two sides whose materials differ only in name. The sides are
// registered while the members are built, before a test body can ask for a look.
class BlockLookTest : public EngineFixture, public ::testing::WithParamInterface<KindCase> {
protected:
    BlockLookTest() : player(Side("Player")), enemy(Side("Enemy")) {
        // Off the origin, so that the look is placed relative to its module.
        module.GetTransform().SetPosition({3.0f, 2.0f, -4.0f});
    }
    // The registered materials are shared by the whole process, so they are dropped here to keep
    // them out of the next test.
    ~BlockLookTest() override { Engine::Resources::ClearRegistered(); }

    Rampart::Core::Visuals::VisualPreset player;
    Rampart::Core::Visuals::VisualPreset enemy;
    SceneObject& module = SceneObject::Create("Module");
};

// Level 2 is built for the enemy and levels 1 and 3 for the player, so a look that ignores the
// side it was given fails on one of them. Each level gets its own holder, which keeps the looks of
// earlier levels out of the checks.
TEST_P(BlockLookTest, HandsTheTemplateWhatItDrives) {
    const KindCase& kind = GetParam();
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        SceneObject& holder = SceneObject::Create("Holder", &module);
        const BlockLook look =
            BuildBlockLook(holder, kind.Type, level, kind.Size, level == 2 ? enemy : player);
        // Stops the test here on failure, because the lines below go through Root.
        ASSERT_TRUE(look.Root);
        EXPECT_EQ(look.Root->Parent(), &holder);
        ASSERT_FALSE(look.BodyRenderers.empty());
        const std::string& side = level == 2 ? enemy.BlockMaterial : player.BlockMaterial;
        for (const auto& body : look.BodyRenderers) {
            ASSERT_TRUE(body);
            EXPECT_EQ(body->SharedMaterial()->Name(), side);
            EXPECT_TRUE(IsUnder(body->GetSceneObject(), &look.Root->GetTransform()));
        }
        // Compared with the flag in both directions: a kind that does not shoot must have no aim,
        // and one that does must have it.
        EXPECT_EQ(static_cast<bool>(look.Aim), kind.Shoots);
        EXPECT_EQ(!look.Muzzles.empty(), kind.Shoots);
        for (const auto& muzzle : look.Muzzles) {
            ASSERT_TRUE(muzzle);
            EXPECT_TRUE(muzzle->GetSceneObject().GetComponent<Rampart::Core::GameEffects::ShotPoint>());
            EXPECT_TRUE(IsUnder(muzzle->GetSceneObject(), look.Aim.Get())) << "muzzles turn with the aim";
        }
        EXPECT_EQ(!look.Spinners.empty(), kind.Spins);
    }
}

// Neighbouring modules must not grow into each other: all but the aimed parts stay in
// the footprint's box (its tiles, one unit deep), whatever the level.
TEST_P(BlockLookTest, StaysOnItsFootprint) {
    const KindCase& kind = GetParam();
    const Vector3 origin = module.GetTransform().Position();
    // Tiles are centred on the module's position, so the box starts half a unit before it. With
    // the module at (3, 2, -4), a {1, 2} footprint spans (2.5, 1.5, -4.5) to (3.5, 3.5, -3.5). A
    // {2, 1} footprint grows towards negative z instead, and its low z is -5.5.
    const Vector3 low = origin + Vector3{-0.5f, -0.5f, 0.5f - static_cast<float>(kind.Size.x)};
    const Vector3 high = origin + Vector3{0.5f, static_cast<float>(kind.Size.y) - 0.5f, 0.5f};
    // Absorbs float rounding, so that a part lying exactly on the edge passes.
    constexpr float slack = 0.01f;
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        SceneObject& holder = SceneObject::Create("Holder", &module);
        const BlockLook look = BuildBlockLook(holder, kind.Type, level, kind.Size, player);
        ASSERT_TRUE(look.Root);
        Walk(*look.Root, [&](SceneObject& object) {
            const auto* renderer = object.GetComponent<Engine::MeshRenderer>();
            // Objects without a renderer have no bounds to measure, and the aimed parts may
            // overhang. The return leaves only this visit; Walk still goes on to the children.
            if (!renderer || (look.Aim && IsUnder(object, look.Aim.Get()))) {
                return;
            }
            const Engine::Bounds bounds = renderer->Bounds();
            const Vector3 min = bounds.Min();
            const Vector3 max = bounds.Max();
            EXPECT_GE(min.x, low.x - slack) << object.Name() << " reaches out in front";
            EXPECT_LE(max.x, high.x + slack) << object.Name() << " reaches out behind";
            EXPECT_GE(min.y, low.y - slack) << object.Name() << " reaches below";
            EXPECT_LE(max.y, high.y + slack) << object.Name() << " reaches above";
            EXPECT_GE(min.z, low.z - slack) << object.Name() << " reaches right";
            EXPECT_LE(max.z, high.z + slack) << object.Name() << " reaches left";
        });
    }
}

// Gives readable names such as StaysOnItsFootprint/RailGunOneTile in place of a running index.
std::string KindName(const ::testing::TestParamInfo<KindCase>& tested) {
    return tested.param.Name;
}

// Runs both TEST_P bodies once for every row, so a new row in Kinds is covered without further
// code.
INSTANTIATE_TEST_SUITE_P(EveryKind, BlockLookTest, ::testing::ValuesIn(Kinds), KindName);

// The tests here bring their own tables, and one side is enough because none of them looks at the
// colour.
class BlockLookLevelTest : public EngineFixture {
protected:
    BlockLookLevelTest() : side(Side("Player")) {}
    ~BlockLookLevelTest() override { Engine::Resources::ClearRegistered(); }

    Rampart::Core::Visuals::VisualPreset side;
};

// Above five the module is still built but the pips stop: level 4 shows 4, level 9 shows 5.
TEST_F(BlockLookLevelTest, OnePipPerLevelUpToFive) {
    struct Case {
        BlockType Type;
        Vector2Int Size;
        int Level;
        int Pips;
    };
    const Case cases[] = {
        {BlockType::Gun, {1, 1}, 1, 1},          {BlockType::Gun, {1, 1}, 2, 2},
        {BlockType::Shield, {1, 1}, 3, 3},       {BlockType::MoneyBox, {1, 1}, 5, 5},
        {BlockType::Core, {1, 1}, 9, 5},         {BlockType::Engine, {2, 1}, 9, 5},
        {BlockType::LinkingBlock, {1, 1}, 4, 4}, {BlockType::Drone, {1, 1}, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.Type)) + " at level " + std::to_string(c.Level));
        SceneObject& module = SceneObject::Create("Module");
        const BlockLook look = BuildBlockLook(module, c.Type, c.Level, c.Size, side);
        ASSERT_TRUE(look.Root);
        // Pips are found by their object name alone, so renaming them in the builder means
        // changing this string too.
        EXPECT_EQ(CountNamed(*look.Root, "LevelPip"), c.Pips);
    }
}

// Each row breaks a single argument and keeps the others valid, so a failure points at the one
// check that let it through. The kinds are numbered 0 to 12, which makes 13 the first value that
// names none; a new kind would need a higher number here.
TEST_F(BlockLookLevelTest, ABadRequestBuildsNothing) {
    struct Case {
        const char* What;
        BlockType Type;
        int Level;
        Vector2Int Size;
    };
    const Case cases[] = {
        {"level 0", BlockType::Gun, 0, {1, 1}},
        {"a negative level", BlockType::Core, -2, {1, 1}},
        {"no columns", BlockType::Engine, 1, {0, 1}},
        {"no rows", BlockType::RailGun, 1, {1, 0}},
        {"no such kind", static_cast<BlockType>(13), 1, {1, 1}},
    };
    // Lives to the end of the test, so it covers every bad request in the loop; the test needs the
    // call to return in order to inspect the look.
    Engine::ContractAbortSuspension suspension;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        SceneObject& module = SceneObject::Create("Module");
        const BlockLook look = BuildBlockLook(module, c.Type, c.Level, c.Size, side);
        // Looks at the module as well as the result, since a half-built child could stay behind
        // even when the returned look is empty.
        EXPECT_EQ(module.ChildCount(), 0);
        EXPECT_FALSE(look.Root);
        EXPECT_TRUE(look.BodyRenderers.empty());
        EXPECT_FALSE(look.Aim);
        EXPECT_TRUE(look.Muzzles.empty());
        EXPECT_TRUE(look.Spinners.empty());
    }
}

} // namespace
} // namespace RampartTests
