/*
 * Reads how many loot boxes the current level's spawner saw hit and adds that many to the loot-box
 * slots. Nothing here records that they were paid, so each call adds the full count again and
 * callers must call it once per fight.
 */
#include "ui/results/FightLootBoxes.h"

#include "battle/context/GameContext.h"
#include "battle/level/Level.h"
#include "battle/lootbox/LootBoxSpawner.h"
#include "engine/log/Log.h"
#include "meta/lootbox/LootBoxManager.h"

namespace Rampart::UI::Results {

int LootBoxesShot() {
    Corvane::Rampart::Core::Level* level = Corvane::Rampart::Core::Level::Instance();
    const Corvane::Rampart::Core::LootBox::LootBoxSpawner* spawner =
        level != nullptr ? level->LootBoxSpawner() : nullptr;
    return spawner != nullptr ? spawner->LootboxesHitCount() : 0;
}

int ReceiveFightLootBoxes(std::string_view receiver) {
    const int boxes = LootBoxesShot();
    // Returns before the manager is looked up, so a fight without boxes never logs the error
    // below.
    if (boxes <= 0) {
        return boxes;
    }
    auto* context = Corvane::Rampart::Core::Games::GameContext::Instance();
    Corvane::Rampart::Core::LootBox::LootBoxManager* slots =
        context != nullptr ? context->LootBoxManager.Get() : nullptr;
    if (slots == nullptr) {
        Engine::Log::Error(
            "{0}: {1} loot boxes were shot but the game has no loot-box manager; they are lost", receiver,
            boxes);
        return boxes;
    }
    for (int box = 0; box < boxes; ++box) {
        slots->AddLootBox();
    }
    return boxes;
}

} // namespace Rampart::UI::Results
