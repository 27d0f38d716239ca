#pragma once
// Loot-box drops in the fight: on some levels loot boxes fall on the battlefield on a
// schedule of game time while the fight runs. A box the player shoots down, and one
// that lands while the player has not received a box since the drops began, flies to
// the loot-box bar and is counted; the result popups turn that count into boxes in the
// loot-box manager's slots (meta/lootbox) when the reward is claimed.
//
// This folder owns the spawner, the falling box (LootBoxView.h), the holder interface
// and the box's template (LootBoxTemplate.h). It uses the drops that the buff crates
// share (battle/drops), the game context and its levels manager (battle/context,
// battle/levels), the loot-box manager (meta/lootbox), the spawners' drop points
// (battle/spawners), the fly-to-target tweens (core/flytweens) and the hittables,
// movers and ground checkers of combat/. Main thread only.
//
// `LootBoxSpawner`: the level's drops and their count.
//
// Drop rule (`CanSpawn`), with L the game context's ActualLevel: L at least
// BeginDropLevel, a multiple of DropLevelStep (DropSchedule::IsDropLevel, shared with
// the buff crates: a step of 0 drops on level 0 alone), and a free slot in the manager.
//
// Schedule: before box i, wait TimesForSpawnLootBox[i] seconds (scaled), from the
// previous box or the fight's start; no more boxes after the list. The boxes dropped
// and the boxes counted start at 0 with each Init (each level); a schedule stopped and
// started again in one fight goes on with the next time.
//
// Lifetimes: the manager is followed by reference (it lives with the game context, for
// the whole run); without it nothing drops, and a landed box does not count. Boxes
// already falling keep falling after StopSpawn and still count.

#include "app/config/LootBoxSettings.h"
#include "battle/drops/DropSchedule.h"
#include "battle/lootbox/ILootBoxHolder.h"
#include "core/behaviours/Multicast.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/scenes/TemplateRegistry.h"

#include <string>

namespace Engine {
class Transform;
}
namespace Rampart::Core::FlyTweens {
class LootBoxReceivingAnimation;
}

namespace Corvane::Rampart::Core::LootBox {

class LootBoxManager;

class LootBoxSpawner : public Engine::Behaviour, public ILootBoxHolder {
public:
    template <class... Args>
    using Event = ::Rampart::Core::Behaviours::Multicast<LootBoxSpawner, Args...>;

    // Set in the builder. The template's root carries a LootBoxView.
    Engine::Template _lootBoxBlueprint;
    // The boxes' parent; unset: the scene's root.
    Engine::Ref<Engine::Transform> _container;
    ::Rampart::Battle::Drops::DropPoints _positionHolders;
    // Flies a counted box to its own place, where the loot-box bar is; unset: the box
    // goes at once.
    Engine::Ref<::Rampart::Core::FlyTweens::LootBoxReceivingAnimation> _receivingAnimation;

    // A box has just been made and initialised.
    Event<LootBoxView&> LootBoxSpawned;
    // A box has just been counted, before it flies.
    Event<LootBoxView&> LootBoxHitted;

    // The level's start: keeps both, counts from 0 again (a running schedule stops), and
    // shows the box-received popup now when the last fight's reward put a box into a
    // slot whose popup has not been shown yet and the box still waits for the choice.
    void Init(LootBoxManager& lootBoxManager, const LootBoxSettings& settings);

    // The drop rule for the game context's ActualLevel; false before Init and without a
    // context.
    bool CanSpawn() const;
    bool CanSpawn(int actualLevel) const;
    // The fight's start: the box-received popup is no longer due; when CanSpawn, the
    // "got a box" flag is cleared and the schedule starts (nothing while it runs).
    void StartSpawn();
    // The fight's stop: the schedule stops when it runs.
    void StopSpawn();
    bool IsSpawning() const { return _schedule.IsRunning(); }
    // One box under the container at a random drop point, with the template's rotation;
    // LootBoxSpawned follows. Without a template or a drop point, a data error: logged,
    // no box.
    void SpawnLootBox();

    // Counts the box, raises LootBoxHitted, and flies it to the receiving animation's
    // place, where it goes.
    void LootBoxHit(LootBoxView& view) override;
    // Counts as hit while the manager says no box was received since the drops began;
    // otherwise the box stays where it landed.
    void LootBoxLanded(LootBoxView& view) override;

    // The manager given to Init; null before it and once it is gone.
    LootBoxManager* LootboxManager() const;
    // The boxes counted in this level's fight; the win popup adds them to the slots.
    int LootboxesHitCount() const { return _lootboxesHitCount; }
    int SpawnedLootBoxCount() const { return _schedule.DroppedCount(); }

    std::string TypeName() const override { return "LootBoxSpawner"; }

private:
    Engine::Ref<LootBoxManager> _lootBoxManager;
    LootBoxSettings _settings;
    ::Rampart::Battle::Drops::DropSchedule _schedule;
    int _lootboxesHitCount = 0;
};

} // namespace Corvane::Rampart::Core::LootBox
