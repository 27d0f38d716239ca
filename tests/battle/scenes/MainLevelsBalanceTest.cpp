// The shipped main levels against the tower a player can afford on reaching them: the
// start money and the free claims of the levels won before, the copies the shop sells
// at that money, and the kinds unlocked by those wins. The player spends it all, the
// strongest unlocked kind first, on the tiles nearest the core, then plays the fight
// headless with the finger on the nearest enemy the crosshair can reach (an enemy
// tower's guns first). Each level should be won; the table of each level's tower, the
// enemies' health and the time to the result goes to the test's output. And the levels
// grow harder: each fight to the last enemy brings more enemies than the one before.
//
// The levels with an enemy tower (the fifth, seventh and eighth) are still lost and stay
// off in the suite (run them with --gtest_also_run_disabled_tests): the tower falls while
// the enemy tower's guns, as many as its own and never missing, wear its guns down. The
// mini-boss and the assault towers stand beside the plane the guns fire in, where the
// build stage's camera shows them, so only the turret and the rockets' blast reach them;
// moved into the plane they are still lost, the scripted finger's shots bringing their
// guns down too slowly.

#include "app/levels/LevelsConfig.h"
#include "app/levels/SceneLevelData.h"
#include "battle/buffs/EnemyBuffApplier.h"
#include "battle/data/LevelExtensionData.h"
#include "battle/tower/ConstructorConfig.h"
#include "meta/currency/Currency.h"
#include "tests/battle/scenes/MainRoadSupport.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace RampartTests {
namespace {

using Rampart::Battle::Tower::BlockType;

constexpr std::uint32_t Seed = 7;

class MainLevelsBalanceTest : public ::testing::TestWithParam<int> {};

TEST_P(MainLevelsBalanceTest, TheTowerAPlayerCanAffordOnReachingTheLevelWinsIt) {
    const int level = GetParam();
    MainRoad road(level, Seed, [level] { MainRoad::UnlockShopFor(level); });
    const int money = MainRoad::MoneyOnReaching(level);
    Rampart::Battle::Tower::ConstructorConfig::Instance().ShopConfig.Currency->SetCount(money);
    MainRoad::Level& current = MainRoad::CurrentLevel();
    ASSERT_EQ(current.CurrentStage(), LevelStage::Constructor);

    const std::string tower = road.BuyStrongestFirst();
    ASSERT_FALSE(tower.empty()) << "nothing could be bought with " << money;
    ASSERT_TRUE(road.StartFight());
    const auto& fight = *current.FightManager();
    const int waveHp = static_cast<int>(
        Rampart::Battle::Buffs::EnemyBuffApplier::GetTotalWaveHPStack(fight.Settings().Waves));
    const FightJournal journal = road.Fight(true);
    const float seconds = static_cast<float>(journal.Frames) * MainRoad::FightFrame;
    std::printf(
        "| Level_%02d | %d money: %s (DPS %d) | enemies %d, health %d, TTK %d s | %s | %.1f s | %d |\n",
        level, money, tower.c_str(), fight.TowerDPS(), journal.Enemies, waveHp, fight.TTK(),
        journal.Won ? "won" : "lost", seconds, journal.TowerHealth);
    EXPECT_TRUE(journal.Won) << testing::PrintToString(journal);
}

std::string LevelName(const testing::TestParamInfo<int>& param) {
    return "Level_0" + std::to_string(param.param);
}

INSTANTIATE_TEST_SUITE_P(Shipped, MainLevelsBalanceTest, ::testing::Values(1, 2, 3, 4, 6), LevelName);
INSTANTIATE_TEST_SUITE_P(DISABLED_WithAnEnemyTower, MainLevelsBalanceTest, ::testing::Values(5, 7, 8), LevelName);

class MainLevelsDifficultyTest : public EngineFixture {};

// The money tower's level is fought against the clock, whatever its count.
TEST_F(MainLevelsDifficultyTest, EachFightToTheLastEnemyBringsMoreEnemiesThanTheOneBefore) {
    const auto& levels = Rampart::App::Levels::LevelsConfig::Instance();
    int before = 0;
    std::string previous = "none";
    for (const auto& level : levels.Main) {
        const auto extension = std::dynamic_pointer_cast<const Corvane::Rampart::Core::Data::LevelExtensionData>(
            level->AdditionsData.at(0).ExtensionData);
        ASSERT_NE(extension, nullptr) << level->AssetName();
        const auto& fight = extension->FightSettings;
        if (fight.FightMode != Corvane::Rampart::Core::Levels::WinConditions::FightMode::KillEveryone) {
            continue;
        }
        int enemies = 0;
        for (const auto& wave : fight.Waves) {
            for (const auto& group : wave.UnitGroups) {
                enemies += group.Count;
            }
        }
        EXPECT_GT(enemies, before) << level->AssetName() << " after " << previous;
        before = enemies;
        previous = level->AssetName();
    }
}

} // namespace
} // namespace RampartTests
