/*
 * Builds the popup for earnings made while the player was away, registers it as a template and
 * opens it on request. RegisterMapPopupTemplates hands BuildOfflineEarnPopup to the popup
 * templates under a name, and the builder wires the texts and buttons it creates into the popup
 * component. OfflineEarnOffer::Open asks the game screen for the popup by its type and reports
 * through its result whether the call went through.
 */
#include "ui/map/MapPopupTemplates.h"

#include "engine/log/Log.h"
#include "engine/objects/SceneObject.h"
#include "engine/scenes/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/map/OfflineEarnPopup.h"
#include "ui/popups/GameScreen.h"
#include "ui/popups/PopupKinds.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/popups/PopupsConfig.h"
#include "ui/results/ResultLooks.h"
#include "ui/widgets/WidgetLooks.h"

namespace Rampart::UI::Map {

namespace {

using Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyType;
using Engine::SceneObject;
using Engine::Vector2;
using Results::CurrencyIcon;
using Results::PlacedButton;
using Results::PlacedLabel;
using Widgets::WidgetPalette;
using Widgets::WidgetTextSizes;

constexpr Vector2 Panel{900.0f, 980.0f};
constexpr Vector2 ClaimButton{380.0f, 200.0f};
constexpr float IconSize = 76.0f;

// Places an icon and its number around x and returns the number's text for the popup to fill: for
// x = -190 the icon goes to -280 and the label to -130. Any type other than Money is named "Gems".
Engine::Text& Amount(SceneObject& parent, CurrencyType type, float x, float y) {
    CurrencyIcon(parent, type, IconSize, {x - 90.0f, y});
    return PlacedLabel(parent, type == CurrencyType::Money ? "Money" : "Gems", "0", WidgetTextSizes::Button,
                       WidgetPalette::TextLight, {200.0f, 90.0f}, {x + 60.0f, y},
                       Engine::TextAlignment::MiddleLeft);
}

SceneObject& BuildOfflineEarnPopup() {
    SceneObject& object = Results::PopupObject("OfflineEarnPopup");
    auto& popup = object.AddComponent<OfflineEarnPopup>();
    SceneObject& panel = Results::PopupPanel(popup, object, Panel);
    PlacedLabel(panel, "Title", "While you were away", WidgetTextSizes::Title, WidgetPalette::Title,
                {Panel.x - 60.0f, 130.0f}, {0.0f, 370.0f});
    PlacedLabel(panel, "Caption", "your districts earned", WidgetTextSizes::Body, WidgetPalette::TextDim,
                {Panel.x - 60.0f, 70.0f}, {0.0f, 260.0f});
    popup._earnMoneyText = Amount(panel, CurrencyType::Money, -190.0f, 130.0f);
    popup._earnGemsText = Amount(panel, CurrencyType::Gems, 190.0f, 130.0f);
    // The two buttons are 410 units apart and 380 wide, which leaves a gap of 30 between them; a
    // wider ClaimButton needs new positions here.
    Engine::Button& take =
        PlacedButton(panel, "TakeNormal", "Take", WidgetPalette::PanelInset, ClaimButton, {-205.0f, -250.0f});
    Engine::Button& reward =
        PlacedButton(panel, "Reward", "x2", WidgetPalette::Warn, ClaimButton, {205.0f, -250.0f}, true);
    // The reward amounts are children of the button, not of the panel, so their positions count
    // from the button and they move with it. At -85 and 85 with a width of 170 they meet without
    // overlapping.
    popup._earnMoneyRewardText = PlacedLabel(reward.GetSceneObject(), "Money", "0", WidgetTextSizes::Small,
                                             WidgetPalette::TextLight, {170.0f, 60.0f}, {-85.0f, -45.0f});
    popup._earnGemsRewardText = PlacedLabel(reward.GetSceneObject(), "Gems", "0", WidgetTextSizes::Small,
                                            WidgetPalette::Gem, {170.0f, 60.0f}, {85.0f, -45.0f});
    // This caption belongs to the panel and only shares the reward button's x and width, 205 and
    // 380, so it has to be moved along with the button by hand.
    PlacedLabel(panel, "AdCaption", "watch an ad", WidgetTextSizes::Small, WidgetPalette::TextDim,
                {380.0f, 50.0f}, {205.0f, -380.0f});
    popup._takeNormalButton = take;
    popup._rewardButton = reward;
    return object;
}

} // namespace

void RegisterMapPopupTemplates() {
    // Runs on each call, ahead of the check below that may return early.
    Popups::RegisterPopupTemplates();
    // Makes a repeated call harmless for this template. The name tested here has to match the one
    // registered below, otherwise the check would miss and the template would be registered again.
    if (Engine::TemplateRegistry::Get().Has("OfflineEarnPopup")) {
        return;
    }
    Popups::RegisterPopupTemplate<OfflineEarnPopup>("OfflineEarnPopup", BuildOfflineEarnPopup);
}

bool OfflineEarnOffer::Open() {
    Popups::GameScreen* screen = Popups::GameScreen::Instance();
    if (screen == nullptr) {
        Engine::Log::Warning("OfflineEarnOffer: no game screen; the offline earnings wait for the map");
        return false;
    }
    // Only a missing popup is turned into a false result; an exception of another type passes on
    // to the caller.
    try {
        screen->OpenPopup<OfflineEarnPopup>();
    } catch (const Popups::MissingPopupError& error) {
        Engine::Log::Error("OfflineEarnOffer: {0}; the offline earnings wait for the map", error.what());
        return false;
    }
    return true;
}

} // namespace Rampart::UI::Map
