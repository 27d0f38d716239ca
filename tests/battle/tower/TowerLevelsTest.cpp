// A module's level and what serves it: the fight behaviour and preset of each level,
// levels lifted above the top level by buffs and level 0, the start level, merges,
// buffs applied again when buff modules come and go, private presets.

#include "battle/tower/AttackingBlockPreset.h"
#include "battle/tower/BlockConfig.h"
#include "battle/tower/ManualAttackingBlock.h"
#include "battle/tower/TowerPartBattle.h"
#include "combat/damage/DamageableLight.h"
#include "engine/objects/SceneObject.h"
#include "meta/upgrades/IntUpgradeableParameter.h"
#include "tests/battle/tower/TowerTestSupport.h"

#include <gtest/gtest.h>

#include <ostream>
#include <typeinfo>
#include <string>
#include <vector>

namespace RampartTests {
namespace {

using Rampart::Battle::Tower::AttackingBlockPreset;
using Rampart::Meta::Upgrades::ParameterTypes;
using Rampart::Meta::Upgrades::UpgradeMode;
using Strings = std::vector<std::string>;

// Shared checks for which level's behaviour is on and which preset is in use. The tests look at
// both, since a level change has to move the two together.
class TowerLevelsTest : public TowerFixture {
protected:
    // The levels whose behaviour objects are switched on, 1-based.
    static std::vector<int> ActiveLevels(const TowerPart& part) {
        // All active levels are collected, not just the first, so comparing with a single-element
        // list also catches an old level's behaviour left on beside the new one.
        std::vector<int> active;
        for (std::size_t i = 0; i < part.BlockLogics().size(); ++i) {
            if (part.BlockLogics()[i]->GetSceneObject().ActiveSelf()) {
                // The behaviour at index 0 serves level 1, the one at index 2 serves level 3.
                active.push_back(static_cast<int>(i) + 1);
            }
        }
        return active;
    }

    // The catalogue's shared preset, for comparison only. The level must be between 1 and the
    // number of presets: 0 would turn into a huge index.
    static Rampart::Battle::Tower::BlockPreset* EntryPreset(const TowerPart& part, int level) {
        return part.Config()->Presets[static_cast<std::size_t>(level - 1)].get();
    }

