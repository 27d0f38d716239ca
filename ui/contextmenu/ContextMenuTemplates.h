#pragma once
// The context menu's scene pieces and popup templates, made in code:
//   BuildModuleContextMenu  the world-space menu of a level scene: the level pips along
//                           its top, the sell button with the money it pays, the upgrade
//                           button with its price, and the close button in the corner;
//                           it stands over the tapped module, facing the build camera
//   "SellModulesPopup"      SellModulesPopup: "Sell all modules", the free sale and the
//                           sale after an advertisement, each with its amount
//   "DuplicateModulePopup"  DuplicateModulePopup: "Duplicate!", the module now and as it
//                           would be, its level's price, the advertisement's button and
//                           "No, thanks"
// The popups fill their parent, the screen's popup layer, in the canvas units of the
// 1080 × 1920 design (the 540 × 960 portrait picture at half scale); their roots stay
// inactive until the popup starts.

namespace Engine {
class SceneObject;
}
namespace Corvane::Rampart::Core::Constructor {
class TowerConstructor;
}

namespace Rampart::UI::ContextMenu {

class ModuleContextMenu;

// Registers the popup templates with the running engine (the popup framework's own
// first); a second call does nothing.
void RegisterContextMenuTemplates();

// The menu under `levelRoot`, upgrading through `constructor`, listening to the
// modules' tap event; given to the constructor as its context menu.
ModuleContextMenu& BuildModuleContextMenu(Engine::SceneObject& levelRoot,
                                          Corvane::Rampart::Core::Constructor::TowerConstructor& constructor);

} // namespace Rampart::UI::ContextMenu
