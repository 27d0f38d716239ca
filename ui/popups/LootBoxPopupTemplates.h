#pragma once
// The loot-box popups' templates, made in code for the portrait picture (canvas units
// of the 1080 × 1920 design, legible at 540 × 960):
//  - "LootReceivedPopup": a panel with the title, a purple-and-gold chest, and one of
//    two layouts: the first box's ("Open" free) or the common one (the unlock timer,
//    "Wait" and "Open now" for an advertisement).
//  - "LootBoxOpenPopup": the chest on a gold glow, whose opening animation (the
//    "Animators/LootBoxOpen" controller, posed by LootBoxOpeningPose) lifts the lid and
//    brings out the block's icon, which then flies into its slot.
// Both fill their parent, the screen's popup layer; their roots start inactive.

#include <string_view>

namespace Rampart::UI::Popups {

// The templates' names are the manager's (meta/lootbox/LootBoxPopups.h).
inline constexpr std::string_view LootBoxOpenAnimatorPath = "Animators/LootBoxOpen";

// Registers both templates with the running engine; a second call does nothing.
void RegisterLootBoxPopupTemplates();

} // namespace Rampart::UI::Popups
