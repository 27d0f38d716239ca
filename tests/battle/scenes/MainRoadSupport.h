#pragma once
// The game's main road played headless by a scripted player, on the game's own scenes,
// shipped levels and catalogue: a run on a fresh store that starts past the tutorial
// (the completed-level count given), with the engine's random source seeded. The
// player builds as a finger would (a shop button's tap, through its handlers, buys a copy
// when none is left and selects it; a tap on a build tile places it), starts the fight with the
// start button, and during the fight holds a finger down and drags the aim point onto
// the enemy it shoots first (NearestEnemy), frame by frame; the result popups are
// answered through their claim buttons.

#include "app/levels/LevelsConfig.h"
#include "app/saving/SaveSystem.h"
#include "battle/constructor/ConstructorGrid.h"
#include "battle/constructor/ConstructorShopController.h"
#include "battle/constructor/ConstructorTile.h"
#include "battle/constructor/TowerConstructor.h"
#include "battle/context/GameContext.h"
#include "battle/drops/FallingDrop.h"
#include "battle/fight/FightManager.h"
#include "battle/fight/WavesManager.h"
#include "battle/level/Level.h"
#include "battle/level/ShootingPointBase.h"
#include "battle/level/ShootingPointDrag.h"
#include "battle/levels/LevelsManager.h"
#include "battle/tower/BattleFieldConfig.h"
#include "battle/tower/BlockConfig.h"
#include "battle/tower/BlockType.h"
#include "battle/tower/ConstructorConfig.h"
#include "battle/tower/Tower.h"
#include "battle/tower/TowerPart.h"
#include "combat/damage/DamageableLight.h"
#include "engine/camera/Camera.h"
#include "engine/input/InputState.h"
#include "engine/loop/Runtime.h"
#include "engine/math/Plane.h"
#include "engine/math/Vector2Int.h"
#include "engine/objects/SceneObject.h"
#include "engine/physics/Ray.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/render/Screen.h"
#include "engine/scenes/Scene.h"
#include "engine/scenes/SceneManager.h"
#include "engine/time/Random.h"
#include "engine/ui/Button.h"
#include "game/CodeAssets.h"
#include "meta/currency/CurrenciesManager.h"
#include "meta/currency/Currency.h"
#include "meta/currency/CurrencyType.h"
#include "tests/app/startup/GameRunSupport.h"
#include "ui/constructor/ConstructorShopPanel.h"
#include "ui/constructor/ShopModuleButton.h"
#include "ui/constructor/StartFightButton.h"
#include "ui/results/MoreTimePopup.h"
#include "ui/results/RewardClaimSummary.h"
#include "ui/results/RuntimeLosePopup.h"
#include "ui/results/RuntimeWinPopup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace RampartTests {

// A module of the player's tower: its kind and the tile its root is tapped on.
struct PlannedModule {
    Rampart::Battle::Tower::BlockType Type;
    int X;
    int Y;
};

// What one fight came to, for comparing two plays of it.
struct FightJournal {
    bool Won = false;
    int Frames = 0;
    int Kills = 0;
    int Enemies = 0;
    int TowerHealth = 0;
    int Money = 0;

    bool operator==(const FightJournal&) const = default;
};

inline void PrintTo(const FightJournal& journal, std::ostream* os) {
    *os << (journal.Won ? "won" : "lost") << " after " << journal.Frames << " frames, " << journal.Kills
        << "/" << journal.Enemies << " killed, tower health " << journal.TowerHealth << ", money "
        << journal.Money;
}

class MainRoad {
public:
    using Level = Corvane::Rampart::Core::Level;
    using BlockType = Rampart::Battle::Tower::BlockType;

    // A fight's frame: long enough to keep the road quick in a sanitizer build, short
    // enough for the guns' and enemies' steps.
    static constexpr float FightFrame = 1.0f / 30.0f;
    // Far more than any shipped fight needs (five minutes of game time).
    static constexpr int MaxFightFrames = 9000;

