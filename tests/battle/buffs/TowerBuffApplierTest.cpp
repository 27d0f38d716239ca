// The tower's buff applier: what it applies (the holder's buffs, then the buff
// modules'), to every module, and what it announces afterwards.

#include "battle/buffs/TowerBuffApplier.h"

#include "battle/tower/BuffBlockPreset.h"
#include "engine/objects/Behaviour.h"
#include "tests/battle/tower/TowerTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace RampartTests {
namespace {

using Rampart::Battle::Buffs::TowerBuffApplier;
using Rampart::Meta::Upgrades::ParameterTypes;
using Rampart::Meta::Upgrades::UpgradeMode;

// A holder that lives in the scene, as the level's buff manager does.
class SceneBuffManager final : public Engine::Behaviour, public Rampart::Battle::Buffs::IBuffManager {
public:
    // Appends without clearing, so the buffs already gathered in the list stay in front.
    void GetBuffs(std::vector<const BuffConfig*>& out) const override {
        out.insert(out.end(), Buffs.begin(), Buffs.end());
    }
    // Plain pointers: the test owns the configs and must keep them alive for as long as the holder
    // may be asked.
    std::vector<const BuffConfig*> Buffs;
};

class TowerBuffApplierTest : public TowerFixture {};

TEST_F(TowerBuffApplierTest, TheHoldersBuffsComeFirstThenEachBuffModulesInModuleOrder) {
    const auto held = MakeBuff(ParameterTypes::Damage, UpgradeMode::AddBase, 1);
    buffs.Buffs = {held.get()};
    // The gun is placed first but contributes nothing to the expected list, since it is not a buff
    // module.
    Place(BlockType::Gun, 3, 1);
    TowerPart& first = Place(BlockType::LvlUp, 4, 1);
    TowerPart& second = Place(BlockType::SpeedUp, 5, 1);
    TowerBuffApplier applier(*tower, buffs);

    std::vector<const BuffConfig*> aggregated;
    applier.AggregateBuffs(aggregated);

    std::vector<const BuffConfig*> expected{held.get()};
    for (const TowerPart* part : {&first, &second}) {
        // The cast to a reference throws if a placed part has no buff preset, so a wrong setup
        // fails loudly instead of shortening the expected list.
        for (const auto& buff :
             dynamic_cast<const Rampart::Battle::Tower::BuffBlockPreset&>(*part->BlockPreset()).Buffs) {
            expected.push_back(buff.Get());
        }
    }
    // Compares pointers in order, so an equal copy of a config would not do.
    EXPECT_EQ(aggregated, expected);
}

TEST_F(TowerBuffApplierTest, ApplyingAgainStartsFromNothingAndAnnouncesTheUpdateOnce) {
    TowerPart& gun = Place(BlockType::Gun, 3, 1);
    TowerBuffApplier applier(*tower, buffs);
    int updates = 0;
    applier.BlockParametersUpdated.Subscribe([&] { ++updates; });
    const auto lvl = MakeBuff(ParameterTypes::Lvl, UpgradeMode::AddBase, 1);
    buffs.Buffs = {lvl.get()};

    // Two runs over the same single buff: the level goes from 1 to 2 and stays there, though each
    // run announces itself. With the run after the clearing that makes three updates.
    applier.UpdateBlocksParameters();
    applier.UpdateBlocksParameters();
    EXPECT_EQ(gun.Level(), 2) << "not 3: each application resets first";

    buffs.Buffs.clear();
    applier.UpdateBlocksParameters();
    EXPECT_EQ(gun.Level(), 1);
    EXPECT_EQ(updates, 3);
}

TEST_F(TowerBuffApplierTest, AHolderInTheSceneThatIsGoneHoldsNoBuffs) {
    auto& holder = Engine::SceneObject::Create("Buffs").AddComponent<SceneBuffManager>();
    const auto lvl = MakeBuff(ParameterTypes::Lvl, UpgradeMode::AddBase, 1);
    holder.Buffs = {lvl.get()};
    TowerPart& gun = Place(BlockType::Gun, 3, 1);
    TowerBuffApplier applier(*tower, holder);
    applier.UpdateBlocksParameters();
    ASSERT_EQ(gun.Level(), 2);

    Engine::Object::Destroy(holder.GetSceneObject());
    // A frame runs after the destruction so that the holder is really gone before the applier asks
    // again. The config itself is still alive in this test, so the level can only drop because the
    // holder no longer counts.
    Frames(1);
    applier.UpdateBlocksParameters();

    EXPECT_EQ(gun.Level(), 1);
}

} // namespace
} // namespace RampartTests
