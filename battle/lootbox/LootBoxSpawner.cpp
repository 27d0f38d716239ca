/*
 * Runs the loot-box drops of a fight. Init stores the manager and settings and hands the drop
 * times to the schedule; StartSpawn tests the drop rule and gives the schedule a callback to
 * SpawnLootBox, which makes a box with this spawner as its holder. The box later reports back
 * through LootBoxHit or LootBoxLanded. Init has to come before StartSpawn, because without a
 * manager nothing is scheduled.
 */
#include "battle/lootbox/LootBoxSpawner.h"

#include "battle/context/GameContext.h"
#include "battle/levels/LevelsManager.h"
#include "battle/lootbox/LootBoxView.h"
#include "core/flytweens/LootBoxReceivingAnimation.h"
#include "engine/log/Log.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "meta/lootbox/LootBoxManager.h"

namespace Corvane::Rampart::Core::LootBox {

void LootBoxSpawner::Init(LootBoxManager& lootBoxManager, const LootBoxSettings& settings) {
    _lootBoxManager = Engine::Ref<LootBoxManager>(lootBoxManager);
    _settings = settings;
    _schedule.Reset();
    _schedule.SetTimes(settings.TimesForSpawnLootBox);
    _lootboxesHitCount = 0;
    // Only while the box still waits for the player's choice: a level loaded again before
    // the next fight (which clears the flag) must not ask about a box already decided.
    const LootBoxSlot* received = lootBoxManager.LastReceivedLootBox();
    if (lootBoxManager.IsNeedShowLootboxPopup && received != nullptr && received->IsPending()) {
        lootBoxManager.ShowReceivingLootBoxPopup();
    }
}

LootBoxManager* LootBoxSpawner::LootboxManager() const {
    return _lootBoxManager.Get();
}

bool LootBoxSpawner::CanSpawn() const {
    const Games::GameContext* context = Games::GameContext::Instance();
    Levels::LevelsManager* levels = context != nullptr ? context->LevelsManager.Get() : nullptr;
    return levels != nullptr && CanSpawn(levels->ActualLevel());
}

// With BeginDropLevel 4 and DropLevelStep 3, level 6 may drop, level 5 is no multiple of 3 and
// level 3 comes too early. Level 6 is refused as well when the manager has no free slot.
bool LootBoxSpawner::CanSpawn(int actualLevel) const {
    const LootBoxManager* manager = _lootBoxManager.Get();
    return manager != nullptr &&
           ::Rampart::Battle::Drops::DropSchedule::IsDropLevel(actualLevel, _settings.BeginDropLevel,
                                                               _settings.DropLevelStep) &&
           manager->HasPlace();
}

void LootBoxSpawner::StartSpawn() {
    LootBoxManager* manager = _lootBoxManager.Get();
    if (manager == nullptr) {
        Engine::Log::Warning(
            "'{0}': no loot boxes drop in this fight: the spawner was not given the loot-box "
            "manager; the level's Init gives it",
            Name());
        return;
    }
    // Cleared before the drop rule is tested, so the popup also lapses on levels where no box
    // falls.
    manager->IsNeedShowLootboxPopup = false;
    if (!CanSpawn()) {
        return;
    }
    // LootBoxLanded reads this flag, so it must be down before the first box can land.
    manager->SetGotLootBox(false);
    _schedule.Start(*this, [this] { SpawnLootBox(); });
}

void LootBoxSpawner::StopSpawn() {
    _schedule.Stop();
}

void LootBoxSpawner::SpawnLootBox() {
    Engine::SceneObject* box = ::Rampart::Battle::Drops::DropAtRandomPoint(
        _lootBoxBlueprint, _container, _positionHolders, Name(), "loot box");
    if (box == nullptr) {
        return;
    }
    LootBoxView* view = box->GetComponent<LootBoxView>();
    if (view == nullptr) {
        Engine::Log::Error("'{0}': the loot-box template '{1}' has no LootBoxView on its root", Name(),
                           _lootBoxBlueprint.Name);
        // The box is already in the scene at this point; left there, it would have no holder to
        // report to.
        Engine::Object::Destroy(*box);
        return;
    }
    // Init comes before the event, so listeners get a box that already knows its holder.
    view->Init(*this);
    LootBoxSpawned.Raise(*view);
}

void LootBoxSpawner::LootBoxHit(LootBoxView& view) {
    // Counted before the event, so a listener that reads LootboxesHitCount sees this box included:
    // 1 for the first.
    ++_lootboxesHitCount;
    LootBoxHitted.Raise(view);
    auto arrived = [](Engine::Transform& box) {
        Engine::Object::Destroy(box.GetSceneObject());
    };
    ::Rampart::Core::FlyTweens::LootBoxReceivingAnimation* animation = _receivingAnimation.Get();
    if (animation == nullptr) {
        arrived(view.GetTransform());
        return;
    }
    animation->PlayAnimation(view.GetTransform(), animation->GetTransform().Position(), false, arrived);
}

void LootBoxSpawner::LootBoxLanded(LootBoxView& view) {
    const LootBoxManager* manager = _lootBoxManager.Get();
    if (manager != nullptr && !manager->GotLootBox()) {
        // Going through LootBoxHit gives a landed box the same count, event and flight as one shot
        // down.
        LootBoxHit(view);
    }
}

} // namespace Corvane::Rampart::Core::LootBox
