#pragma once
// The two popups of the loot boxes, as the manager opens them on the game screen: by
// their catalogue names, each initialised with the manager and the slot of its box.
// `LootReceivedPopup` asks the player about a box just received (wait for it, or open
// it); `LootBoxOpenPopup` opens a box and flies its block into the slot. The popups
// implement `LootBoxPopup`; the pointers stay valid for the run (the manager lives with
// the game scene and keeps its slots in place).

#include "ui/popups/IInitializedPopup.h"

#include <string_view>

namespace Corvane::Rampart::Core::LootBox {

class LootBoxManager;
class LootBoxSlot;

inline constexpr std::string_view LootReceivedPopupName = "LootReceivedPopup";
inline constexpr std::string_view LootBoxOpenPopupName = "LootBoxOpenPopup";

using LootBoxPopup = ::Rampart::UI::Popups::IInitializedPopup<LootBoxManager*, LootBoxSlot*>;

} // namespace Corvane::Rampart::Core::LootBox