    // The module uses a private copy of the catalogue's preset of `level`, never the
    // shared one, so buffs leave the catalogue as read.
    static void ExpectOwnCopyOf(const TowerPart& part, int level) {
        const Rampart::Battle::Tower::BlockPreset* used = part.BlockPreset();
        const Rampart::Battle::Tower::BlockPreset* entry = EntryPreset(part, level);
        // This leaves only the helper, not the calling test, but it has to come before the
        // dereferences below.
        ASSERT_NE(used, nullptr);
        EXPECT_NE(used, entry);
        // On dereferenced polymorphic objects typeid gives the real type, so a copy cut down to
        // the base class would fail here.
        EXPECT_EQ(typeid(*used), typeid(*entry));
        EXPECT_EQ(used->Blueprint, entry->Blueprint);
        // Base values are compared because the copy in use may carry buffs while the catalogue's
        // preset does not.
        EXPECT_EQ(used->Hp.ValueBase, entry->Hp.ValueBase);
    }
};

// A kind of module to register and the exact list of events expected, in order.
struct RegisterCase {
    BlockType Type;
    Strings Events;
};

// GoogleTest finds this by the argument's type, so it must stay in the same namespace as the
// struct; failures then name the kind instead of dumping bytes.
void PrintTo(const RegisterCase& c, std::ostream* os) {
    *os << "kind " << static_cast<int>(c.Type);
}

class RegisterBuffTest : public TowerLevelsTest, public ::testing::WithParamInterface<RegisterCase> {};

TEST_P(RegisterBuffTest, OnlyABuffModuleAppliesTheBuffsAgainAndBeforeTowerChanged) {
    // The gun is placed before the journal starts, so its own arrival does not show up among the
    // expected events.
    TowerPart& gun = Place(BlockType::Gun, 3, 1);
    TowerPart& part = MakePart(GetParam().Type);
    Rename(part, "New");
    JournalTowerEvents();
    // The buff source writes into the same list as the tower's events, which is what makes the
    // order of applying and announcing visible.
    buffs.OnRead = [this] {
        events.push_back("Applied");
    };
    int gunLevelWhenChanged = 0;
    // The level is taken inside the event, not afterwards: a listener must already see the gun
    // lifted when the tower reports its change.
    tower->TowerChanged.Subscribe([&] { gunLevelWhenChanged = gun.Level(); });

    tower->RegisterBlock(part);

    EXPECT_EQ(events, GetParam().Events);
    // A level-up module lifts the gun from 1 to 2 before the event; for the other kinds the gun is
    // still at 1.
    EXPECT_EQ(gunLevelWhenChanged, GetParam().Type == BlockType::LvlUp ? 2 : 1);
}

// The shield is there beside the gun to show that being equipment other than a gun is not enough
// to have the buffs applied again.
INSTANTIATE_TEST_SUITE_P(Kinds, RegisterBuffTest,
                         ::testing::Values(RegisterCase{BlockType::LvlUp,
                                                        {"Added New", "Applied", "Changed"}},
                                           RegisterCase{BlockType::Gun, {"Added New", "Changed"}},
                                           RegisterCase{BlockType::Shield, {"Added New", "Changed"}}));

TEST_F(TowerLevelsTest, EachLevelActivatesItsOwnBehaviourWithItsPresetAndMaximumHealth) {
    for (int level = 1; level <= 3; ++level) {
        TowerPart& gun = MakePart(BlockType::Gun, level);
        EXPECT_EQ(ActiveLevels(gun), std::vector<int>{level});
        // The behaviour the module hands out must be the very object that is switched on: for
        // level 2, the one at index 1.
        EXPECT_EQ(gun.TowerPartBattle(), gun.BlockLogics()[static_cast<std::size_t>(level - 1)].Get());
        ExpectOwnCopyOf(gun, level);
        EXPECT_EQ(gun.Damageable()->MaxHp(), EntryPreset(gun, level)->Hp.Value());
        EXPECT_NE(dynamic_cast<Rampart::Battle::Tower::ManualAttackingBlock*>(gun.TowerPartBattle()),
                  nullptr);
    }
}

// A level buff on a module at its top level: the catalogue has no preset and the module
// no behaviour for level 4, so the top level's serve it, and nothing asks for more.
TEST_F(TowerLevelsTest, ALevelLiftedAboveTheTopKeepsTheTopLevelsBehaviourAndPreset) {
    TowerPart& gun = Place(BlockType::Gun, 3, 1, 3);
    // The pointer is remembered to show that the same behaviour object goes on serving after the
    // lift.
    auto* topBehaviour = gun.TowerPartBattle();
    const auto lvl = MakeBuff(ParameterTypes::Lvl, UpgradeMode::AddBase, 1);
    const auto hp = MakeBuff(ParameterTypes::Hp, UpgradeMode::AddBase, 50);
    buffs.Buffs = {lvl.get(), hp.get()};

    tower->UpdateTowerParameters();

    EXPECT_EQ(gun.Level(), 4);
    // The level itself is not capped: 3 plus 1 reads as 4. Only the level used to look up
    // behaviour and preset stops at 3, which keeps the index within the lists.
    EXPECT_EQ(gun.ServedLevel(), 3);
    EXPECT_EQ(ActiveLevels(gun), std::vector<int>{3});
    EXPECT_EQ(gun.TowerPartBattle(), topBehaviour);
    ExpectOwnCopyOf(gun, 3);
    // Initialised again, so the buffed health counts.
    EXPECT_EQ(gun.Damageable()->MaxHp(), EntryPreset(gun, 3)->Hp.ValueBase + 50);
    // The 50 extra health went to the module's copy, so the catalogue's own value still equals its
    // base.
    EXPECT_EQ(EntryPreset(gun, 3)->Hp.Value(), EntryPreset(gun, 3)->Hp.ValueBase);
}

TEST_F(TowerLevelsTest, AtLevelZeroNoBehaviourServesAndNoPresetIsInUse) {
    Engine::SceneObject& object = Engine::Instantiate(
        Engine::Template{Rampart::Battle::Tower::TowerPartTemplateName(BlockType::Gun)}, nullptr, false);
    TowerPart& gun = *object.GetComponent<TowerPart>();
    // The start level is never below the template's, so the template's level has to be lowered too
    // before Init can start at 0.
    gun._level = 0;

    gun.Init(0, *tower, visuals);

    EXPECT_EQ(gun.Level(), 0);
    EXPECT_TRUE(ActiveLevels(gun).empty());
    EXPECT_EQ(gun.TowerPartBattle(), nullptr);
    EXPECT_EQ(gun.BlockPreset(), nullptr);

    // The module was made by hand, so it must be registered before a tower update can reach it.
    tower->RegisterBlock(gun);
    const auto lvl = MakeBuff(ParameterTypes::Lvl, UpgradeMode::AddBase, 1);
    buffs.Buffs = {lvl.get()};
    tower->UpdateTowerParameters();

    // The buff lifts 0 to 1, and the module gains a behaviour and a private preset that it did not
    // have after Init.
    EXPECT_EQ(ActiveLevels(gun), std::vector<int>{1});
    ExpectOwnCopyOf(gun, 1);
}

// The template's own level, the level passed to Init, and the level the module must start at.
struct StartCase {
    int TemplateLevel;
    int Asked;
    int Starts;
};

void PrintTo(const StartCase& c, std::ostream* os) {
    *os << "template " << c.TemplateLevel << ", asked " << c.Asked;
}

class StartLevelTest : public TowerLevelsTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartLevelTest, TheStartLevelIsAtLeastTheTemplatesAndAtMostTheTop) {
    Engine::SceneObject& object = Engine::Instantiate(
        Engine::Template{Rampart::Battle::Tower::TowerPartTemplateName(BlockType::Gun)}, nullptr, false);
    TowerPart& gun = *object.GetComponent<TowerPart>();
    // This must be written before Init, which reads it as the lower bound of the start level.
    gun._level = GetParam().TemplateLevel;

