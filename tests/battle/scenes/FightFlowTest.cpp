// The fight flow of a level scene as its builder wires it, in real level loads: the
// start button's transition moves the view to the fight camera and then starts the fight
// stage once, and a fresh run's opening cut scene shows the opening tower, ends once the
// tower is hurt below the setting, and hands over to the next level's build stage.

#include "app/startup/BootObjects.h"
#include "app/startup/ProjectContext.h"
#include "battle/constructor/TowerConstructor.h"
#include "battle/data/WaveConfig.h"
#include "battle/fight/MoneyTowerModeHandler.h"
#include "battle/tower/ConstructorConfig.h"
#include "combat/actors/ActorsConfig.h"
#include "combat/damage/DamageableLight.h"
#include "engine/camera/Camera.h"
#include "engine/rig/FramingBody.h"
#include "engine/rig/RigBrain.h"
#include "engine/rig/VirtualCamera.h"
#include "engine/time/Time.h"
#include "tests/battle/level/LevelTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace RampartTests {
namespace {

using Corvane::Rampart::Core::Fighting::FightModes::MoneyTowerModeHandler;
using Rampart::Battle::Tower::BlockType;
using Rampart::Combat::Damage::Team;

constexpr float Frame = 1.0f / 30.0f;

class FightFlowTest : public LevelFixture {
protected:
    FightFlowTest() {
        Engine::SceneObject& main = Engine::SceneObject::Create("Main Camera");
        main.SetTag(Engine::Camera::MainCameraTag);
        main.AddComponent<Engine::Camera>();
        brain = &main.AddComponent<Engine::RigBrain>();
    }

    std::string LiveCamera() const {
        const Engine::VirtualCamera* live = brain->ActiveVirtualCamera().Get();
        return live != nullptr ? live->Name() : "none";
    }

    // Frames of `Frame` seconds until `done` holds, at most `limit`; how many it took.
    template <class Condition>
    int FramesUntil(Condition done, int limit) {
        int frames = 0;
        while (!done() && frames < limit) {
            Frames(1, Frame);
            ++frames;
        }
        return frames;
    }

    static int FightStages(const std::vector<std::string>& journal) {
        return static_cast<int>(std::count(journal.begin(), journal.end(), "Stage Fight (level in Fight)"));
    }

