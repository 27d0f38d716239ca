// The trip to the progression map and back on the whole game: the next-level request on
// the map's cadence saves everything while the level still stands, then the loading
// screen closes the level scenes and opens the map scene, started through its entry
// object; the map's way back closes the map and opens the current level again.

#include "app/config/GameConfig.h"
#include "app/levels/LevelsConfig.h"
#include "app/loading/SceneExtensions.h"
#include "app/saving/ISaveable.h"
#include "app/saving/SaveSystem.h"
#include "core/events/EventManager.h"
#include "core/events/MainEnumEvent.h"
#include "engine/objects/SceneObject.h"
#include "meta/map/scene/District.h"
#include "meta/map/scene/DistrictManager.h"
#include "meta/map/scene/MapEnterPoint.h"
#include "tests/battle/scenes/MainRoadSupport.h"
#include "ui/hud/BackToLevelButton.h"

#include <gtest/gtest.h>

namespace RampartTests {
namespace {

using Rampart::App::Loading::SceneExtensions;

bool MapOpen() {
    return SceneExtensions::IsSceneLoaded(Rampart::App::Levels::LevelsConfig::Instance().MapScene);
}
bool LevelOpen() {
    return SceneExtensions::HasSceneBeginningWith("Level") != nullptr;
}

// Notes what stood when the save-all reached it.
class SaveWitness final : public Rampart::App::Saving::ISaveable {
public:
    void LoadSave() override {}
    void Save() override {
        ++Saves;
        MapOpenAtSave = MapOpen();
        LevelOpenAtSave = LevelOpen();
    }
    int Saves = 0;
    bool MapOpenAtSave = false;
    bool LevelOpenAtSave = false;
};

TEST(MapTripTest, TheMapOpensAfterASaveOfEverythingInPlaceOfTheLevelAndTheWayBackOpensTheLevelAgain) {
    // The map's first visit.
    const int completed = Rampart::App::Config::GameConfig::Instance().MapSettings.StartingToOpenMap;
    MainRoad road(completed, 7);
    SaveWitness witness;
    Rampart::App::Saving::SaveSystem::Register(witness);
    const int loadsBefore = road.Run().LevelLoads;

    Tq::EventManager::EventManager::Invoke(MainEnumEvent::NextLevel);
    EXPECT_EQ(witness.Saves, 1);
    EXPECT_TRUE(witness.LevelOpenAtSave);
    EXPECT_FALSE(witness.MapOpenAtSave);
    road.FramesUntil([&] { return MapOpen() && !road.Run().Overlay().IsRunning(); }, 300);
    Rampart::App::Saving::SaveSystem::UnRegister(witness);

    ASSERT_TRUE(MapOpen());
    EXPECT_FALSE(LevelOpen());
    EXPECT_EQ(SceneExtensions::HasSceneBeginningWith("Environment"), nullptr);
    EXPECT_EQ(MainRoad::Level::Instance(), nullptr);
    auto* entry =
        Engine::SceneObject::FindFirstObjectByType<Corvane::Rampart::Core::ProgressionMap::MapEnterPoint>();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->_districtManager->_districts.at(0)->CurrentState(),
              Corvane::Rampart::Core::ProgressionMap::DistrictState::Opened)
        << "the map was started";

    Rampart::UI::Hud::BackToLevelButton::GoBack();
    road.FramesUntil([&] { return !MapOpen() && LevelOpen() && !road.Run().Overlay().IsRunning(); }, 300);

    EXPECT_FALSE(MapOpen());
    ASSERT_TRUE(LevelOpen());
    ASSERT_NE(MainRoad::Level::Instance(), nullptr);
    EXPECT_EQ(road.Run().LevelLoads, loadsBefore + 1);
    EXPECT_TRUE(MainRoad::ActiveScene().starts_with("Level"));
    EXPECT_EQ(MainRoad::Levels().ActualLevel(), completed) << "the same level count";
}

} // namespace
} // namespace RampartTests