    gun.Init(GetParam().Asked, *tower, visuals);

    EXPECT_EQ(gun.Level(), GetParam().Starts);
    // The clamped level is the parameter's base and not a buffed result, so later buffs and merges
    // build on it.
    EXPECT_EQ(gun.LevelParameter()->ValueBase, GetParam().Starts);
    EXPECT_EQ(gun.Constructor()->Level(), GetParam().Starts) << "the block shares the level";
    EXPECT_EQ(ActiveLevels(gun), std::vector<int>{GetParam().Starts});
}

// With three levels, asking for 7 is cut to 3, and 0 or -4 is raised to the template's 1. A
// template at 2 that is asked for 1 stays at 2, and asking for 2 over a template at 1 gives 2.
INSTANTIATE_TEST_SUITE_P(Levels, StartLevelTest,
                         ::testing::Values(StartCase{1, 0, 1}, StartCase{1, 7, 3}, StartCase{2, 1, 2},
                                           StartCase{1, -4, 1}, StartCase{1, 2, 2}));

TEST_F(TowerLevelsTest, AMergeWritingALevelAboveTheTopIsHeldAtTheTop) {
    TowerPart& gun = Place(BlockType::Gun, 3, 1, 2);

    // The cap applies to the base itself: 7 is stored as 3, unlike a buff, which may lift the
    // shown level past the top.
    gun.Constructor()->SetLevel(7);

    EXPECT_EQ(gun.LevelParameter()->ValueBase, 3);
    EXPECT_EQ(ActiveLevels(gun), std::vector<int>{3});
}

TEST_F(TowerLevelsTest, OnlyABuffModulesLevelChangeAppliesTheBuffsAgain) {
    TowerPart& gun = Place(BlockType::Gun, 3, 1);
    TowerPart& lvlUp = Place(BlockType::LvlUp, 4, 1);
    ASSERT_EQ(gun.Level(), 2);
    // Placing the two modules has already caused reads, so only the difference from here on
    // counts.
    const int reads = buffs.Reads;

    lvlUp.Constructor()->SetLevel(2);
    EXPECT_EQ(buffs.Reads, reads + 1);

    gun.Constructor()->SetLevel(2);
    EXPECT_EQ(buffs.Reads, reads + 1) << "a gun's level change applies nothing";
}

TEST_F(TowerLevelsTest, BuffsLeaveTheCataloguePresetAsReadAndBuffEachModuleOnce) {
    TowerPart& first = Place(BlockType::Gun, 3, 1);
    TowerPart& second = Place(BlockType::Gun, 4, 1);
    // If both guns shared one preset, buffing the tower would apply the same buff to it twice.
    ASSERT_NE(first.BlockPreset(), second.BlockPreset());
    const auto faster = MakeBuff(ParameterTypes::SpeedUp, UpgradeMode::Multiplier, 0.5f);
    buffs.Buffs = {faster.get()};

    tower->UpdateTowerParameters();
    // The second update is deliberate: if bonuses piled up, the delay would be 0.25 of its base
    // instead of 0.5.
    tower->UpdateTowerParameters();

    for (const TowerPart* part : {&first, &second}) {
        const auto& preset = dynamic_cast<const AttackingBlockPreset&>(*part->BlockPreset());
        EXPECT_FLOAT_EQ(preset.DelayBetweenShoots.Value(), preset.DelayBetweenShoots.ValueBase * 0.5f);
    }
    // The catalogue's preset must come out untouched, since modules made later copy from it.
    const auto& entry = dynamic_cast<const AttackingBlockPreset&>(*EntryPreset(first, 1));
    EXPECT_FLOAT_EQ(entry.DelayBetweenShoots.Value(), entry.DelayBetweenShoots.ValueBase);
}

TEST_F(TowerLevelsTest, AnEnemyModuleBuffsAPrivateCopyMadeOnceAndKept) {
    Engine::SceneObject& object = Engine::Instantiate(
        Engine::Template{Rampart::Battle::Tower::TowerPartTemplateName(BlockType::Gun)}, nullptr, false);
    TowerPart& gun = *object.GetComponent<TowerPart>();
    // The flag is set before Init, because Init is where the preset is chosen and copied.
    gun.SetIsCopyPreset(true);
    gun.Init(1, *tower, visuals);
    tower->RegisterBlock(gun);
    auto* copy = gun.BlockPreset();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, EntryPreset(gun, 1));
    EXPECT_NE(dynamic_cast<AttackingBlockPreset*>(copy), nullptr) << "the copy keeps its kind";
    const auto faster = MakeBuff(ParameterTypes::SpeedUp, UpgradeMode::Multiplier, 0.5f);
    buffs.Buffs = {faster.get()};

