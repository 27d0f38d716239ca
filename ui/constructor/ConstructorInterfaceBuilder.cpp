/*
 * Builds the build stage's controls in code: the wave strip, the zone buttons, the shop strip with
 * its loot slots, and the command buttons. Small helpers place and paint rectangles; larger ones
 * add components and fill the fields that a scene would otherwise set. Templates are registered
 * first, since the strips refer to them by name. Everything hangs under one "BuildStage" object
 * that is returned inactive, together with the parts that the caller has to connect.
 */
#include "ui/constructor/ConstructorInterfaceBuilder.h"

#include "app/analytics/BuyPlaceAdOfferChecker.h"
#include "app/analytics/OpenLootBoxAdOfferChecker.h"
#include "engine/math/Color.h"
#include "engine/objects/SceneObject.h"
#include "engine/scenes/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/HorizontalScrollSnap.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/constructor/ConstructorShopInputHandler.h"
#include "ui/constructor/ConstructorShopPanel.h"
#include "ui/constructor/LevelPatternWidget.h"
#include "ui/constructor/LootSlotPresenter.h"
#include "ui/constructor/LootSlotsHandler.h"
#include "ui/constructor/ModuleIcon.h"
#include "ui/constructor/ShopLayoutHandler.h"
#include "ui/constructor/ShopModuleButton.h"
#include "ui/constructor/StartFightButton.h"
#include "ui/constructor/TowerPartsRestoreButton.h"
#include "ui/constructor/UnlockTilesButton.h"
#include "ui/constructor/UpgradeTowerButton.h"
#include "ui/contextmenu/SellModulesButton.h"
#include "ui/widgets/InputActionHandler.h"
#include "ui/widgets/TimerView.h"
#include "ui/widgets/WidgetLooks.h"

#include <string>
#include <type_traits>
#include <vector>

