// The runner track: how far the first track reaches and where its finish lies, both
// piece orders, taking the track down, the data arriving through the level manager,
// and the track following the player.

#include "app/template/LegacyRunnerLevelGenerator.h"

#include "app/gamestate/Player.h"
#include "app/template/GameElement.h"
#include "app/template/GameElementView.h"
#include "app/template/TemplateLevelData.h"
#include "core/events/EventManager.h"
#include "core/events/GenerateEnumEM.h"
#include "core/events/MainEnumEvent.h"
#include "engine/camera/Camera.h"
#include "engine/log/Contract.h"
#include "engine/log/Log.h"
#include "engine/render/Material.h"
#include "engine/resources/Resources.h"
#include "engine/scenes/TemplateRegistry.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace RampartTests {
namespace {

using Rampart::App::GameState::Player;
using Rampart::App::Template::GameElement;
using Rampart::App::Template::GameElementView;
using Rampart::App::Template::LegacyRunnerLevelData;
using Rampart::App::Template::LegacyRunnerLevelGenerator;
using Rampart::App::Template::RunnerLevelData;
using Tq::EventManager::EventManager;

// Registers track pieces of known length so that positions can be worked out by hand. Pieces lie
// end to end along z and are placed by their centre: the start sits at 0 and ends at 5, so a
// following piece of length 10 has its centre at 10 and ends at 15.
class LegacyRunnerLevelGeneratorTest : public EngineFixture {
protected:
    LegacyRunnerLevelGeneratorTest() {
        RegisterPiece("Start", 10.0f);
        RegisterPiece("Middle", 10.0f);
        RegisterPiece("Long", 20.0f);
        RegisterPiece("Finish", 6.0f, true);
        // The track hangs under an object separate from the generator, so it can still be
        // inspected after the generator is destroyed.
        root = &Engine::SceneObject::Create("Track").GetTransform();
        generator = &Engine::SceneObject::Create("Generator").AddComponent<LegacyRunnerLevelGenerator>();
        generator->SetRoot(root);
        data.LevelElements.startElement = "Start";
        data.LevelElements.finishElement = "Finish";
        // With a single middle piece to choose from, the random order gives the same track on each
        // run.
        data.LevelElements.gameElements = {"Middle"};
    }

    void RegisterPiece(const std::string& name, float length, bool withPoint = false) {
        // The factory runs later, when the generator asks for a piece, so it captures its values
        // by copy. The length goes into the z extent.
        Engine::TemplateRegistry::Get().Register(name, [name, length, withPoint]() -> Engine::SceneObject& {
            Engine::SceneObject& object = Engine::SceneObject::Create(name);
            GameElement& element = object.AddComponent<GameElement>();
            element.SetSize({10.0f, 20.0f, length});
            if (withPoint) {
                // Only the finish is registered with a point; the child's transform is what the
                // generator later announces as the finish point.
                element.SetPoint(&Engine::SceneObject::Create("Point", &object).GetTransform());
            }
            return object;
        });
    }

    // Name and centre z of every piece, in track order.
    std::vector<std::pair<std::string, float>> Track() const {
        std::vector<std::pair<std::string, float>> track;
        for (const auto& piece : generator->ObjectsInGame()) {
            track.emplace_back(piece->GetSceneObject().Name(),
                               piece->GetSceneObject().GetTransform().Position().z);
        }
        return track;
    }

    using TrackPieces = std::vector<std::pair<std::string, float>>;