    // A fresh store holding `completedLevels` and what `prepare` saves in it; the run is
    // booted with `seed`.
    MainRoad(int completedLevels, std::uint32_t seed, const std::function<void()>& prepare = {})
        : _store(Engine::PrefsStore::TryOpenInMemory()) {
        {
            Engine::ScopedPlayerPrefs prefs(*_store);
            Rampart::App::Saving::SaveSystem::ResetForTests();
            Rampart::App::Saving::SaveSystem::Save("COMPLETED_LEVELS", completedLevels);
            if (prepare) {
                prepare();
            }
        }
        Engine::Screen::SetSize(540, 960);
        _run = std::make_unique<GameRun>(*_store);
        Rampart::Game::RegisterCodeAssets();
        Engine::Random::InitState(seed);
        _run->Boot();
        _run->RunUntilLoaded();
    }
    ~MainRoad() {
        _run.reset();
        Engine::Screen::SetSize(Engine::Screen::ReferenceWidth, Engine::Screen::ReferenceHeight);
    }
    MainRoad(const MainRoad&) = delete;
    MainRoad& operator=(const MainRoad&) = delete;

    GameRun& Run() { return *_run; }
    static Level& CurrentLevel() { return *Level::Instance(); }
    static std::string ActiveScene() { return Engine::SceneManager::Get().GetActiveScene().Name(); }
    static Corvane::Rampart::Core::Levels::LevelsManager& Levels() {
        return *Corvane::Rampart::Core::Games::GameContext::Instance()->LevelsManager;
    }
    static int Money() {
        return Corvane::Rampart::Core::Meta::Economic::Currencies::CurrenciesManager::GetCurrencyAmount(
            Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyType::Money);
    }

    // Frames of `seconds` until `done` holds, at most `limit`; how many it took.
    template <class Condition>
    int FramesUntil(Condition done, int limit, float seconds = GameRun::FrameSeconds) {
        int frames = 0;
        while (!done() && frames < limit) {
            _run->Frame(seconds);
            ++frames;
        }
        return frames;
    }

    // Taps the shop button of `module`'s kind (buying a copy when none is left) and then
    // its tile; whether the module stands there afterwards.
    bool TryBuild(const PlannedModule& module) {
        Rampart::UI::Constructor::ShopModuleButton* button = ButtonOf(module.Type);
        if (button == nullptr) {
            return false;
        }
        // The button's tap, through its handlers: the strip pages its buttons, four to a
        // page, and a player would swipe to the page first.
        auto* shop = Engine::SceneObject::FindFirstObjectByType<
            Corvane::Rampart::Core::Constructor::ConstructorShopController>();
        if (shop == nullptr) {
            return false;
        }
        button->BuyExtraBlock();
        shop->Select(*button);
        _run->Frame();
        Tap(TileOnScreen(module.X, module.Y));
        const auto* part = ModuleAt(module.X, module.Y);
        return part != nullptr && part->Type() == module.Type;
    }
    // TryBuild, with a failure added when the module does not stand.
    bool Build(const PlannedModule& module) {
        if (ButtonOf(module.Type) == nullptr) {
            ADD_FAILURE() << "the shop offers no module of kind " << static_cast<int>(module.Type);
            return false;
        }
        if (!TryBuild(module)) {
            ADD_FAILURE() << "no module of kind " << static_cast<int>(module.Type) << " stands on "
                          << module.X << ", " << module.Y << " after the taps";
            return false;
        }
        return true;
    }
    // Whether the shop offers the kind and one more module of it can be had now (a copy
    // left, or the next copy paid for).
    static bool CanHave(BlockType type) {
        const Rampart::UI::Constructor::ShopModuleButton* button = ButtonOf(type);
        return button != nullptr && (button->CanSpawnBlock() || button->BlockConfig()->CanBuy());
    }
    static bool IsFree(int x, int y) { return ModuleAt(x, y) == nullptr; }

    // The start button's click, then frames until the transition has handed over to the
    // fight; false when it did not.
    bool StartFight() {
        auto* start =
            Engine::SceneObject::FindFirstObjectByType<Rampart::UI::Constructor::StartFightButton>();
        if (start == nullptr) {
            ADD_FAILURE() << "no active start button";
            return false;
        }
        start->StartFight();
        FramesUntil([] { return CurrentLevel().CurrentStage() != LevelStage::Transition; }, 600);
        return CurrentLevel().CurrentStage() == LevelStage::Fight;
    }

