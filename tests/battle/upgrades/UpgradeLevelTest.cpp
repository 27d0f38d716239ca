// A level loaded over saved permanent upgrades: its upgrade manager starts after the
// tower is restored, and the tower is buffed at once, in the build stage and into the
// fight, with no upgrade popup ever opened; a module placed later is buffed too.

#include "battle/upgrades/UpgradeManager.h"

#include "engine/prefs/PlayerPrefs.h"
#include "tests/battle/level/LevelTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace RampartTests {
namespace {

using Rampart::Battle::Tower::BlockType;
using Rampart::Battle::Tower::TowerPart;
using Rampart::Battle::Upgrades::UpgradeManager;

class UpgradeLevelTest : public LevelFixture {
protected:
    static TowerPart* Core(Level& level) {
        for (const auto& part : level.Tower()->TowerParts()) {
            if (part && part->Type() == BlockType::Core) {
                return part.Get();
            }
        }
        return nullptr;
    }
};

TEST_F(UpgradeLevelTest, ALevelOverSavedUpgradesStartsWithABuffedTowerAndKeepsItIntoTheFight) {
    // Armor at level 2: every module's health × 1.2 (the core's 600 becomes 720, a
    // basic gun's 100 becomes 120).
    Engine::PlayerPrefs::SetString(std::string(UpgradeManager::SaveKey),
                                   R"({"ActivedList":[{"Id":0,"Level":3},{"Id":1,"Level":2}]})");
    StartGame(3);
    Level& level = Open();

    ASSERT_NE(level.UpgradeManager(), nullptr);
    EXPECT_TRUE(level.UpgradeManager()->IsInitialised());
    TowerPart* core = Core(level);
    ASSERT_NE(core, nullptr);
    EXPECT_EQ(core->Damageable()->MaxHp(), 720);
    TowerPart& gun = Place(level, BlockType::Gun, 3, 1);
    EXPECT_EQ(gun.Damageable()->MaxHp(), 120) << "a module placed later";

    level.PrepareForFight();
    level.StartFight();
    EXPECT_EQ(Core(level)->Damageable()->MaxHp(), 720);
}

TEST_F(UpgradeLevelTest, WithoutSavedUpgradesTheTowerIsAsTheCatalogueMakesIt) {
    StartGame(3);
    Level& level = Open();
    TowerPart* core = Core(level);
    ASSERT_NE(core, nullptr);
    EXPECT_EQ(core->Damageable()->MaxHp(), 600);
    EXPECT_EQ(Engine::PlayerPrefs::GetString(std::string(UpgradeManager::SaveKey)),
              R"({"ActivedList":[{"Id":0,"Level":0},{"Id":1,"Level":0}]})");
}

} // namespace
} // namespace RampartTests
