/*
 * Builds the module context menu and its two popups in code, in place of scene assets. Small
 * helpers place an amount, a menu action or a module view, and hand back the text or holder which
 * the owning component stores in its fields for later updates. The popup builders are registered
 * as templates and run when a popup is made, while the menu is built directly under a level and
 * wired to the tower constructor. Texts that depend on a module start as "0" or empty and are
 * filled by the components.
 */
#include "ui/contextmenu/ContextMenuTemplates.h"

#include "battle/constructor/TowerConstructor.h"
#include "battle/tower/BlockConfig.h"
#include "battle/tower/ConstructorConfig.h"
#include "battle/tower/TowerPartTemplates.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/scenes/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/buttons/ButtonHandler.h"
#include "ui/contextmenu/DuplicateModulePopup.h"
#include "ui/contextmenu/ModuleContextMenu.h"
#include "ui/contextmenu/SellModulesPopup.h"
#include "ui/popups/PopupKinds.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/results/ResultLooks.h"
#include "ui/widgets/WidgetLooks.h"

#include <algorithm>
#include <string>

namespace Rampart::UI::ContextMenu {
namespace {

using Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyType;
using Engine::SceneObject;
using Engine::Vector2;
using Engine::Vector3;
using Results::CurrencyIcon;
using Results::PlaceChild;
using Results::PlacedButton;
using Results::PlacedLabel;
using Widgets::WidgetLooks;
using Widgets::WidgetPalette;
using Widgets::WidgetTextSizes;

// The menu, in canvas units of a centimetre: about two and a half tiles wide, standing
// a tile and a half above the module's centre and a little toward the build camera
// (which looks along +x), so that the module stays in sight under it.
constexpr float MenuScale = 0.01f;
// At MenuScale this is 2.8 by 1.9 world units. The layout below is measured from the panel's
// centre, so x runs from -140 to 140 and y from -95 to 95.
constexpr Vector2 MenuSize{280.0f, 190.0f};
constexpr Vector3 MenuOffset{-1.2f, 1.6f, 0.0f};
// With centres at -68 and 68, the two buttons span -131 to -5 and 5 to 131: a gap of 10 between
// them and 9 left at each side. Changing the width or MenuButtonX alone upsets this.
constexpr Vector2 MenuButton{126.0f, 96.0f};
constexpr float MenuButtonsY = -36.0f;
constexpr float MenuButtonX = 68.0f;
constexpr Vector2 CloseButton{44.0f, 44.0f};
constexpr float PipSize = 22.0f;
constexpr float PipGap = 10.0f;
// The pips take y from 51 to 73, clear of the buttons, whose top edge is at -36 + 48 = 12.
constexpr float PipsY = 62.0f;
constexpr int MenuFont = 26;
constexpr int PriceFont = 30;
constexpr Engine::Color MenuBack{0.08f, 0.1f, 0.15f, 0.92f};
constexpr Engine::Color PipOn{1.0f, 0.84f, 0.3f, 1.0f};
constexpr Engine::Color PipSocket{0.25f, 0.28f, 0.36f, 1.0f};
// The face colour of a menu action whose handler is blocked.
constexpr Engine::Color Off{0.38f, 0.4f, 0.44f, 1.0f};

// The popups.
constexpr Vector2 SellPanel{860.0f, 900.0f};
constexpr Vector2 DuplicatePanel{860.0f, 1000.0f};
constexpr Vector2 TitleSize{800.0f, 120.0f};
constexpr Vector2 ChoiceButton{620.0f, 170.0f};
constexpr Vector2 LeaveButton{620.0f, 120.0f};
constexpr Vector2 IconSize{220.0f, 220.0f};
constexpr float AmountIconSize = 56.0f;

// The largest level count of the shop's kinds: a pip for each level any module has.
int PipCount() {
    // The core is configured apart from the other kinds, so it gives the starting value, or 1 when
    // it has no entry. Empty catalogue entries are skipped. With a core of 3 levels and kinds of 4
    // and 2, the result is 4.
    const auto& shop = Battle::Tower::ConstructorConfig::Instance().ShopConfig;
    int count = shop.CoreBlockConfig ? shop.CoreBlockConfig->MaxLevel() : 1;
    for (const auto& entry : shop.BlockConfigs) {
        if (entry) {
            count = std::max(count, entry->MaxLevel());
        }
    }
    return count;
}

// A coin and an amount beside it, centred at `position` on `parent`.
Engine::Text& Amount(SceneObject& parent, std::string_view name, Vector2 position, int fontSize,
                     float iconSize, float width) {
    // The icon sits flush with the left edge of `width`, and the label takes the rest after a gap
    // of 8. For a width of 116 and an icon of 30 centred on 0, the icon spans -58 to -28 and the
    // label, 78 wide, spans -20 to 58. The width must exceed the icon size plus 8, or no room is
    // left for the text.
    CurrencyIcon(parent, CurrencyType::Money, iconSize,
                 {position.x - width * 0.5f + iconSize * 0.5f, position.y});
    return PlacedLabel(parent, name, "0", fontSize, WidgetPalette::TextLight,
                       {width - iconSize - 8.0f, iconSize}, {position.x + iconSize * 0.5f + 4.0f, position.y},
                       Engine::TextAlignment::MiddleLeft);
}

// A menu button: a rounded face, its caption on top and its amount under it; greyed
// while its handler is not active.
Buttons::ButtonHandler& MenuAction(SceneObject& panel, std::string_view name, std::string_view caption,
                                   Engine::Color face, float x, Engine::Ref<Engine::Text>& amount) {
    // The amount's text goes out through `amount`, so the caller can pass a field of the menu
    // directly and the menu can rewrite the price later.
    Engine::RectTransform& rect = PlaceChild(name, panel, MenuButton, {x, MenuButtonsY});
    Engine::Image& back = WidgetLooks::AddRounded(rect.GetSceneObject(), face);
    SceneObject& object = rect.GetSceneObject();
    PlacedLabel(object, "Caption", caption, MenuFont, WidgetPalette::TextLight, {MenuButton.x, 40.0f},
                {0.0f, 22.0f});
    amount = &Amount(object, "Price", {0.0f, -20.0f}, PriceFont, 30.0f, MenuButton.x - 10.0f);
    object.AddComponent<Engine::Button>();
    auto& handler = object.AddComponent<Buttons::ButtonHandler>();
    // The listeners outlive this call, so they take the colour by value and the image as a Ref,
    // which they test before painting in case the face is gone.
    const Engine::Ref<Engine::Image> backRef(back);
    handler.OnActive.AddListener([backRef, face] {
        if (backRef) {
            backRef->SetColor(face);
        }
    });
    handler.OnBlocked.AddListener([backRef] {
        if (backRef) {
            backRef->SetColor(Off);
        }
    });
    return handler;
}

SceneObject& BuildSellModulesPopup() {
    SceneObject& object = Results::PopupObject("SellModulesPopup");
    // The component is added before the panel because PopupPanel needs the popup itself.
    auto& popup = object.AddComponent<SellModulesPopup>();
    SceneObject& panel = Results::PopupPanel(popup, object, SellPanel);
    PlacedLabel(panel, "Title", "Sell all modules", WidgetTextSizes::Title, WidgetPalette::Title, TitleSize,
                {0.0f, 340.0f});
    PlacedLabel(panel, "Message", "Every module but the core goes back to the shop.", WidgetTextSizes::Body,
                WidgetPalette::TextDim, {760.0f, 140.0f}, {0.0f, 200.0f});
    Engine::Button& sell =
        PlacedButton(panel, "Sell", "Sell", WidgetPalette::Accept, ChoiceButton, {0.0f, 10.0f}, true);
    popup._sellButton = &sell;
    // The amount is a child of the button, 34 below its centre (a fifth of the height of 170), so
    // it moves and hides with the button. The popup keeps the text to write the income into.
    popup._freeSellIncomeField = &Amount(sell.GetSceneObject(), "Amount", {0.0f, -ChoiceButton.y * 0.2f},
                                         WidgetTextSizes::Button, AmountIconSize, 260.0f);
    Engine::Button& ads = PlacedButton(panel, "SellAds", "Watch an ad", WidgetPalette::Warn, ChoiceButton,
                                       {0.0f, -220.0f}, true);
    popup._sellAdsButton = &ads;
    popup._adsSellIncomeField = &Amount(ads.GetSceneObject(), "Amount", {0.0f, -ChoiceButton.y * 0.2f},
                                        WidgetTextSizes::Button, AmountIconSize, 260.0f);
    PlacedLabel(panel, "Hint", "Tap outside to keep them", WidgetTextSizes::Small, WidgetPalette::TextDim,
                {760.0f, 60.0f}, {0.0f, -380.0f});
    return object;
}

// A holder for a module's icon with its level under it, at `x` on the panel.
SceneObject& ModuleView(SceneObject& panel, std::string_view name, float x,
                        Engine::Ref<Engine::Text>& level) {
    // The frame is only the inset background. The returned object is the inner holder at 0.8 of
    // its size, 176 of 220, so an icon drawn into it keeps a margin of 22 on each side.
    Engine::RectTransform& frame = PlaceChild(name, panel, IconSize, {x, 150.0f});
    WidgetLooks::AddRounded(frame.GetSceneObject(), WidgetPalette::PanelInset);
    Engine::RectTransform& icon = PlaceChild("Icon", frame.GetSceneObject(), IconSize * 0.8f, {0.0f, 0.0f});
    // The level is a child of the panel, not of the frame. The frame's lower edge is at 150 - 110
    // = 40 and the label's top at 35, so the text stands just under it.
    level = &PlacedLabel(panel, std::string(name) + "Level", "", WidgetTextSizes::Body,
                         WidgetPalette::TextLight, {300.0f, 70.0f}, {x, 0.0f});
    return icon.GetSceneObject();
}

SceneObject& BuildDuplicateModulePopup() {
    SceneObject& object = Results::PopupObject("DuplicateModulePopup");
    auto& popup = object.AddComponent<DuplicateModulePopup>();
    SceneObject& panel = Results::PopupPanel(popup, object, DuplicatePanel);
    PlacedLabel(panel, "Title", "Duplicate!", WidgetTextSizes::Title, WidgetPalette::Title, TitleSize,
                {0.0f, 400.0f});
    // The two frames span -330 to -110 and 110 to 330, which leaves the middle for the arrow. Both
    // views start without an icon or level text; the popup's Initialize fills them.
    popup._iconNow = &ModuleView(panel, "Now", -220.0f, popup._levelNow);
    PlacedLabel(panel, "Arrow", ">", WidgetTextSizes::Title, WidgetPalette::Title, {100.0f, 120.0f},
                {0.0f, 150.0f});
    popup._iconsNext = &ModuleView(panel, "Next", 220.0f, popup._levelNext);
    popup._price = &Amount(panel, "Price", {0.0f, -100.0f}, WidgetTextSizes::Title, 70.0f, 320.0f);
    popup._showAds =
        &PlacedButton(panel, "ShowAds", "Watch an ad", WidgetPalette::Warn, ChoiceButton, {0.0f, -260.0f});
    popup._noThenks = &PlacedButton(panel, "NoThanks", "No, thanks", WidgetPalette::PanelInset, LeaveButton,
                                    {0.0f, -420.0f});
    return object;
}

} // namespace

// One name stands for both templates in the check, so the two registrations must stay together: a
// template registered elsewhere under "SellModulesPopup" would keep the duplicate popup from being
// registered too.
void RegisterContextMenuTemplates() {
    Popups::RegisterPopupTemplates();
    if (Engine::TemplateRegistry::Get().Has("SellModulesPopup")) {
        return;
    }
    Popups::RegisterPopupTemplate<SellModulesPopup>("SellModulesPopup", BuildSellModulesPopup);
    Popups::RegisterPopupTemplate<DuplicateModulePopup>("DuplicateModulePopup", BuildDuplicateModulePopup);
}

ModuleContextMenu&
BuildModuleContextMenu(SceneObject& levelRoot,
                       Corvane::Rampart::Core::Constructor::TowerConstructor& constructor) {
    // The root carries the menu component and is what moves to a module; the canvas is a child, so
    // its own position, scale and rotation stay fixed relative to the root.
    SceneObject& root = SceneObject::Create("ModuleContextMenu", &levelRoot);
    SceneObject& canvasObject = SceneObject::Create("Canvas", &root);
    auto& canvas = canvasObject.AddComponent<Engine::Canvas>();
    canvas.SetRenderMode(Engine::CanvasRenderMode::WorldSpace);
    canvas.GetRectTransform().SetSizeDelta(MenuSize);
    // On the menu's own place, whatever the canvas laid out before it was a world one.
    canvasObject.GetTransform().SetLocalPosition(Vector3::Zero());
    // Layout stays in canvas units and only this scale turns it into world size: 280 by 190
    // becomes 2.8 by 1.9.
    canvasObject.GetTransform().SetLocalScale(Vector3::One() * MenuScale);
    // Faces the build camera, which looks along +x.
    canvasObject.GetTransform().SetLocalRotation(
        Engine::Quaternion::LookRotation(Vector3::Right(), Vector3::Up()));

    Engine::RectTransform& panel = Engine::RectTransform::Create("Panel", &canvasObject);
    WidgetLooks::Stretch(panel);
    // The backing takes no pointer raycasts, and neither do the pips and their sockets; the button
    // faces are left as AddRounded makes them.
    WidgetLooks::AddRounded(panel.GetSceneObject(), MenuBack).SetRaycastTarget(false);
    SceneObject& face = panel.GetSceneObject();

    // The component can wake as soon as it is added, before the fields below are set. That is why
    // it reads them in Start, and they must all be filled before Start runs.
    auto& menu = root.AddComponent<ModuleContextMenu>();
    menu._canvas = canvas;
    menu._towerPartClickedEvent = Battle::Tower::TowerPartClickedEvent();
    menu._towerConstructor = constructor;
    menu._offset = MenuOffset;

    const int pips = PipCount();
    // There is one gap fewer than there are pips. Four pips give 4 * 22 + 3 * 10 = 118, with
    // centres at -48, -16, 16 and 48. Five still end at 75, left of the close button, which begins
    // at 90; a sixth would reach 91.
    const float pipsWidth = static_cast<float>(pips) * PipSize + static_cast<float>(pips - 1) * PipGap;
    for (int i = 0; i < pips; ++i) {
        const float x = -pipsWidth * 0.5f + PipSize * 0.5f + static_cast<float>(i) * (PipSize + PipGap);
        Engine::RectTransform& socket = PlaceChild("PipSocket", face, {PipSize, PipSize}, {x, PipsY});
        WidgetLooks::AddRounded(socket.GetSceneObject(), PipSocket).SetRaycastTarget(false);
        Engine::RectTransform& pip =
            PlaceChild("Pip", socket.GetSceneObject(), {PipSize, PipSize}, {0.0f, 0.0f});
        WidgetLooks::AddRounded(pip.GetSceneObject(), PipOn).SetRaycastTarget(false);
        // Only the lit pip is recorded, so switching it off leaves its socket in sight as an empty
        // place. The order matters: the menu treats index i as level i + 1.
        menu._lvlViews.emplace_back(pip.GetSceneObject());
    }

    // Each call also fills the price text given as its last argument, so the handler and its text
    // are set together.
    menu._sellButton =
        MenuAction(face, "SellButton", "SELL", WidgetPalette::Decline, -MenuButtonX, menu._sellPriceText);
    menu._upgradeButton = MenuAction(face, "UpgradeButton", "UPGRADE", WidgetPalette::Accept, MenuButtonX,
                                     menu._upgradePriceText);

    // Placed 6 in from the panel's top right corner: the centre is at x = 140 - 22 - 6 = 112 and y
    // = 95 - 22 - 6 = 67.
    Engine::RectTransform& close = PlaceChild(
        "CloseButton", face, CloseButton,
        {MenuSize.x * 0.5f - CloseButton.x * 0.5f - 6.0f, MenuSize.y * 0.5f - CloseButton.y * 0.5f - 6.0f});
    WidgetLooks::AddRounded(close.GetSceneObject(), WidgetPalette::PanelInset);
    PlacedLabel(close.GetSceneObject(), "Cross", "X", MenuFont, WidgetPalette::TextLight, CloseButton,
                {0.0f, 0.0f});
    menu._closeButton = close.GetSceneObject().AddComponent<Engine::Button>();

    // The constructor holds the menu as a plain Component, so the link is set here, once the menu
    // is complete.
    constructor._moduleContextMenu = Engine::Ref<Engine::Component>(menu);
    return menu;
}

} // namespace Rampart::UI::ContextMenu
