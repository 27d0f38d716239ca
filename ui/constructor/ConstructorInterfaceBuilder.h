#pragma once
// The build stage's interface on the game's canvas, laid out for the portrait picture
// (canvas units of the 1080 × 1920 reference screen): the shop strip along the bottom
// with its page snap, gesture reader and layout switch, and the bar of four loot-box
// slots in the strip's band under the buttons, shown while a slot holds something; the zone buttons beside the
// open zone; the start-fight button in the top right under the gems counter; the
// restore offer in the top left under the money and stars counters; the upgrade button
// under the start-fight button; the wave strip over the grid below them; the rewarded
// offers of a zone and of a loot box are checked among them.
// The controls hang under one root, left inactive: the head-up display shows it in the
// build stage only (ui/hud/UIHandler.h). Each piece starts with the block shop when a level starts it (IShopView). The two
// templates the strip copies, one page and one module button, are registered with the
// running engine on the first build.

namespace Engine {
class SceneObject;
}

namespace Rampart::App::Analytics {
class BuyPlaceAdOfferChecker;
class OpenLootBoxAdOfferChecker;
} // namespace Rampart::App::Analytics

namespace Rampart::UI::Constructor {

class LevelPatternWidget;
class UpgradeTowerButton;

// What the head-up display takes over: the controls' root and the pieces it starts.
struct ConstructorInterface {
    Engine::SceneObject& Root;
    LevelPatternWidget& WaveStrip;
    UpgradeTowerButton& UpgradeButton;
    App::Analytics::BuyPlaceAdOfferChecker& ZoneOffer;
    App::Analytics::OpenLootBoxAdOfferChecker& LootBoxOffer;
};

// The page of shop buttons and the shop button, as the strip names them.
inline constexpr const char* ShopPageTemplateName = "UI.ShopPage";
inline constexpr const char* ShopModuleButtonTemplateName = "UI.ShopModuleButton";
// One wave's badge in the wave strip.
inline constexpr const char* WaveBadgeTemplateName = "UI.WaveBadge";

// Builds the build stage's controls under `canvas` (a screen-space canvas's object).
ConstructorInterface BuildConstructorInterface(Engine::SceneObject& canvas);

} // namespace Rampart::UI::Constructor