    Engine::RigBrain* brain = nullptr;
};

TEST_F(FightFlowTest, TheStartButtonMovesTheViewToTheFightCameraThenStartsTheFightOnce) {
    SetFightData(FightMode::MoneyTower)->FightSettings.CameraSettings.CameraDistance = 20.0f;
    StartGame(1);
    Level& level = Open();
    Place(level, BlockType::Gun, 3, 1);
    Frames(1, Frame);
    EXPECT_EQ(LiveCamera(), "BuildCamera");
    TakeJournal();

    level.GoToFight();
    Frames(1, Frame);
    EXPECT_EQ(LiveCamera(), "FightCamera");
    EXPECT_TRUE(brain->IsBlending()) << "the view moves, it does not cut";
    auto* framing = brain->ActiveVirtualCamera()->GetComponent<Engine::FramingBody>();
    ASSERT_NE(framing, nullptr);
    EXPECT_FLOAT_EQ(framing->CameraDistance, 20.0f) << "framed by the level's fight settings";

    Frames(45, Frame);
    EXPECT_EQ(level.CurrentStage(), LevelStage::Transition) << "1.5 seconds in, the view still moves";
    const int frames = FramesUntil([&] { return level.CurrentStage() == LevelStage::Fight; }, 120);
    EXPECT_LT(frames, 120) << "the transition ended";
    EXPECT_FALSE(brain->IsBlending()) << "the fight starts once the view has arrived";
    EXPECT_TRUE(ModeOf<MoneyTowerModeHandler>(level).InProcess());

    Frames(120, Frame);
    EXPECT_EQ(FightStages(TakeJournal()), 1) << "StartFight once per transition";
    EXPECT_EQ(LiveCamera(), "FightCamera");
}

TEST_F(FightFlowTest, ATowerThatFallsDuringTheTransitionStartsNoFight) {
    SetFightData(FightMode::MoneyTower);
    StartGame(1);
    Level& level = Open();
    Place(level, BlockType::Gun, 3, 1);
    level.GoToFight();
    Frames(10, Frame);

    level.Tower()->MainBlock()->Damageable()->Kill();
    Frames(150, Frame);

    EXPECT_EQ(level.CurrentStage(), LevelStage::AfterFight);
    EXPECT_EQ(FightStages(TakeJournal()), 0);
}

TEST_F(FightFlowTest, AFreshRunsCutSceneShowsTheOpeningTowerUntilItIsHurtThenTheNextLevelBuilds) {
    auto& project = Rampart::App::Startup::BuildBootOverlays({});
    project.Init();
    // The cut scene's own enemies come late: the hits below stand in for their fire, and
    // the fight must not be won before (a fight without waves is won at once).
    Corvane::Rampart::Core::Data::WaveConfig late;
    late.DelayForSpawnFirstWave = 600.0f;
    late.UnitGroups.push_back(
        {Rampart::Combat::Actors::ActorsConfig::Instance().FindEntry("Helicopter"), 1,
         Corvane::Rampart::Core::Data::WaveConfig::SpawnType::HelicopterLeft, {}});
    SetFightData(FightMode::KillEveryone)->FightSettings.Waves = {late};
    StartGame(0);
    Level& cutScene = Open();
    ASSERT_TRUE(cutScene.IsCutScene());
    const auto& opening = Rampart::Battle::Tower::ConstructorConfig::Instance().OpeningTower;
    ASSERT_FALSE(opening.empty());
    auto& tower = *cutScene.Tower();
    EXPECT_EQ(tower.TowerPartsCount(), 1 + static_cast<int>(opening.size())) << "the core and the show";
    EXPECT_TRUE(tower.HasAttackBlocks()) << "the opening tower fights";
    const std::vector<Corvane::Rampart::Core::Constructor::BlockSavingData> coreAlone{
        {BlockType::Core, 1, Rampart::Battle::Tower::ConstructorConfig::Instance().CoreBlockPos}};
    EXPECT_EQ(cutScene._towerConstructor->SavingData().SavedActualTower, coreAlone)
        << "nothing of the show is saved";

    FramesUntil([&] { return cutScene.CurrentStage() == LevelStage::Fight; }, 150);
    ASSERT_EQ(cutScene.CurrentStage(), LevelStage::Fight) << "the cut scene's transition ends too";
    EXPECT_EQ(tower.TowerPartsCount(), 1 + static_cast<int>(opening.size())) << "the fight's cut kept it all";
    EXPECT_FALSE(tower.MainBlock()->Damageable()->IsImmortal()) << "the opening tower loses health";

    // The enemies' fire, through the hittables' one entry point: a hit a frame on the
    // modules in turn, until the slow-down shows that the tower is below the setting.
    int maxHp = 0;
    for (const auto& part : tower.TowerParts()) {
        maxHp += part->Damageable()->MaxHp();
    }
    int dealt = 0;
    for (std::size_t hit = 0; Engine::Time::TimeScale() == 1.0f && hit < 200; ++hit) {
        const Engine::Ref<Rampart::Battle::Tower::TowerPart> part =
            tower.TowerParts()[hit % tower.TowerParts().size()];
        if (part->Damageable()->TryDealDamage(5, Team::Enemy, {})) {
            dealt += 5;
        }
        Frames(1, Frame);
    }
    EXPECT_LT(Engine::Time::TimeScale(), 1.0f) << "the cut scene's end began";
    EXPECT_GT(dealt * 10, maxHp) << "not before the tower lost a tenth of its health";
    EXPECT_LE((dealt - 5) * 10, maxHp) << "as soon as it did";

    FramesUntil([&] { return Level::Instance() != nullptr && Level::Instance() != &cutScene; }, 600);
    Level* next = Level::Instance();
    ASSERT_NE(next, nullptr);
    ASSERT_NE(next, &cutScene) << "the next level loaded";
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(next->IsCutScene());
    EXPECT_EQ(next->CurrentStage(), LevelStage::Constructor);
    EXPECT_EQ(levelsManager->CompletedLevels(), 1);
    const std::vector<std::string> journal = TakeJournal();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "CutSceneEnded"), 1);
    EXPECT_EQ(next->Tower()->TowerPartsCount(), 1) << "the player builds from the core alone";
}

} // namespace
} // namespace RampartTests