    tower->UpdateTowerParameters();
    gun.Constructor()->SetLevel(2);

    // Neither the update nor the step to level 2 replaces the copy. A module in this mode keeps
    // the preset object it started with instead of taking the one of its new level.
    EXPECT_EQ(gun.BlockPreset(), copy);
    const auto& entry = dynamic_cast<const AttackingBlockPreset&>(*EntryPreset(gun, 1));
    EXPECT_FLOAT_EQ(entry.DelayBetweenShoots.Value(), entry.DelayBetweenShoots.ValueBase);
    const auto& own = dynamic_cast<const AttackingBlockPreset&>(*copy);
    // The buff still counts once after the level change: half of the base, not a quarter.
    EXPECT_FLOAT_EQ(own.DelayBetweenShoots.Value(), own.DelayBetweenShoots.ValueBase * 0.5f);
}

TEST_F(TowerLevelsTest, AModuleOfACustomPresetCopiesThatPreset) {
    Engine::SceneObject& object = Engine::Instantiate(
        Engine::Template{Rampart::Battle::Tower::TowerPartTemplateName(BlockType::Gun)}, nullptr, false);
    TowerPart& gun = *object.GetComponent<TowerPart>();
    auto custom = std::make_shared<AttackingBlockPreset>();
    // The health is set only on the custom preset, so finding 999 as the module's maximum shows
    // where its copy came from.
    custom->Hp.ValueBase = 999;
    gun._preset = custom;
    gun._useCustomPreset = true;
    gun.SetIsCopyPreset(true);

    gun.Init(1, *tower, visuals);

    ASSERT_NE(gun.BlockPreset(), nullptr);
    // Even a preset given to the module itself is copied, so buffs would not write into the object
    // the caller still holds.
    EXPECT_NE(gun.BlockPreset(), custom.get());
    EXPECT_EQ(gun.Damageable()->MaxHp(), 999);
}

// Core, a link beside it, a level-up module hanging on the link and a gun over the
// core: the gun is lifted while the level-up module holds.
TEST_F(TowerLevelsTest, ABuffModuleCutOffInTheFightTakesItsBuffsWithIt) {
    Place(BlockType::Core, 3, 0);
    TowerPart& gun = Place(BlockType::Gun, 3, 1);
    TowerPart& link = Place(BlockType::LinkingBlock, 2, 0);
    TowerPart& lvlUp = Place(BlockType::LvlUp, 1, 0);
    // The level-up module reaches the core only through the link, so losing the link must cut it
    // off as well.
    ASSERT_TRUE(lvlUp.IsConnectedToTower());
    ASSERT_EQ(gun.Level(), 2);
    tower->PrepareForFight();

    // Only the link is killed, and no frame is run before the checks: the cut-off and the loss of
    // the buff happen within this call.
    link.ForceKill();

    // Of four modules the core and the gun remain, since the level-up module goes together with
    // the link. With its bonus gone the gun falls from 2 back to 1.
    EXPECT_EQ(tower->TowerPartsCount(), 2);
    EXPECT_EQ(gun.Level(), 1);
    EXPECT_EQ(ActiveLevels(gun), std::vector<int>{1});
}

} // namespace
} // namespace RampartTests