    // Plays the fight to its result, the finger aiming when `aim`; what it came to.
    FightJournal Fight(bool aim) {
        Level& level = CurrentLevel();
        // A win counts the level completed at once, in either fight mode (the money
        // tower's is won when its time runs out, with enemies left).
        const int completedBefore = Levels().CompletedLevels();
        FightJournal journal;
        bool pressed = false;
        while (level.CurrentStage() == LevelStage::Fight && journal.Frames < MaxFightFrames) {
            if (aim) {
                pressed = Aim(level, pressed);
            }
            LeaveWhenTheTimeIsUp();
            _run->Frame(FightFrame);
            ++journal.Frames;
        }
        if (pressed) {
            _run->Runtime().Input().Inject(Engine::InputEvent::PointerReleased(0, _finger));
        }
        const auto* waves = level.FightManager()->WavesManager();
        journal.Enemies = waves->TotalEnemies();
        journal.Kills = waves->TotalEnemies() - waves->LiveEnemies();
        journal.TowerHealth = TowerHealth(level);
        journal.Won = level.CurrentStage() == LevelStage::AfterFight && Levels().CompletedLevels() > completedBefore;
        journal.Money = Money();
        return journal;
    }

    // The popup of type P once the game-states manager has opened it; null after `limit`
    // frames without.
    template <class P>
    P* WaitForPopup(int limit = 600) {
        FramesUntil([] { return Engine::SceneObject::FindFirstObjectByType<P>() != nullptr; }, limit);
        return Engine::SceneObject::FindFirstObjectByType<P>();
    }

    // The free claim button's click once the player can see and press it, then frames
    // until a level other than `from` has opened in its build stage; false when none did.
    bool ClaimAndWaitForNextLoad(Rampart::UI::Results::RewardClaimSummary& summary, const Level& from) {
        Engine::Button& claim = *summary._claimFreeButton;
        FramesUntil([&claim] { return claim.GetSceneObject().ActiveInHierarchy() && claim.IsInteractable(); },
                    600);
        if (!claim.GetSceneObject().ActiveInHierarchy() || !claim.IsInteractable()) {
            ADD_FAILURE() << "the claim button never showed";
            return false;
        }
        claim.Press();
        FramesUntil(
            [&from] {
                const Level* now = Level::Instance();
                return now != nullptr && now != &from && now->CurrentStage() == LevelStage::Constructor;
            },
            900);
        return Level::Instance() != &from && CurrentLevel().CurrentStage() == LevelStage::Constructor;
    }

    // The money tower's countdown has run out: the player takes what the fight gave
    // rather than watching an advertisement for more time.
    static void LeaveWhenTheTimeIsUp() {
        auto* popup = Engine::SceneObject::FindFirstObjectByType<Rampart::UI::Results::MoreTimePopup>();
        Engine::Button* leave = popup != nullptr ? popup->_abortMissionButton.Get() : nullptr;
        if (leave != nullptr && leave->GetSceneObject().ActiveInHierarchy() && leave->IsInteractable()) {
            leave->Press();
        }
    }

    static int TowerHealth(const Level& level) {
        int health = 0;
        for (const auto& ref : level.Tower()->TowerParts()) {
            if (const auto* part = ref.Get(); part != nullptr && part->Damageable() != nullptr) {
                health += part->Damageable()->HP();
            }
        }
        return health;
    }

    // A finger's tap at a screen point: down for a frame, then lifted.
    void Tap(Engine::Vector2 at) {
        Engine::InputState& input = _run->Runtime().Input();
        input.Inject(Engine::InputEvent::PointerMoved(at));
        input.Inject(Engine::InputEvent::PointerPressed(0, at));
        _run->Frame();
        input.Inject(Engine::InputEvent::PointerReleased(0, at));
        _run->Frame();
        _run->Frame();
    }

    // Money on reaching main level `level` (1-based): the start count and the free claim
    // of each main level won before. A boss part is paid by the boss-reward popup alone,
    // which the game does not have yet, so it is not counted.
    static int MoneyOnReaching(int level) {
        const auto& battle = Rampart::Battle::Tower::BattleFieldConfig::Instance();
        const auto& money = *Rampart::Battle::Tower::ConstructorConfig::Instance().ShopConfig.Currency;
        return money.StartCount + (level - 1) * battle.MoneyForWinFight;
    }
    // The shop's kinds a player has unlocked on reaching main level `level`: the first
    // playable level counts 1, each main level won unlocks one more. For `prepare`.
    static void UnlockShopFor(int level) {
        const auto& shop = Rampart::Battle::Tower::ConstructorConfig::Instance().ShopConfig;
        shop.SetLastUnlockedBlock(shop.InitLastUnlockedBlock);
        for (int actual = 2; actual <= level; ++actual) {
            shop.UnlockItem(actual);
        }
    }

