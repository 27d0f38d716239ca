#pragma once
// The loot boxes a won fight pays: the boxes the current level's loot-box spawner has
// seen shot down go into the loot-box slots, one LootBoxManager::AddLootBox per box. The
// win popup's reward summary and the money-tower popup both pay them this way, once,
// when they open.

#include <string_view>

namespace Rampart::UI::Results {

// The boxes shot down in the current level's fight; 0 without a level or its spawner.
int LootBoxesShot();

// Adds the boxes shot down to the slots and returns their number. Without a loot-box
// manager they cannot be kept: logged as an error naming `receiver`, and the number is
// still returned, since the fight did shoot them.
int ReceiveFightLootBoxes(std::string_view receiver);

} // namespace Rampart::UI::Results
