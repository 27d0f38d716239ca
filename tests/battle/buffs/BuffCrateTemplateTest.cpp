// The buff crate as a level scene drops it: the game's crate template and the shipped
// drop settings; a crate falls on the enemies' side, and shot it bursts where it was and
// then its icon flies to the tower with its buff, while a crate that lands gives nothing.

#include "app/config/GameConfig.h"
#include "battle/buffs/BuffConfig.h"
#include "battle/buffs/BuffSpawner.h"
#include "battle/buffs/BuffView.h"
#include "battle/buffs/BuffWidget.h"
#include "battle/buffs/TowerBuffEffects.h"
#include "battle/buffs/TowerBuffManager.h"
#include "combat/damage/DamageableLight.h"
#include "core/motion/AutoDestroy.h"
#include "engine/log/Log.h"
#include "engine/objects/Transform.h"
#include "tests/battle/level/LevelTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace RampartTests {
namespace {

using Rampart::Battle::Buffs::BuffSpawner;
using Rampart::Battle::Buffs::BuffView;
using Rampart::Battle::Buffs::TowerBuffManager;
using Rampart::Combat::Damage::Team;

// Runs the crate of the real game in a real level, in frames of a thirtieth of a second, to check
// that the shipped template and settings fit together. The spawner drops a crate, and the tests
// follow it either through gunfire to its burst, flying icon and buff, or down to the ground where
// it vanishes. Progress depends on frames being run: destruction, the flight of the icon and the
// end of the burst are checked only after some have passed.
constexpr float Frame = 1.0f / 30.0f;

// A level opened after three completed levels, whose fight drops crates.
class BuffCrateTest : public LevelFixture {
protected:
    // The fight data is set and the game started before the level is opened. Three completed
    // levels is the first count at which the shipped settings drop crates.
    BuffCrateTest() {
        SetFightData(FightMode::KillEveryone);
        StartGame(3);
        level = &Open();
        buffs = level->TowerBuffManager();
        spawner = level->GetSceneObject().GetComponentInChildren<BuffSpawner>();
    }

    // Searches the level anew on each call, so the result shows the crates that exist now.
    // Pointers from an earlier call may be stale after a frame.
    std::vector<BuffView*> Crates() const {
        std::vector<BuffView*> crates;
        level->GetSceneObject().GetComponentsInChildren(crates, true);
        return crates;
    }

    // Takes the first AutoDestroy in the scene as the burst, or null if there is none. Another
    // object with that component would be mistaken for it.
    static Rampart::Core::Motion::AutoDestroy* Burst() {
        return Engine::SceneObject::FindFirstObjectByType<Rampart::Core::Motion::AutoDestroy>();
    }

    const Rampart::App::Config::BuffsSettings& Shipped() const {
        return Rampart::App::Config::GameConfig::Instance().BuffsSettings;
    }

    // Plain pointers into the opened level; the fixture does not own them.
    Level* level = nullptr;
    TowerBuffManager* buffs = nullptr;
    BuffSpawner* spawner = nullptr;
};

TEST_F(BuffCrateTest, TheShippedSettingsDropCratesAfterEveryThirdLevelWithBuffsThatRead) {
    Engine::LogCapture log;
    // Initialises the spawner again under the log capture, because the level was opened before the
    // capture began.
    spawner->Init(*buffs, Shipped());
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0) << "every crate buff reads";
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0);
    EXPECT_FALSE(Shipped().TimesForSpawnBooster.empty()) << "crates fall in the drop levels' fights";

    std::vector<int> dropsOn;
    // Zero is a multiple of three too, yet it is expected to give no crate, since dropping begins
    // later.
    for (int completed = 0; completed <= 10; ++completed) {
        if (spawner->CanSpawn(completed)) {
            dropsOn.push_back(completed);
        }
    }
    EXPECT_EQ(dropsOn, (std::vector<int>{3, 6, 9}));
}

TEST_F(BuffCrateTest, AShotCrateBurstsWhereItWasThenItsIconFliesToTheTowerWithItsBuff) {
    spawner->SpawnBuff();
    ASSERT_EQ(Crates().size(), 1u);
    BuffView& crate = *Crates().front();
    const float start = crate.GetTransform().Position().y;
    Frames(10, Frame);
    EXPECT_LT(crate.GetTransform().Position().y, start) << "it falls";
    auto& hittable = *crate._damageable;
    EXPECT_EQ(hittable.Team(), Team::Enemy) << "the player's guns shoot it";
    // Copied now, because the crate is gone by the time the burst is compared with its place.
    const Engine::Vector3 at = crate.GetTransform().Position();

    int hits = 0;
    // The limit of 100 ends the loop should the damage fail to kill the crate.
    while (hittable.IsAlive() && hits < 100) {
        EXPECT_TRUE(hittable.TryDealDamage(10, Team::Player, {}));
        ++hits;
    }
    EXPECT_GT(hits, 1) << "a crate takes more than one bullet";
    // Gives the dead crate a frame to disappear from the level.
    Frames(1, Frame);

    EXPECT_TRUE(Crates().empty());
    ASSERT_NE(Burst(), nullptr) << "its destroy effect shows";
    EXPECT_LT((Burst()->GetTransform().Position() - at).Magnitude(), 0.5f);
    ASSERT_NE(buffs->Effects()->LatestIcon(), nullptr) << "its icon flies";
    EXPECT_TRUE(buffs->ActiveBuffs().empty()) << "the buff comes with the icon";

    // Ninety frames are three seconds, enough for the icon to arrive and for the burst to remove
    // itself.
    Frames(90, Frame);
    ASSERT_EQ(buffs->ActiveBuffs().size(), 1u);
    // The settings list buffs by resource path while the buff knows its bare name, so the folder
    // is put in front before the search.
    const std::string given = "Buffs/" + buffs->ActiveBuffs().front().Config()->Name;
    const auto& list = Shipped().DroppingBuffs;
    EXPECT_NE(std::find(list.begin(), list.end(), given), list.end()) << given;
    EXPECT_EQ(Burst(), nullptr) << "the burst is gone after a moment";
}

TEST_F(BuffCrateTest, ACrateThatLandsGivesNothing) {
    spawner->SpawnBuff();
    ASSERT_EQ(Crates().size(), 1u);

    // Waits at most 600 frames, which is 20 seconds, and stops as soon as the crate is gone. A
    // crate that stays up fails the first check below.
    for (int frame = 0; frame < 600 && !Crates().empty(); ++frame) {
        Frames(1, Frame);
    }

    EXPECT_TRUE(Crates().empty()) << "it came down";
    EXPECT_TRUE(buffs->ActiveBuffs().empty());
    // No icon and no burst either: landing takes a different way out than being shot.
    EXPECT_EQ(buffs->Effects()->LatestIcon(), nullptr);
    EXPECT_EQ(Burst(), nullptr);
}

} // namespace
} // namespace RampartTests
