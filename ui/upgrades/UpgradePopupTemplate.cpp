/*
 * Builds the upgrade popup's object tree in code and registers the builder under the popup's name.
 * The builder sizes the panel from the number of configured upgrade slots, adds the title, rows,
 * gem offer and buttons, and stores the controls the popup works with in its component's fields. A
 * helper makes each row and wires it, including the listeners that recolour its price plate.
 */
#include "ui/upgrades/UpgradePopupTemplate.h"

#include "app/config/GameConfig.h"
#include "engine/objects/SceneObject.h"
#include "engine/scenes/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/popups/PopupKinds.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/results/ResultLooks.h"
#include "ui/upgrades/UpgradeButton.h"
#include "ui/upgrades/UpgradePopup.h"
#include "ui/widgets/WidgetLooks.h"

#include <algorithm>
#include <array>
#include <string>

namespace Rampart::UI::Upgrades {
namespace {

using Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyType;
using Engine::SceneObject;
using Engine::Vector2;
using Results::CurrencyIcon;
using Results::PlaceChild;
using Results::PlacedButton;
using Results::PlacedLabel;
using Widgets::WidgetLooks;
using Widgets::WidgetPalette;
using Widgets::WidgetTextSizes;

// Canvas units of the 1080 × 1920 design; positions are from the panel's centre. The
// panel grows with the rows, up to the screen's height.
constexpr float PanelWidth = 920.0f;
// The height apart from the rows. The rows start 200 under the top edge, so while the height is
// not capped 400 units remain beneath them for the offer and the claim button.
constexpr float PanelFrame = 600.0f;
constexpr float MaxPanelHeight = 1760.0f;
constexpr Vector2 TitleSize{700.0f, 130.0f};
constexpr Vector2 CloseSize{110.0f, 110.0f};
constexpr float RowWidth = 800.0f;
constexpr float RowHeight = 200.0f;
constexpr float RowSpacing = 24.0f;
constexpr float BadgeSize = 140.0f;
constexpr Vector2 PriceSize{250.0f, 130.0f};
constexpr Vector2 ClaimSize{620.0f, 180.0f};
constexpr float GemSize = 64.0f;

constexpr Engine::Color Blocked{0.38f, 0.40f, 0.44f, 1.0f};
// The slots' badges, in slot order, round again after the last.
constexpr std::array<Engine::Color, 4> BadgeColors{{{0.86f, 0.32f, 0.24f, 1.0f},
                                                    {0.27f, 0.52f, 0.92f, 1.0f},
                                                    {0.95f, 0.66f, 0.18f, 1.0f},
                                                    {0.45f, 0.78f, 0.36f, 1.0f}}};

// One slot's row: the whole row takes the tap.
UpgradeButton& BuildRow(SceneObject& rows, std::size_t index) {
    // The position stays at zero because the layout group on the parent places the rows.
    Engine::RectTransform& rect =
        PlaceChild("Upgrade" + std::to_string(index), rows, {RowWidth, RowHeight}, {});
    SceneObject& row = rect.GetSceneObject();
    WidgetLooks::AddRounded(row, WidgetPalette::PanelInset);
    // Children are placed from the row's centre, so the left edge is at -400 and the badge's
    // centre at -400 + 30 + 70 = -300.
    const float left = -RowWidth / 2.0f;

    Engine::RectTransform& badge =
        PlaceChild("Badge", row, {BadgeSize, BadgeSize}, {left + 30.0f + BadgeSize / 2.0f, 0.0f});
    // With raycasts off, the badge leaves the pointer to the row beneath it, which carries the
    // button.
    WidgetLooks::AddRounded(badge.GetSceneObject(), BadgeColors[index % BadgeColors.size()])
        .SetRaycastTarget(false);
    PlacedLabel(badge.GetSceneObject(), "Mark", "+", WidgetTextSizes::Title, WidgetPalette::TextLight,
                {BadgeSize, BadgeSize}, {});

    // The centre of both labels: -400 + 60 + 140 + 150 = -50. They are 300 wide, so the text
    // starts at -200, 30 units right of the badge's edge at -230.
    const float textX = left + 60.0f + BadgeSize + 150.0f;
    auto& button = row.AddComponent<UpgradeButton>();
    button._title = &PlacedLabel(row, "Title", "", WidgetTextSizes::Body, WidgetPalette::TextDim,
                                 {300.0f, 70.0f}, {textX, 40.0f}, Engine::TextAlignment::MiddleLeft);
    button._value = &PlacedLabel(row, "Value", "", WidgetTextSizes::Title, WidgetPalette::Title,
                                 {300.0f, 90.0f}, {textX, -36.0f}, Engine::TextAlignment::MiddleLeft);

    // The plate keeps 30 units from the row's right edge: its centre is 400 - 30 - 125 = 245, so
    // it spans 120 to 370.
    Engine::RectTransform& price =
        PlaceChild("Price", row, PriceSize, {RowWidth / 2.0f - 30.0f - PriceSize.x / 2.0f, 0.0f});
    // The plate starts in the blocked colour and turns green only once OnActive is raised.
    Engine::Image& plate = WidgetLooks::AddRounded(price.GetSceneObject(), Blocked);
    plate.SetRaycastTarget(false);
    CurrencyIcon(price.GetSceneObject(), CurrencyType::Gems, GemSize,
                 {-PriceSize.x / 2.0f + 24.0f + GemSize / 2.0f, 0.0f});
    // The amount takes what the gem leaves: 250 - 64 - 40 = 146 units wide, centred at 42, so it
    // begins at -31, just right of the icon's edge at -37.
    button._price =
        &PlacedLabel(price.GetSceneObject(), "Amount", "0", WidgetTextSizes::Button, WidgetPalette::TextLight,
                     {PriceSize.x - GemSize - 40.0f, PriceSize.y}, {GemSize / 2.0f + 10.0f, 0.0f});
    // The listeners hold a Ref and check it on each call, so an event raised after the image is
    // destroyed does nothing.
    const Engine::Ref<Engine::Image> plateRef(plate);
    button.OnActive.AddPersistentListener([plateRef] {
        if (Engine::Image* image = plateRef.Get()) {
            image->SetColor(WidgetPalette::Accept);
        }
    });
    button.OnBlocked.AddPersistentListener([plateRef] {
        if (Engine::Image* image = plateRef.Get()) {
            image->SetColor(Blocked);
        }
    });
    button._button = &row.AddComponent<Engine::Button>();
    return button;
}

SceneObject& BuildUpgradePopup() {
    const std::size_t slots = App::Config::GameConfig::Instance().UpgradeSettings.UpgradeSlots.size();
    // Every row counts one spacing, though n rows have only n - 1 gaps between them; the 24 units
    // over are slack in the column.
    const float rowsHeight = static_cast<float>(slots) * (RowHeight + RowSpacing);
    // Five slots give 600 + 5 × 224 = 1720; six would give 1944 and are held at 1760.
    const float height = std::min(PanelFrame + rowsHeight, MaxPanelHeight);

    SceneObject& object = Results::PopupObject(UpgradePopupName);
    auto& popup = object.AddComponent<UpgradePopup>();
    SceneObject& panel = Results::PopupPanel(popup, object, {PanelWidth, height});
    const float top = height / 2.0f;
    PlacedLabel(panel, "Title", "Upgrades", WidgetTextSizes::Title, WidgetPalette::Title, TitleSize,
                {0.0f, top - 100.0f});
    popup._closeButton = &PlacedButton(panel, "Close", "X", WidgetPalette::Decline, CloseSize,
                                       {PanelWidth / 2.0f - 40.0f - CloseSize.x / 2.0f, top - 100.0f});

    // Rows are placed by their centre, so half their height comes off as well. With three slots
    // the height is 1272 and top is 636, which puts the centre at 636 - 200 - 336 = 100.
    SceneObject& rows =
        PlaceChild("Rows", panel, {RowWidth, rowsHeight}, {0.0f, top - 200.0f - rowsHeight / 2.0f})
            .GetSceneObject();
    auto& column = rows.AddComponent<Engine::VerticalLayoutGroup>();
    column.Spacing = RowSpacing;
    column.ChildAlignment = Engine::TextAlignment::MiddleCenter;
    // Rows are added in slot order, so a button's position in the popup's list is its slot's
    // index.
    for (std::size_t i = 0; i < slots; ++i) {
        popup._buttons.emplace_back(BuildRow(rows, i));
    }

    // Measured up from the panel's bottom edge, so the offer stays there however many rows there
    // are. With three slots: -636 + 60 + 90 = -486.
    const float claimY = -top + 60.0f + ClaimSize.y / 2.0f;
    PlacedLabel(panel, "Offer", "More gems for an ad", WidgetTextSizes::Body, WidgetPalette::TextDim,
                {RowWidth, 70.0f}, {0.0f, claimY + ClaimSize.y / 2.0f + 50.0f});
    Engine::Button& claim = PlacedButton(panel, "ClaimMoreGems", "Watch ad", WidgetPalette::Warn, ClaimSize,
                                         {0.0f, claimY}, true);
    CurrencyIcon(claim.GetSceneObject(), CurrencyType::Gems, GemSize, {-80.0f, -ClaimSize.y * 0.22f});
    popup._gemsAmountField =
        &PlacedLabel(claim.GetSceneObject(), "Amount", "+0", WidgetTextSizes::Body, WidgetPalette::TextLight,
                     {200.0f, 70.0f}, {60.0f, -ClaimSize.y * 0.22f}, Engine::TextAlignment::MiddleLeft);
    popup._claimButton = &claim;
    return object;
}

} // namespace

void RegisterUpgradePopupTemplate() {
    Popups::RegisterPopupTemplates();
    // Guards against registering the name twice; the framework's own templates are requested
    // before this check on every call.
    if (Engine::TemplateRegistry::Get().Has(UpgradePopupName)) {
        return;
    }
    Popups::RegisterPopupTemplate<UpgradePopup>(UpgradePopupName, BuildUpgradePopup);
}

} // namespace Rampart::UI::Upgrades
