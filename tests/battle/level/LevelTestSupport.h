/*
 * Puts a game context, its managers and a routine runner into the scene, and subscribes listeners
 * that append one line of text per event to the shared Journal(). A test calls StartGame to
 * initialise the context and hand over the level lists, then Open to step a load frame by frame
 * and get the running level. Place and ModeOf work on that opened level. Every level scene
 * registered here receives the same two event objects when it is built, so one listener on each
 * hears whichever level is loaded.
 */
#pragma once
// A game scene's context over level lists of the test's own, whose level scenes are
// built as the game builds them, with every event of the level written into the
// journal: the stage events note the stage the level reports at that moment, so a
// journal shows whether the entry actions ran before the event.

#include "app/loading/IAsyncOperation.h"
#include "battle/constructor/ConstructorBlock.h"
#include "battle/constructor/ConstructorGrid.h"
#include "battle/constructor/ConstructorTile.h"
#include "battle/context/GameContext.h"
#include "battle/fight/FightManager.h"
#include "battle/level/Level.h"
#include "battle/level/LevelLoadedGameEvent.h"
#include "battle/level/LevelStageGameEvent.h"
#include "battle/levels/LevelsManager.h"
#include "battle/loading/LoadingLevel.h"
#include "battle/scenes/GameSceneBuilders.h"
#include "battle/states/GameStatesManager.h"
#include "battle/tower/Tower.h"
#include "battle/tower/TowerPart.h"
#include "battle/tower/TowerPartTemplates.h"
#include "combat/damage/DamageableLight.h"
#include "core/events/EventManager.h"
#include "core/events/GameStatesEM.h"
#include "core/events/MainEnumEvent.h"
#include "meta/currency/CompositeCurrencyData.h"
#include "tests/battle/level/LevelDataSupport.h"
#include "tests/battle/levels/LevelsTestSupport.h"

#include <memory>
#include <string>
#include <vector>

namespace RampartTests {

class LevelFixture : public LevelsFixture {
protected:
    using Level = Corvane::Rampart::Core::Level;
    using CompositeCurrencyData = Corvane::Rampart::Core::Meta::Economic::Currencies::CompositeCurrencyData;
    using FightMode = Corvane::Rampart::Core::Levels::WinConditions::FightMode;

    // Runs a loading operation; stands for the overlay that owns it in the game.
    class Runner : public Engine::Behaviour {
    public:
        // The coroutine works on the caller's operation by reference, so the operation has to
        // outlive the returned handle.
        Engine::RoutineHandle Run(Rampart::App::Loading::IAsyncOperation& operation) {
            return StartCoroutine(operation.Load());
        }
    };