namespace Rampart::UI::Constructor {
namespace {

using Engine::Color;
using Engine::RectTransform;
using Engine::SceneObject;
using Engine::Vector2;

constexpr Color StripBack{0.08f, 0.1f, 0.15f, 0.94f};
constexpr Color StripEdge{0.32f, 0.4f, 0.56f};
constexpr Color Plate{0.19f, 0.24f, 0.33f};
constexpr Color PlateInner{0.25f, 0.31f, 0.43f};
constexpr Color Badge{0.1f, 0.12f, 0.17f, 0.9f};
constexpr Color PriceBack{0.12f, 0.3f, 0.18f};
constexpr Color Coin{0.99f, 0.8f, 0.22f};
constexpr Color CoinRim{0.78f, 0.55f, 0.1f};
constexpr Color Highlight{1.0f, 0.86f, 0.2f};
constexpr Color LockShade{0.03f, 0.04f, 0.07f, 0.6f};
constexpr Color LockMetal{0.74f, 0.76f, 0.8f};
constexpr Color Fight{0.22f, 0.72f, 0.3f};
constexpr Color FightDark{0.12f, 0.45f, 0.18f};
// Off and OffDark replace a command button's own face and shade while its command is blocked.
constexpr Color Off{0.38f, 0.4f, 0.44f};
constexpr Color OffDark{0.24f, 0.25f, 0.28f};
constexpr Color Restore{0.95f, 0.55f, 0.15f};
constexpr Color RestoreDark{0.62f, 0.32f, 0.06f};
constexpr Color SlotPlate{0.14f, 0.18f, 0.26f};
constexpr Color SlotSocket{0.3f, 0.36f, 0.48f};
constexpr Color AdButton{0.55f, 0.3f, 0.85f};
constexpr Color AdButtonDark{0.34f, 0.16f, 0.56f};
constexpr Color Upgrade{0.2f, 0.55f, 0.9f};
constexpr Color UpgradeDark{0.1f, 0.32f, 0.6f};
constexpr Color GemMark{0.35f, 0.85f, 1.0f};
// The upgrade and sell-all buttons share the row under the start-fight button.
constexpr Vector2 SmallCommand{240.0f, 120.0f};
constexpr Color SellAll{0.82f, 0.25f, 0.24f};
constexpr Color SellAllDark{0.52f, 0.12f, 0.12f};

// The reference screen's size, in canvas units.
constexpr Vector2 Reference{1080.0f, 1920.0f};
// The strip's height and the cell of one button, without and with the loot-slot bar,
// which takes the strip's lower band under the buttons.
constexpr float StripHeight = 380.0f;
// The viewport covers 0.1 to 0.95 of the strip, which is 323 of 380 units, so a cell 300 high
// fits.
constexpr Vector2 Cell{240.0f, 300.0f};
// The viewport's top lies at 0.95 * 380 = 361 and the slots end at 152, which leaves 209 units for
// this cell of 196. Raising SlotsTop by more than 13 would make the two overlap.
constexpr Vector2 CellAboveSlots{240.0f, 196.0f};
// Four cells and three gaps take 4 * 240 + 3 * 20 = 1020, just under the page width of 1040. A
// fifth button would not fit in the row.
constexpr int ButtonsPerPage = 4;
// The wave strip: the lower band of the level's information over the grid, its top
// this far below the screen's top and its left edge this far in (the head-up display
// keeps the band's right end for its switches); one badge per wave.
constexpr float WaveStripTop = 580.0f;
constexpr float WaveStripLeft = 40.0f;
// From a left edge at 40 the strip reaches x = 900, leaving 180 of the 1080 units free on the
// right.
constexpr Vector2 WaveStripSize{860.0f, 110.0f};
constexpr Vector2 WaveBadge{84.0f, 84.0f};
constexpr Color WaveStripBack{0.08f, 0.1f, 0.15f, 0.72f};
constexpr Color WaveBadgeRim{0.06f, 0.07f, 0.1f, 0.9f};
// The bar's band in the strip, in canvas units from the strip's bottom, and its slots.
constexpr float SlotsBottom = 12.0f;
constexpr float SlotsTop = 152.0f;
constexpr int SlotCount = 4;
constexpr float SlotGap = 20.0f;

// A child stretched over the fractions (x0, y0) … (x1, y1) of its parent's rect.
RectTransform& Stretched(const std::string& name, SceneObject& parent, Vector2 from, Vector2 to) {
    RectTransform& rect = RectTransform::Create(name, &parent);
    // With the anchors at the fractions and no size of its own, the child follows its parent's
    // size. Fractions (0.1, 0) to (0.9, 1) in a parent 200 wide give a width of 160.
    rect.SetAnchors(from, to);
    rect.SetSizeDelta({0.0f, 0.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    return rect;
}

// A child of a fixed size whose pivot sits at the parent's point `anchor` plus `offset`.
RectTransform& Placed(const std::string& name, SceneObject& parent, Vector2 anchor, Vector2 size,
                      Vector2 offset = {}) {
    RectTransform& rect = RectTransform::Create(name, &parent);
    rect.SetAnchors(anchor, anchor);
    // Pivot and anchor are the same point, so the offset is the distance between matching corners.
    // With anchor (1, 1), an offset of (-36, -170) puts the top right corner 36 in from the right
    // and 170 down; positive values would push it outside.
    rect.SetPivot(anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(offset);
    return rect;
}

Engine::Image& Paint(RectTransform& rect, Color color, bool takesHits = false) {
    auto& image = rect.GetSceneObject().AddComponent<Engine::Image>();
    image.SetColor(color);
    // Hits are off unless asked for, so that decoration laid over a button is not itself a target
    // for presses.
    image.SetRaycastTarget(takesHits);
    return image;
}

// A plate with the interface's rounded corners.
Engine::Image& Rounded(RectTransform& rect, Color color, bool takesHits = false) {
    Engine::Image& image = Widgets::WidgetLooks::AddRounded(rect.GetSceneObject(), color);
    image.SetRaycastTarget(takesHits);
    return image;
}

Engine::Text& Label(RectTransform& rect, const std::string& text, int size, Color color = Color::White(),
                    Engine::TextAlignment alignment = Engine::TextAlignment::MiddleCenter) {
    auto& label = rect.GetSceneObject().AddComponent<Engine::Text>();
    label.SetText(text);
    label.SetFontSize(size);
    label.SetColor(color);
    label.SetAlignment(alignment);
    // Captions lie over the plates that take the press, so they are not targets either.
    label.SetRaycastTarget(false);
    return label;
}

// A frame of four bars of `thickness` (fraction of the parent) round the parent's edge.
void Frame(SceneObject& parent, Color color, float thickX, float thickY) {
    // The two thicknesses are fractions of different sides and must be chosen together to look
    // even: on a 240 × 300 cell, 0.035 * 240 and 0.028 * 300 are both 8.4 units.
    Paint(Stretched("FrameBottom", parent, {0.0f, 0.0f}, {1.0f, thickY}), color);
    Paint(Stretched("FrameTop", parent, {0.0f, 1.0f - thickY}, {1.0f, 1.0f}), color);
    Paint(Stretched("FrameLeft", parent, {0.0f, 0.0f}, {thickX, 1.0f}), color);
    Paint(Stretched("FrameRight", parent, {1.0f - thickX, 0.0f}, {1.0f, 1.0f}), color);
}

// A padlock over a dimmed button.
void LockIcon(SceneObject& parent) {
    Rounded(Stretched("Shade", parent, {0.0f, 0.0f}, {1.0f, 1.0f}), LockShade);
    SceneObject& lock = Stretched("Padlock", parent, {0.36f, 0.42f}, {0.64f, 0.72f}).GetSceneObject();
    // The legs start at 0.5 while the body reaches 0.58, so they overlap and no gap shows between
    // shackle and body. The top bar joins the legs at the same outer edges, 0.12 and 0.88.
    Paint(Stretched("ShackleLeft", lock, {0.12f, 0.5f}, {0.28f, 1.0f}), LockMetal);
    Paint(Stretched("ShackleRight", lock, {0.72f, 0.5f}, {0.88f, 1.0f}), LockMetal);
    Paint(Stretched("ShackleTop", lock, {0.12f, 0.88f}, {0.88f, 1.0f}), LockMetal);
    Paint(Stretched("Body", lock, {0.0f, 0.0f}, {1.0f, 0.58f}), Coin);
    Paint(Stretched("Keyhole", lock, {0.44f, 0.14f}, {0.56f, 0.4f}), Badge);
}

// Makes an empty page; the shop panel fills it with buttons from the other template. The cell size
// set here is the one for a strip without the loot-slot bar, and ShopLayoutHandler holds the sizes
// for both layouts.
SceneObject& BuildShopPage() {
    RectTransform& page = RectTransform::Create("ShopPage");
    page.SetSizeDelta({1040.0f, Cell.y});
    auto& grid = page.GetSceneObject().AddComponent<Engine::GridLayoutGroup>();
    grid.CellSize = Cell;
    grid.Spacing = {20.0f, 0.0f};
    grid.ChildAlignment = Engine::TextAlignment::MiddleCenter;
    return page.GetSceneObject();
}

// Builds one shop entry and hands its changeable parts to ShopModuleButton. The texts set here,
// such as "Lv 1" and "x0", are only starting values. The root plate is the part that takes hits;
// the pieces laid over it do not.
SceneObject& BuildShopModuleButton() {
    RectTransform& root = RectTransform::Create("ShopModuleButton");
    root.SetSizeDelta(Cell);
    SceneObject& object = root.GetSceneObject();
    Rounded(root, Plate, true);
    object.AddComponent<Engine::Button>();
    auto& button = object.AddComponent<ShopModuleButton>();

    Rounded(Stretched("Inner", object, {0.03f, 0.2f}, {0.97f, 0.97f}), PlateInner);
    button._image = Stretched("Icon", object, {0.18f, 0.36f}, {0.82f, 0.86f}).GetSceneObject();

    RectTransform& level = Stretched("Level", object, {0.05f, 0.86f}, {0.38f, 0.96f});
    Rounded(level, Badge);
    button._levelText = Label(Stretched("Text", level.GetSceneObject(), {0, 0}, {1, 1}), "Lv 1", 26);

    RectTransform& copies = Stretched("Copies", object, {0.6f, 0.86f}, {0.95f, 0.96f});
    Rounded(copies, Badge);
    // The whole badge is kept beside its text, so that hiding it takes plate and number away
    // together.
    button._leftPartsGo = copies.GetSceneObject();
    button._leftPartsText =
        Label(Stretched("Text", copies.GetSceneObject(), {0, 0}, {1, 1}), "x0", 30, Highlight);

    button._nameText = Label(Stretched("Name", object, {0.02f, 0.21f}, {0.98f, 0.36f}), "", 28);

    RectTransform& cost = Stretched("Price", object, {0.05f, 0.03f}, {0.95f, 0.18f});
    Rounded(cost, PriceBack);
    BuildCoinIcon(Stretched("Coin", cost.GetSceneObject(), {0.06f, 0.12f}, {0.3f, 0.88f}).GetSceneObject());
    button._costSceneNode = cost.GetSceneObject();
    button._costText =
        Label(Stretched("Text", cost.GetSceneObject(), {0.3f, 0.0f}, {0.98f, 1.0f}), "0", 40, Color::White());

    RectTransform& highlight = Stretched("Selected", object, {0.0f, 0.0f}, {1.0f, 1.0f});
    Frame(highlight.GetSceneObject(), Highlight, 0.035f, 0.028f);
    button._highlighter = highlight.GetSceneObject();
    // The selection frame and the lock below cover the entire button, so both start hidden and a
    // fresh button looks normal.
    highlight.GetSceneObject().SetActive(false);

    RectTransform& lock = Stretched("Locked", object, {0.0f, 0.0f}, {1.0f, 1.0f});
    LockIcon(lock.GetSceneObject());
    button._lockMark = lock.GetSceneObject();
    lock.GetSceneObject().SetActive(false);
    return object;
}

// A wave's badge: a dark rim round a plate that the strip tints with the wave's colour,
// and the wave's number on it.
SceneObject& BuildWaveBadge() {
    RectTransform& root = RectTransform::Create("WaveBadge");
    root.SetSizeDelta(WaveBadge);
    // White is a neutral start for the plate that gets tinted. The rim is a separate child along
    // the lowest 14 % of the badge, about 12 of its 84 units, and keeps its own colour.
    Rounded(root, Color::White());
    SceneObject& object = root.GetSceneObject();
    RectTransform& rim = Stretched("Rim", object, {0.0f, 0.0f}, {1.0f, 0.14f});
    Rounded(rim, WaveBadgeRim);
    Label(Stretched("Number", object, {0.0f, 0.1f}, {1.0f, 1.0f}), "", Widgets::WidgetTextSizes::Button);
    return object;
}

// Registers each template under its name only if the name is still free, so the interface can be
// built more than once and an earlier registration is kept. It must run before the strips make use
// of these names.
void RegisterTemplates() {
    Engine::TemplateRegistry& registry = Engine::TemplateRegistry::Get();
    if (!registry.Has(WaveBadgeTemplateName)) {
        registry.Register(WaveBadgeTemplateName, &BuildWaveBadge);
    }
    if (!registry.Has(ShopPageTemplateName)) {
        registry.Register(ShopPageTemplateName, &BuildShopPage);
    }
    if (!registry.Has(ShopModuleButtonTemplateName)) {
        registry.Register(ShopModuleButtonTemplateName, &BuildShopModuleButton);
    }
}

// One slot: the plate with the block or the empty socket, the box with its timer and
// its two buttons, and the selection mark.
void BuildLootSlot(SceneObject& bar, int index) {
    const float width = 1.0f / static_cast<float>(SlotCount);
    // Half the gap is taken off each side of a slot, as a fraction: 20 / 1080 / 2 is about 0.0093.
    // Slot 1 therefore runs from about 0.259 to 0.491 of the bar, and neighbours stand two halves
    // apart.
    const float gap = SlotGap / Reference.x * 0.5f;
    RectTransform& rect =
        Stretched("LootSlot" + std::to_string(index), bar, {width * static_cast<float>(index) + gap, 0.0f},
                  {width * static_cast<float>(index + 1) - gap, 1.0f});
    SceneObject& object = rect.GetSceneObject();
    Rounded(rect, SlotPlate, true);
    auto& input = object.AddComponent<Widgets::InputActionHandler>();
    // As the strip's buttons: long enough for the pointer to travel before a drag counts.
    input._holdTimeThreshold = 0.08f;
    auto& presenter = object.AddComponent<LootSlotPresenter>();
    // The presenter listens to the input handler on this same object, whose plate is the slot's
    // hit area.
    presenter._inputActionHandler = input;

    SceneObject& plate = Stretched("ItemSlot", object, {0.0f, 0.0f}, {1.0f, 1.0f}).GetSceneObject();
    presenter._itemSlotView = plate;
    SceneObject& socket = Stretched("Empty", plate, {0.3f, 0.18f}, {0.7f, 0.82f}).GetSceneObject();
    Frame(socket, SlotSocket, 0.08f, 0.08f);
    presenter._blockSlotEmptyView = socket;
    SceneObject& block = Stretched("Block", plate, {0.0f, 0.0f}, {1.0f, 1.0f}).GetSceneObject();
    presenter._blockSlotItemView = block;
    presenter._icon = Stretched("Icon", block, {0.04f, 0.08f}, {0.46f, 0.92f}).GetSceneObject();
    presenter._levelField =
        Label(Stretched("Level", block, {0.46f, 0.0f}, {0.98f, 1.0f}), "等级 1", 36, Highlight);
    // The block and the loot box start hidden, so a new slot shows just its plate and the empty
    // socket. Both fill the same area.
    block.SetActive(false);

    SceneObject& box = Stretched("LootBox", object, {0.0f, 0.0f}, {1.0f, 1.0f}).GetSceneObject();
    presenter._lootBoxView = box;
    BuildLootBoxIcon(Stretched("Box", box, {0.04f, 0.14f}, {0.42f, 0.86f}).GetSceneObject());
    RectTransform& timer = Stretched("Timer", box, {0.42f, 0.54f}, {0.98f, 0.96f});
    Engine::Text& time = Label(timer, "0:00", 38);
    auto& timerView = timer.GetSceneObject().AddComponent<Widgets::TimerView>();
    timerView._textField = time;
    presenter._timerView = timerView;
    const auto button = [&box](const std::string& name, Vector2 from, const std::string& caption, Color face,
                               Color shade) -> Engine::Button& {
        // A button is always 0.44 of the box high. "OpenNow" spans 0.08 to 0.52 and fits under the
        // timer, which starts at 0.54. "Open" spans 0.3 to 0.74 and crosses both, so it needs the
        // box without them.
        RectTransform& plateRect = Stretched(name, box, from, {0.97f, from.y + 0.44f});
        Rounded(plateRect, shade, true);
        Rounded(Stretched("Face", plateRect.GetSceneObject(), {0.0f, 0.1f}, {1.0f, 1.0f}), face);
        Label(Stretched("Caption", plateRect.GetSceneObject(), {0.0f, 0.1f}, {1.0f, 1.0f}), caption, 28);
        return plateRect.GetSceneObject().AddComponent<Engine::Button>();
    };
    presenter._openNowButton = button("OpenNow", {0.44f, 0.08f}, "AD OPEN", AdButton, AdButtonDark);
    presenter._openButton = button("Open", {0.44f, 0.3f}, "OPEN", Fight, FightDark);
    box.SetActive(false);

    RectTransform& highlight = Stretched("Selected", object, {0.0f, 0.0f}, {1.0f, 1.0f});
    Frame(highlight.GetSceneObject(), Highlight, 0.03f, 0.05f);
    presenter._highlighter = highlight.GetSceneObject();
    highlight.GetSceneObject().SetActive(false);
}

// The bar of loot-box slots in the strip's band under the buttons; hidden until a slot
// holds something (ShopLayoutHandler.h).
LootSlotsHandler& BuildLootSlotsBar(SceneObject& strip) {
    // Turns the band from units into fractions of the strip: 12 / 380 is about 0.03 and 152 / 380
    // is 0.4. The side margins of 20 units match those of the viewport above.
    RectTransform& bar = Stretched("LootSlots", strip, {20.0f / Reference.x, SlotsBottom / StripHeight},
                                   {1.0f - 20.0f / Reference.x, SlotsTop / StripHeight});
    SceneObject& object = bar.GetSceneObject();
    auto& handler = object.AddComponent<LootSlotsHandler>();
    for (int i = 0; i < SlotCount; ++i) {
        BuildLootSlot(object, i);
    }
    object.SetActive(false);
    return handler;
}

void BuildShopStrip(SceneObject& canvas) {
    RectTransform& strip = Stretched("ShopStrip", canvas, {0.0f, 0.0f}, {1.0f, StripHeight / Reference.y});
    // The strip's background takes hits, so the gesture reader on this object also gets touches
    // that fall between the buttons.
    Paint(strip, StripBack, true);
    SceneObject& stripObject = strip.GetSceneObject();
    Paint(Stretched("Edge", stripObject, {0.0f, 0.985f}, {1.0f, 1.0f}), StripEdge);

    // The viewport clips the pages beside the one shown.
    RectTransform& viewport =
        Stretched("Viewport", stripObject, {20.0f / Reference.x, 0.1f}, {1.0f - 20.0f / Reference.x, 0.95f});
    viewport.GetSceneObject().AddComponent<Engine::RectMask2D>();
    RectTransform& content = Stretched("Content", viewport.GetSceneObject(), {0.0f, 0.0f}, {1.0f, 1.0f});

    // Pages turn by the gesture reader only: the view does not follow the finger, so
    // an upward drag out of a button never slides the strip.
    auto& scroll = stripObject.AddComponent<Engine::ScrollRect>();
    scroll.SetViewport(&viewport);
    scroll.SetContent(&content);
    scroll.SetHorizontal(false);
    scroll.SetVertical(false);
    auto& snap = stripObject.AddComponent<Engine::HorizontalScrollSnap>();
    auto& input = stripObject.AddComponent<ConstructorShopInputHandler>();
    input._horizontalScrollSnap = snap;
    // Long enough for the pointer to travel before the gesture is judged.
    input._holdTimeThreshold = 0.08f;
    auto& panel = stripObject.AddComponent<ConstructorShopPanel>();
    panel._horizontalScrollSnap = snap;
    panel._inputHandler = input;
    panel._content = content;
    // Pages and buttons are named by template, so RegisterTemplates must have run before the panel
    // makes any.
    panel._pageBlueprint = Engine::Template{ShopPageTemplateName};
    panel._blueprint = Engine::Template{ShopModuleButtonTemplateName};
    panel._maxElementsInPage = ButtonsPerPage;
    // After the panel on the same object, so it lays out the pages the panel made.
    auto& layout = stripObject.AddComponent<ShopLayoutHandler>();
    layout._content = content;
    layout._lootSlotsHandler = BuildLootSlotsBar(stripObject);
    // A preset holds just a cell size and an alignment, so its place in the list is what
    // identifies it: first the layout with the slot bar, then the one without. The short cells
    // keep to the top, away from the bar.
    layout._presets = {ShopLayoutHandler::Preset{CellAboveSlots, Engine::TextAlignment::UpperCenter},
                       ShopLayoutHandler::Preset{Cell, Engine::TextAlignment::MiddleCenter}};
}

// A chunky two-tone button with a caption, recoloured when it cannot be pressed.
template <class T>
T& CommandButton(SceneObject& canvas, const std::string& name, Vector2 anchor, Vector2 size, Vector2 offset,
                 const std::string& caption, int fontSize, Color face, Color shade) {
    // Creates the shaded back, the lighter face above its lowest 12 %, and the caption, then adds
    // the handler T. The parts are decoration except for the back, which takes the press.
    RectTransform& rect = Placed(name, canvas, anchor, size, offset);
    Engine::Image& back = Rounded(rect, shade, true);
    SceneObject& object = rect.GetSceneObject();
    Engine::Image& top = Rounded(Stretched("Face", object, {0.0f, 0.12f}, {1.0f, 1.0f}), face);
    Label(Stretched("Caption", object, {0.0f, 0.12f}, {1.0f, 1.0f}), caption, fontSize);
    // Added before the handler and on the same object, where ButtonHandler::Button() looks for it.
    object.AddComponent<Engine::Button>();
    auto& handler = object.AddComponent<T>();
    // Only types derived from ButtonHandler have the two events, so for others this block is left
    // out at compile time and their colours stay fixed.
    if constexpr (std::is_base_of_v<Buttons::ButtonHandler, T>) {
        // The listeners hold references that they test on each call, because an image may be gone
        // by then. The colours are copied, since this function's parameters end with the call.
        const Engine::Ref<Engine::Image> faceRef(top), backRef(back);
        handler.OnActive.AddListener([faceRef, backRef, face, shade] {
            if (faceRef && backRef) {
                faceRef->SetColor(face);
                backRef->SetColor(shade);
            }
        });
        handler.OnBlocked.AddListener([faceRef, backRef] {
            if (faceRef && backRef) {
                faceRef->SetColor(Off);
                backRef->SetColor(OffDark);
            }
        });
    }
    return handler;
}

// The wave strip: a caption beside a row of badges on a shaded band.
LevelPatternWidget& BuildWaveStrip(SceneObject& canvas) {
    RectTransform& strip =
        Placed("WaveStrip", canvas, {0.0f, 1.0f}, WaveStripSize, {WaveStripLeft, -WaveStripTop});
    Rounded(strip, WaveStripBack);
    SceneObject& object = strip.GetSceneObject();
    Label(Stretched("Caption", object, {0.02f, 0.0f}, {0.2f, 1.0f}), "WAVES", Widgets::WidgetTextSizes::Small,
          Widgets::WidgetPalette::Title);
    // Badges get 0.78 of 860 units, about 671. Six of them with gaps take 6 * 84 + 5 * 16 = 584; a
    // seventh would bring the row to 684.
    RectTransform& content = Stretched("Content", object, {0.2f, 0.08f}, {0.98f, 0.92f});
    auto& row = content.GetSceneObject().AddComponent<Engine::HorizontalLayoutGroup>();
    row.Spacing = 16.0f;
    row.ChildAlignment = Engine::TextAlignment::MiddleCenter;
    auto& widget = object.AddComponent<LevelPatternWidget>();
    widget._content = content;
    widget._imageTemplate = Engine::Template{WaveBadgeTemplateName};
    return widget;
}

// The money buttons of the three sides the open zone grows to, each over its side.
std::vector<Engine::Ref<UnlockTilesButton>> BuildZoneButtons(SceneObject& parent, SceneObject& canvas) {
    std::vector<Engine::Ref<UnlockTilesButton>> buttons;
    RectTransform& zones = Stretched("ZoneButtons", parent, {0.0f, 0.0f}, {1.0f, 1.0f});
    // The stage object is a bare rectangle, so the canvas is fetched from the outer object passed
    // in beside it.
    const Engine::Ref<Engine::Canvas> canvasRef(canvas.GetComponent<Engine::Canvas>());
    for (const auto side : {Corvane::Rampart::Core::Constructor::GridSide::Left,
                            Corvane::Rampart::Core::Constructor::GridSide::Right,
                            Corvane::Rampart::Core::Constructor::GridSide::Top}) {
        RectTransform& rect =
            Placed("UnlockTilesButton", zones.GetSceneObject(), {0.0f, 0.0f}, {150.0f, 64.0f});
        // Placed has put the pivot in the corner; moving it to the centre while the anchor stays
        // at the lower left makes a position name the button's middle, measured from the screen's
        // corner.
        rect.SetPivot({0.5f, 0.5f});
        SceneObject& object = rect.GetSceneObject();
        Rounded(rect, CoinRim, true);
        Rounded(Stretched("Face", object, {0.04f, 0.1f}, {0.96f, 0.92f}), PriceBack);
        BuildCoinIcon(Stretched("Coin", object, {0.06f, 0.16f}, {0.34f, 0.84f}).GetSceneObject());
        Engine::Text& price = Label(Stretched("Price", object, {0.34f, 0.0f}, {0.98f, 1.0f}), "0", 36);
        object.AddComponent<Engine::Button>();
        auto& button = object.AddComponent<UnlockTilesButton>();
        button._gridSide = side;
        button._priceText = price;
        button._canvas = canvasRef;
        // Each button starts hidden. The three share one object name and differ by their
        // `_gridSide`.
        object.SetActive(false);
        buttons.emplace_back(button);
    }
    return buttons;
}

} // namespace

ConstructorInterface BuildConstructorInterface(SceneObject& canvasObject) {
    RegisterTemplates();
    RectTransform& stage = Stretched("BuildStage", canvasObject, {0.0f, 0.0f}, {1.0f, 1.0f});
    SceneObject& canvas = stage.GetSceneObject();
    // Switched off before any control is added, so that nothing starts with half its fields set.
    // It stays off on return, and whoever receives it must activate it.
    canvas.SetActive(false);
    LevelPatternWidget& waves = BuildWaveStrip(canvas);
    // The rewarded offers among the controls: armed as they show, disarmed as they hide.
    auto& zoneOffer = canvas.AddComponent<App::Analytics::BuyPlaceAdOfferChecker>();
    // The checker gets the same buttons that the player presses, so they have to be built first.
    zoneOffer._unlockTilesButtons = BuildZoneButtons(canvas, canvasObject);
    auto& lootBoxOffer = canvas.AddComponent<App::Analytics::OpenLootBoxAdOfferChecker>();
    BuildShopStrip(canvas);
    auto& fight = CommandButton<StartFightButton>(canvas, "StartFightButton", {1.0f, 1.0f}, {360.0f, 150.0f},
                                                  {-36.0f, -170.0f}, "FIGHT!", 68, Fight, FightDark);
    // CommandButton has attached the recolouring by now, so this call also paints the button in
    // the blocked colours.
    fight.SetIsActive(false);
    auto& restore =
        CommandButton<TowerPartsRestoreButton>(canvas, "RestoreButton", {0.0f, 1.0f}, {360.0f, 120.0f},
                                               {36.0f, -340.0f}, "RESTORE", 48, Restore, RestoreDark);
    restore._button = restore.GetSceneObject().GetComponent<Engine::Button>();
    restore.GetSceneObject().SetActive(false);
    // Under the start-fight button; it always opens, and its mark tells that gems cover
    // an upgrade.
    auto& upgrade =
        CommandButton<UpgradeTowerButton>(canvas, "UpgradeTowerButton", {1.0f, 1.0f}, SmallCommand,
                                          {-36.0f, -340.0f}, "UPGRADES", 40, Upgrade, UpgradeDark);
    upgrade.SetIsActive(true);
    // The positive offset lets the mark stick out 12 units beyond the button's top right corner.
    RectTransform& mark = Placed("CanBuy", upgrade.GetSceneObject(), {1.0f, 1.0f}, {64.0f, 64.0f}, {12.0f, 12.0f});
    Rounded(mark, GemMark);
    Label(Stretched("Text", mark.GetSceneObject(), {0, 0}, {1, 1}), "!", 44, Badge);
    upgrade._canBuyMark = mark.GetSceneObject();
    mark.GetSceneObject().SetActive(false);
    upgrade.GetSceneObject().SetActive(false);
    // Beside the upgrade button, under the start button: every module but the core back
    // to the shop at once.
    auto& sellAll = CommandButton<ContextMenu::SellModulesButton>(canvas, "SellModulesButton", {1.0f, 1.0f},
                                                                  SmallCommand, {-60.0f - SmallCommand.x, -340.0f},
                                                                  "SELL ALL", 40, SellAll, SellAllDark);
    sellAll.SetIsActive(false);
    // Hands out the stage object, not the outer canvas, so that one switch shows or hides all of
    // the controls built here.
    return {canvas, waves, upgrade, zoneOffer, lootBoxOffer};
}

} // namespace Rampart::UI::Constructor