    // Spends the money a player has, the strongest unlocked kind first, on the tiles
    // nearest the core; the tower bought ("2 gun + 1 turret"), empty when nothing could be.
    std::string BuyStrongestFirst() {
        std::map<std::string, int> bought;
        std::size_t next = 0;
        for (BlockType kind : Preference) {
            while (next < std::size(NearCore) && CanHave(kind)) {
                // A tile where the module cannot stand (outside the open zones, or a tall
                // module that does not fit) is passed over; a copy bought for it stays.
                const Engine::Vector2Int tile = NearCore[next++];
                if (IsFree(tile.x, tile.y) && TryBuild({kind, tile.x, tile.y})) {
                    ++bought[KindName(kind)];
                }
            }
        }
        std::string tower;
        for (const auto& [kind, count] : bought) {
            tower += (tower.empty() ? "" : " + ") + std::to_string(count) + " " + kind;
        }
        return tower;
    }

private:
    // The strongest first: the player buys down this list while the money lasts.
    static constexpr BlockType Preference[] = {BlockType::AutoTurret, BlockType::RailGun, BlockType::Missle,
                                               BlockType::Gun};
    // The build tiles nearest the core (3, 0), each beside one before it.
    static constexpr Engine::Vector2Int NearCore[] = {{2, 0}, {4, 0}, {3, 1}, {1, 0}, {5, 0}, {2, 1},
                                                      {4, 1}, {3, 2}, {1, 1}, {5, 1}, {2, 2}, {4, 2},
                                                      {3, 3}, {1, 2}, {5, 2}, {2, 3}, {4, 3}};

    static const char* KindName(BlockType type) {
        switch (type) {
        case BlockType::AutoTurret:
            return "turret";
        case BlockType::RailGun:
            return "railgun";
        case BlockType::Missle:
            return "rockets";
        case BlockType::Gun:
            return "gun";
        default:
            return "other";
        }
    }

    static Corvane::Rampart::Core::Constructor::ConstructorGrid& Grid() {
        return *CurrentLevel()._towerConstructor->_grid;
    }

    static const Rampart::Battle::Tower::TowerPart* ModuleAt(int x, int y) {
        const auto* block = Grid().GetTile(x, y)->Content();
        return block != nullptr ? block->GetComponent<Rampart::Battle::Tower::TowerPart>() : nullptr;
    }

    static Engine::Vector2 ScreenPoint(Engine::Vector3 world) {
        const Engine::Vector3 screen = Engine::Camera::Main()->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }

    static Engine::Vector2 TileOnScreen(int x, int y) {
        return ScreenPoint(Grid().GetTransform().TransformPoint(Grid().GetTileLocalPosition(x, y)));
    }

    static Rampart::UI::Constructor::ShopModuleButton* ButtonOf(BlockType type) {
        auto* panel =
            Engine::SceneObject::FindFirstObjectByType<Rampart::UI::Constructor::ConstructorShopPanel>();
        if (panel == nullptr) {
            return nullptr;
        }
        for (const auto& ref : panel->BlockModules()) {
            auto* button = ref.Get();
            if (button != nullptr && button->BlockConfig()->ConstructorSettings.Type == type) {
                return button;
            }
        }
        return nullptr;
    }

    // Where the crosshair would cover `enemy`: its place seen along the fight, in the
    // fight's plane (off the plane, a raider's sideways step, it would be seen at another
    // depth). Empty when the crosshair cannot get there: beyond the point's borders, or
    // where the camera does not show it, so no finger could drag the point onto it.
    static std::optional<Engine::Vector3> AimFor(const Rampart::Combat::Damage::DamageableLight& enemy,
                                                 const Corvane::Rampart::Core::Fighting::ShootingTarget::
                                                     ShootingPointDrag& point) {
        Engine::Vector3 target = enemy.CenterBody().Position();
        target.x = point.Position().x;
        const auto within = [](float value, float a, float b) {
            return value >= std::min(a, b) && value <= std::max(a, b);
        };
        if (!within(target.y, point.MinBorder().y, point.MaxBorder().y) ||
            !within(target.z, -point._moveRange.z, point._moveRange.z) || !OnScreen(target)) {
            return std::nullopt;
        }
        return target;
    }