    // The default member initialisers have already run here, so the level lists and both event
    // objects exist before the body walks or subscribes to them. The scenes and tower part
    // templates are registered up front because later loads and Place look them up by name.
    LevelFixture() {
        Rampart::Battle::Tower::RegisterTowerPartTemplates();
        runtime.Scenes().RegisterScene("Environment_Test", 50, [](Engine::Scene&) {});
        RegisterLevelScene("Level_Tutorial", 100);
        RegisterLevelScene("Level_A", 200);
        RegisterLevelScene("Level_B", 201);
        // Each level needs at least one extension entry, because SetFightData writes to element 0
        // without checking the size.
        for (auto* list : {&levels.Tutorial, &levels.Main}) {
            for (auto& level : *list) {
                level->AdditionsData = FightExtensions();
            }
        }

        Engine::SceneObject& game = Engine::SceneObject::Create("Game Context");
        context = &game.AddComponent<Corvane::Rampart::Core::Games::GameContext>();
        levelsManager = &game.AddComponent<Corvane::Rampart::Core::Levels::LevelsManager>();
        // Both managers are attached before StartGame runs the context's Init.
        context->LevelsManager = levelsManager;
        context->GameStatesManager = &game.AddComponent<Umbra::Common::GameStatesManager>();
        runner = &Engine::SceneObject::Create("Runner").AddComponent<Runner>();

        using Tq::EventManager::EventManager;
        // These events carry no payload, so the entry is the bare member name. The key is captured
        // by value because the loop variable is gone by the time an event fires.
        for (GameStatesEM key :
             {GameStatesEM::LevelLoaded, GameStatesEM::FightStarted, GameStatesEM::CutSceneEnded}) {
            EventManager::Add(key, [key] {
                Journal().push_back(std::string(Tq::EventManager::MemberName(key)));
            }).AddTo(_disposal);
        }
        // Win and Fail bring a reward bundle, whose parts follow the name: a win with 75 money and
        // 40 gems reads "Win Money 75 Gems 40".
        for (MainEnumEvent key : {MainEnumEvent::Win, MainEnumEvent::Fail}) {
            EventManager::Add<CompositeCurrencyData>(key, [key](const CompositeCurrencyData& bundle) {
                Journal().push_back(std::string(Tq::EventManager::MemberName(key)) + Parts(bundle));
            }).AddTo(_disposal);
        }
        // The suffix appears only if the level, its fight manager and that manager's
        // initialisation are all there; the checks run in that order, so a null level or manager
        // gives the plain "LevelLoadedEvent".
        loadedEvent->AddListener([](Engine::Ref<Level> level) {
            const bool fightReady = level && level->FightManager() && level->FightManager()->IsInitialised();
            Journal().push_back(std::string("LevelLoadedEvent") +
                                (fightReady ? " with the fight ready" : ""));
        });
        // The first name is the stage the event carries, the second the one the level itself
        // holds. The listener reads Level::Instance() directly, so a level must be current
        // whenever the event is raised.
        stageEvent->AddListener([](LevelStage stage) {
            Journal().push_back(std::string("Stage ") + LevelStageName(stage) + " (level in " +
                                LevelStageName(Level::Instance()->CurrentStage()) + ")");
        });
    }

    // What the game entry point does, with the test's level lists.
    void StartGame(int completedLevels) {
        context->Init();
        levelsManager->Init(levels);
        levelsManager->SetCompletedLevels(completedLevels);
    }

    // Opens the current level as the first load of a run does and returns it.
    Level& Open(bool firstLoad = true) {
        // The operation lives in this call's scope while the routine uses it, which is why the
        // frames are stepped here and not left to the test.
        Umbra::Common::Loading::LoadingLevel loading(firstLoad);
        Engine::RoutineHandle handle = runner->Run(loading);
        // The loop ends as soon as the routine does; the cap of 20 frames turns a load that hangs
        // into a failed expectation.
        for (int i = 0; i < 20 && handle.IsRunning(); ++i) {
            Frames(1);
        }
        EXPECT_FALSE(handle.IsRunning()) << "the load did not end";
        EXPECT_NE(Level::Instance(), nullptr) << "no level started";
        return *Level::Instance();
    }

    // The fight data of every level.
    std::shared_ptr<Corvane::Rampart::Core::Data::LevelExtensionData> SetFightData(FightMode mode,
                                                                                   int bossReward = 0) {
        // One data object is assigned to all the levels and returned, so a test can go on
        // adjusting it through the result.
        auto data = FightData(mode, bossReward);
        for (auto* list : {&levels.Tutorial, &levels.Main}) {
            for (auto& level : *list) {
                level->AdditionsData[0].ExtensionData = data;
            }
        }
        return data;
    }