    Engine::Transform* root = nullptr;
    LegacyRunnerLevelGenerator* generator = nullptr;
    LegacyRunnerLevelData data;
};

// The middle pieces stop once the track's end reaches the level distance, and then the finish
// follows. For 30 m the ends run 5, 15, 25, 35; the finish is 6 long, so its centre is 35 + 3 =
// 38. For 5 m the start alone is enough and the finish stands at 5 + 3 = 8.
TEST_F(LegacyRunnerLevelGeneratorTest,
       ARandomTrackReachesTheCreationDistanceAndFinishesOnlyAtTheLevelDistance) {
    struct Case {
        float distance;
        TrackPieces track;
    };
    const Case cases[] = {
        // Five pieces after the start do not reach 60 m: no finish yet.
        {60.0f,
         {{"Start", 0}, {"Middle", 10}, {"Middle", 20}, {"Middle", 30}, {"Middle", 40}, {"Middle", 50}}},
        {30.0f, {{"Start", 0}, {"Middle", 10}, {"Middle", 20}, {"Middle", 30}, {"Finish", 38}}},
        {5.0f, {{"Start", 0}, {"Finish", 8}}},
    };
    for (const Case& c : cases) {
        generator->ClearLevel();
        data.distance = c.distance;
        generator->Initialize(data);
        generator->Generate();
        // Exact float comparison works because the half lengths are whole numbers, so the sums
        // carry no rounding.
        EXPECT_EQ(Track(), c.track) << "distance " << c.distance;
        // The finish point has to be empty on an unfinished track, even when the track before it
        // had one.
        EXPECT_EQ(static_cast<bool>(generator->FinishPoint), c.track.back().first == "Finish");
        for (const auto& piece : generator->ObjectsInGame()) {
            EXPECT_EQ(piece->GetSceneObject().GetTransform().Parent(), root);
        }
    }
}

TEST_F(LegacyRunnerLevelGeneratorTest, AFixedTrackLaysTheListInOrderThenTheFinishAndAnnouncesItsPoint) {
    // With the order fixed, each listed piece is laid once. The start ends at 5, the long piece
    // covers 5 to 25 with its centre at 15, the middle one 25 to 35, and the finish has its centre
    // at 38.
    data.LevelElements.randomOrder = false;
    data.LevelElements.gameElements = {"Long", "Middle"};
    Engine::Ref<Engine::Transform> heard;
    auto subscription = EventManager::Add<Engine::Ref<Engine::Transform>>(
        MainEnumEvent::SetFinishPoint,
        [&heard](const Engine::Ref<Engine::Transform>& point) { heard = point; });
    generator->Initialize(data);
    generator->Generate();
    // Invoking the handle returned by Add ends the subscription, so the bus keeps no callback that
    // refers to the local variable.
    subscription.Invoke();

    EXPECT_EQ(Track(), (TrackPieces{{"Start", 0}, {"Long", 15}, {"Middle", 30}, {"Finish", 38}}));
    GameElement* finish = generator->ObjectsInGame().back().Get();
    ASSERT_NE(finish, nullptr);
    EXPECT_EQ(heard.Get(), finish->Point());
    EXPECT_EQ(generator->FinishPoint.Get(), finish->Point());
}

TEST_F(LegacyRunnerLevelGeneratorTest, TheBusBuildsAndClearsTheTrackUntilTheGeneratorIsGone) {
    data.distance = 30.0f;
    generator->Initialize(data);
    EventManager::Invoke(GenerateEnumEM::Generate);
    // One start, three middle pieces and the finish, as in the 30 m case above.
    ASSERT_EQ(generator->ObjectsInGame().size(), 5u);
    // A copy of the references, because clearing empties the generator's own list; the copies show
    // that the objects themselves are gone.
    std::vector<Engine::Ref<GameElement>> pieces = generator->ObjectsInGame();

    EventManager::Invoke(MainEnumEvent::Clear);
    // The pieces are destroyed with the frame, so their references are checked only after it.
    Frames(1);
    EXPECT_TRUE(generator->ObjectsInGame().empty());
    EXPECT_FALSE(generator->FinishPoint);
    for (const auto& piece : pieces) {
        EXPECT_FALSE(piece);
    }

    Engine::Object::Destroy(generator->GetSceneObject());
    Frames(1);
    // The generator held valid data, so a subscription left behind would build a new track under
    // the root. No children means that it ended with the generator.
    EventManager::Invoke(GenerateEnumEM::Generate);
    Frames(1);
    EXPECT_EQ(root->GetSceneObject().ChildCount(), 0);
}

// Handing over level data only stores it; building waits for the call without arguments. Data of
// another level type is refused with an exception.
TEST_F(LegacyRunnerLevelGeneratorTest, TheLevelManagerHandsTheDataOverWithoutBuildingAndRefusesOtherKinds) {
    auto level = std::make_shared<LegacyRunnerLevelData>(data);
    generator->Generate(std::static_pointer_cast<Rampart::App::Levels::LevelDataBase>(level));
    EXPECT_TRUE(generator->HasData());
    EXPECT_TRUE(generator->ObjectsInGame().empty());

    EXPECT_THROW(generator->Generate(std::make_shared<RunnerLevelData>()), std::invalid_argument);
}

TEST_F(LegacyRunnerLevelGeneratorTest, WithoutDataOrMiddlePiecesTheTrackStaysShortAndSaysWhy) {
    Engine::LogCapture log;
    // Generating before Initialize is allowed: it warns and lays nothing.
    generator->Generate();
    EXPECT_TRUE(generator->ObjectsInGame().empty());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "no level data"));

    data.LevelElements.gameElements.clear();
    generator->Initialize(data);
    generator->Generate();
    // With an empty list of middle pieces only the start is laid, and no finish is placed although
    // one is named.
    EXPECT_EQ(Track(), (TrackPieces{{"Start", 0}}));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "no middle pieces"));
}

