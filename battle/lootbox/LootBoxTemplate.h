#pragma once
// The loot box's template, built in code as the editor would: "LootBox", a purple chest
// with a gold lid trim, gold bands and a gold lock, hanging under a gold-and-purple
// parachute, so that it reads at a glance as loot and not as a buff crate or an enemy.
// It falls straight down at a steady pace, is hittable on the enemies' side (the
// player's guns shoot it down), and reports the ground. When it comes down
// (`LootBoxView::_onDeath`) the parachute goes and shots pass through it.

#include <string_view>

namespace Corvane::Rampart::Core::LootBox {

inline constexpr std::string_view LootBoxTemplateName = "LootBox";

// Registers the template with the running engine; a second call does nothing.
void RegisterLootBoxTemplate();

} // namespace Corvane::Rampart::Core::LootBox