    // A module of `type` on the level's build grid with its root on (x, y), in the
    // level's tower and joined as the placer leaves it. The grid's tiles are opened
    // first, as the zones would open them.
    Rampart::Battle::Tower::TowerPart& Place(Level& level, Rampart::Battle::Tower::BlockType type, int x,
                                             int y) {
        auto* grid = level.GetSceneObject()
                         .GetComponentInChildren<Corvane::Rampart::Core::Constructor::ConstructorGrid>();
        for (const auto& tile : grid->Grid().GetAllTiles()) {
            tile->SetStatus(Corvane::Rampart::Core::Constructor::TileStatus::Open);
        }
        Engine::SceneObject& object = Engine::Instantiate(
            Engine::Template{Rampart::Battle::Tower::TowerPartTemplateName(type)}, nullptr, false);
        auto& part = *object.GetComponent<Rampart::Battle::Tower::TowerPart>();
        part.Init(1, *level.Tower(), *context->VisualService());
        // The placing itself happens inside the expectation. A refusal marks the test as failed
        // but does not stop it, and the part is still registered below.
        EXPECT_TRUE(grid->TryPlace(*part.Constructor(), x, y)) << "no room at " << x << ", " << y;
        part.Constructor()->InCorrectPos = true;
        level.Tower()->RegisterBlock(part);
        // Runs after RegisterBlock so that the tower already holds the new part when connections
        // are worked out.
        level.Tower()->UpdateConnectedTowerParts(true);
        return part;
    }

    // The mode handler of a level's fight manager.
    template <class Handler>
    static Handler& ModeOf(Level& level) {
        // The cast gives null if the level runs a different handler type, which the expectation
        // reports.
        auto* handler = dynamic_cast<Handler*>(level.FightManager()->FightModeHandler());
        EXPECT_NE(handler, nullptr) << "the level fights in another mode";
        return *handler;
    }

    Rampart::App::Levels::LevelsConfig levels = MakeLevelsConfig(1, 2);
    std::shared_ptr<Corvane::Rampart::Core::LevelLoadedGameEvent> loadedEvent =
        std::make_shared<Corvane::Rampart::Core::LevelLoadedGameEvent>();
    std::shared_ptr<Corvane::Rampart::Core::LevelStageGameEvent> stageEvent =
        std::make_shared<Corvane::Rampart::Core::LevelStageGameEvent>();
    // Non-owning pointers: the components belong to the scene objects created in the constructor.
    Corvane::Rampart::Core::Games::GameContext* context = nullptr;
    Corvane::Rampart::Core::Levels::LevelsManager* levelsManager = nullptr;
    Runner* runner = nullptr;

    // " Money 75 Gems 40": the bundle's parts in order.
    static std::string Parts(const CompositeCurrencyData& bundle) {
        using Owner = Corvane::Rampart::Core::Meta::Economic::Currencies::RewardOwner;
        // Indexed by the owner's numeric value, so the order must match the enum up to Gems. A
        // value outside that range prints "?", and an empty bundle gives an empty string.
        static const char* const names[] = {"Money", "Boss", "DestroyedModules", "LootBoxes", "Gems"};
        std::string text;
        for (const auto& [owner, part] : bundle) {
            const int index = static_cast<int>(owner);
            text += std::string(" ") +
                    (index >= 0 && index <= static_cast<int>(Owner::Gems) ? names[index] : "?") + " " +
                    std::to_string(part.Amount);
        }
        return text;
    }

private:
    void RegisterLevelScene(const std::string& name, int buildIndex) {
        // The callback runs when the scene is built, not at registration, and reads the event
        // members through the captured fixture, which must therefore still be alive.
        runtime.Scenes().RegisterScene(name, buildIndex, [this](Engine::Scene& levelScene) {
            Level& level = Corvane::Rampart::Core::Scenes::BuildLevel(levelScene.Name());
            level._levelLoadedGameEvent = loadedEvent;
            level._levelStageGameEvent = stageEvent;
            level.Events.OnConstructorStarted.AddPersistentListener(
                [] { Journal().push_back("OnConstructorStarted"); });
            level.Events.OnTransitionStarted.AddPersistentListener(
                [] { Journal().push_back("OnTransitionStarted"); });
        });
    }

    // Collects the EventManager subscriptions made in the constructor, tying them to this fixture.
    Tq::EventManager::EventDisposal _disposal;
};

} // namespace RampartTests