    // The enemy the player shoots first: an enemy tower's gun, which hurts the tower most,
    // else the nearest of the others the crosshair can reach (a finger that does not lead
    // a moving helicopter does better on the raiders and skydivers before it); of an
    // enemy tower's other modules only its core, with which it falls. The falling crates
    // and loot boxes are no enemies. Where the crosshair should go for it; empty when
    // none can be aimed at.
    static std::optional<Engine::Vector3> NearestEnemy(
        Engine::Vector3 from, const Corvane::Rampart::Core::Fighting::ShootingTarget::ShootingPointDrag& point) {
        std::optional<Engine::Vector3> aim;
        bool aimAtGun = false;
        float best = std::numeric_limits<float>::max();
        for (const auto& candidate : Rampart::Combat::Damage::DamageableLight::Active()) {
            if (candidate.Team() != Rampart::Combat::Damage::Team::Enemy || !candidate.IsAlive() ||
                candidate.GetComponentInParent<Rampart::Battle::Drops::FallingDrop>() != nullptr) {
                continue;
            }
            const auto* module = candidate.GetComponentInParent<Rampart::Battle::Tower::TowerPart>();
            const bool gun = module != nullptr && IsGun(module->Type());
            if (module != nullptr && !gun && module->Type() != BlockType::Core) {
                continue;
            }
            const std::optional<Engine::Vector3> at = AimFor(candidate, point);
            const float distance = Engine::Vector3::Distance(candidate.CenterBody().Position(), from);
            if (at && ((gun && !aimAtGun) || (gun == aimAtGun && distance < best))) {
                best = distance;
                aim = at;
                aimAtGun = gun;
            }
        }
        return aim;
    }

    static bool IsGun(BlockType type) {
        return type == BlockType::Gun || type == BlockType::RailGun || type == BlockType::Missle ||
               type == BlockType::AutoTurret;
    }

    static bool OnScreen(Engine::Vector3 world) {
        const Engine::Vector3 screen = Engine::Camera::Main()->WorldToScreenPoint(world);
        return screen.z > 0.0f && screen.x >= 0.0f && screen.y >= 0.0f &&
               screen.x <= static_cast<float>(Engine::Screen::Width()) &&
               screen.y <= static_cast<float>(Engine::Screen::Height());
    }

    // Where the ray under `screen` meets the fight's plane; empty when it does not.
    static std::optional<Engine::Vector3> OnFightPlane(Engine::Vector2 screen) {
        const Engine::Ray ray = Engine::Camera::Main()->ScreenPointToRay({screen.x, screen.y, 0.0f});
        const Engine::Plane plane(Engine::Vector3::Right(), Engine::Vector3::Zero());
        float enter = 0.0f;
        if (!plane.Raycast(ray, enter)) {
            return std::nullopt;
        }
        return ray.GetPoint(enter);
    }

    // One frame of the finger: pressed on the crosshair at first, then moved by what
    // takes the point onto the enemy to shoot (the point follows the finger's movement
    // on the fight's plane, not the finger). A finger that would have to leave the
    // screen is lifted and put down on the crosshair again, as a player's would be.
    // Whether the finger is down.
    bool Aim(Level& level, bool pressed) {
        Engine::InputState& input = _run->Runtime().Input();
        const auto* point = dynamic_cast<const Corvane::Rampart::Core::Fighting::ShootingTarget::ShootingPointDrag*>(
            level.Tower()->ShootingPoint());
        if (point == nullptr) {
            return pressed;
        }
        if (!pressed) {
            _finger = OnScreen(point->Position())
                          ? ScreenPoint(point->Position())
                          : Engine::Vector2{Engine::Screen::Width() * 0.5f, Engine::Screen::Height() * 0.5f};
            input.Inject(Engine::InputEvent::PointerMoved(_finger));
            input.Inject(Engine::InputEvent::PointerPressed(0, _finger));
            return true;
        }
        const std::optional<Engine::Vector3> target =
            NearestEnemy(level.Tower()->MainBlock()->GetTransform().Position(), *point);
        const std::optional<Engine::Vector3> under = OnFightPlane(_finger);
        if (!target || !under) {
            return true;
        }
        // The finger goes where the plane under it has moved by what the point still has
        // to go, or part of the way when the whole way would take it off the screen.
        for (float share = 1.0f; share > 0.1f; share *= 0.5f) {
            const Engine::Vector3 goal = *under + (*target - point->Position()) * share;
            if (OnScreen(goal)) {
                _finger = ScreenPoint(goal);
                input.Inject(Engine::InputEvent::PointerMoved(_finger));
                return true;
            }
        }
        input.Inject(Engine::InputEvent::PointerReleased(0, _finger));
        return false;
    }

    std::unique_ptr<Engine::PrefsStore> _store;
    std::unique_ptr<GameRun> _run;
    Engine::Vector2 _finger;
};

} // namespace RampartTests