// Follows one 100 m track through three player positions. The track is kept laid to 50 m ahead of
// the player, and pieces more than 50 m behind are dropped from the front.
TEST_F(LegacyRunnerLevelGeneratorTest, TheTrackDropsWhatThePlayerLeftBehindAndGrowsAheadToTheFinish) {
    data.distance = 100.0f;
    generator->Initialize(data);
    generator->Generate();
    Player& player = Engine::SceneObject::Create("Player").AddComponent<Player>();
    // The generator learns of the player through the bus; the first track above was laid without
    // one.
    EventManager::Invoke<Engine::Ref<Player>>(GenerateEnumEM::SetPlayer, Engine::Ref<Player>(player));

    player.GetSceneObject().GetTransform().SetPosition({0, 0, 45});
    generator->UpdateInfinity();
    // Start (0) is behind by less than 50 m; the track grows to 95 m ahead of the player.
    EXPECT_EQ(Track().front(), (std::pair<std::string, float>{"Start", 0}));
    // The player at 45 needs track up to 95. The piece with its centre at 90 ends exactly there,
    // so laying stops, still short of the level's 100 m and so without a finish.
    EXPECT_EQ(Track().back(), (std::pair<std::string, float>{"Middle", 90}));
    EXPECT_FALSE(generator->FinishPoint);

    player.GetSceneObject().GetTransform().SetPosition({0, 0, 70});
    generator->UpdateInfinity();
    // The start is now 70 m behind and goes. The piece at 10 stays although it is 60 m behind,
    // because this update takes only one piece off the front.
    EXPECT_EQ(Track().front(), (std::pair<std::string, float>{"Middle", 10}));
    // One more middle piece at 100 ends at 105, past the 100 m distance, so the finish follows at
    // 105 + 3 = 108.
    EXPECT_EQ(Track().back(), (std::pair<std::string, float>{"Finish", 108}));
    EXPECT_TRUE(generator->FinishPoint);

    // Once the finish stands nothing more is laid.
    const size_t count = generator->ObjectsInGame().size();
    player.GetSceneObject().GetTransform().SetPosition({0, 0, 90});
    generator->UpdateInfinity();
    // Ten middle pieces and the finish make eleven; the one at 10 is dropped and nothing is added,
    // which leaves ten.
    EXPECT_EQ(generator->ObjectsInGame().size(), count - 1);
}

TEST_F(LegacyRunnerLevelGeneratorTest, TheMainCameraTakesTheLevelsSkyAndKeepsItsOwnForAnUnknownOne) {
    Engine::SceneObject& cameraObject = Engine::SceneObject::Create("Camera");
    // The generator is never given the camera; the main camera tag is how it can be found.
    cameraObject.SetTag(Engine::Camera::MainCameraTag);
    Engine::Camera& camera = cameraObject.AddComponent<Engine::Camera>();
    auto sky = std::make_shared<Engine::Material>("Night");
    Engine::Resources::Register<Engine::Material>("Skies/Night", sky);

    data.view.Sky.material = "Skies/Night";
    generator->Initialize(data);
    generator->Generate();
    // Compares pointers: the camera must hold the very material that was registered, not an equal
    // one.
    EXPECT_EQ(camera.SkyMaterial, sky);

    Engine::LogCapture log;
    generator->ClearLevel();
    data.view.Sky.material = "Skies/Missing";
    generator->Initialize(data);
    generator->Generate();
    // An unknown sky leaves the camera's current material in place, here the one from the first
    // track, and the warning names the missing path.
    EXPECT_EQ(camera.SkyMaterial, sky);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Skies/Missing"));
    // The resource registry is static, so the material is removed again for later tests. Failed
    // EXPECT checks do not leave the test early, so this line is still reached.
    Engine::Resources::ClearRegistered();
}

TEST_F(LegacyRunnerLevelGeneratorTest, APieceRefusesANegativeExtent) {
    // Refusing the size breaks a contract, which would normally abort; the suspension lets the
    // test go on and read the logged error.
    Engine::ContractAbortSuspension suspension;
    Engine::LogCapture log;
    GameElement& element = Engine::SceneObject::Create("Piece").AddComponent<GameElement>();
    element.SetSize({1, 1, -2});
    // The whole vector is refused, not just the negative part: x and y keep their defaults of 10
    // and 20 and do not become 1.
    EXPECT_EQ(element.Size(), Engine::Vector3(10, 20, 10));
    EXPECT_TRUE(log.Count(Engine::LogLevel::Error) > 0);
}

TEST_F(LegacyRunnerLevelGeneratorTest, AViewFindsThePieceOnItsObjectWhenItWakes) {
    Engine::SceneObject& object = Engine::SceneObject::Create("Piece");
    GameElement& element = object.AddComponent<GameElement>();
    // The piece is added first because the view looks for it as soon as it is added, with no frame
    // in between.
    GameElementView& view = object.AddComponent<GameElementView>();
    EXPECT_EQ(view.Element(), &element);
    EXPECT_EQ(view.Background(), nullptr);
}

} // namespace
} // namespace RampartTests
