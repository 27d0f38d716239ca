/*
 * Builds the progression map's object tree in one pass and wires each piece into the reference
 * fields of the map's components. BuildMap makes the entry object, the world and the canvas, then
 * walks the layout's districts; for each one the 3D land comes first, then the canvas elements
 * that are held over it, then its buildings in the same way. Links and bridges wait for a second
 * walk, because they need the districts to exist. Places are computed from an index alone, so
 * land, bridges and camera agree without shared state.
 */
#include "ui/map/MapSceneBuilder.h"

#include "core/screen/GameCanvas.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/rig/VirtualCamera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/map/CurrencyGenerator.h"
#include "meta/map/MapLayout.h"
#include "meta/map/scene/BuffWidget.h"
#include "meta/map/scene/Building.h"
#include "meta/map/scene/BuildingGainCurrencyEffect.h"
#include "meta/map/scene/BuildingInfo.h"
#include "meta/map/scene/ClaimCollectedCurrencyButton.h"
#include "meta/map/scene/District.h"
#include "meta/map/scene/DistrictManager.h"
#include "meta/map/scene/DistrictUnlockAnimation.h"
#include "meta/map/scene/MapEnterPoint.h"
#include "meta/map/scene/UnlockBuildingButton.h"
#include "ui/hud/BackToLevelButton.h"
#include "ui/map/MapScenery.h"
#include "ui/map/WorldAnchor.h"
#include "ui/results/ResultLooks.h"
#include "ui/widgets/WidgetLooks.h"

#include <string>
#include <vector>

namespace Rampart::UI::Map {

namespace {

namespace MapModel = Corvane::Rampart::Core::ProgressionMap;
using Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyType;
using Engine::SceneObject;
using Engine::Vector2;
using Engine::Vector3;
using Results::CurrencyIcon;
using Results::PlaceChild;
using Results::PlacedLabel;
using Widgets::WidgetLooks;
using Widgets::WidgetPalette;
using Widgets::WidgetTextSizes;

// World units: the districts stand in a zigzag up the portrait picture, each this far
// behind the one before and this far to the side of the middle.
constexpr float DistrictStep = 7.5f;
constexpr float DistrictSway = 1.6f;
constexpr float BuildingSpacing = 3.8f;
// Buildings are drawn this much larger than their looks are made.
constexpr float BuildingScale = 1.3f;
// The view: looking down at this pitch from this far onto the map's middle.
constexpr float ViewPitch = 48.0f;
constexpr float ViewDistance = 34.0f;
constexpr float ViewFieldOfView = 60.0f;
// Above every level's virtual camera.
constexpr int ViewPriority = 100;

// Canvas units of the 1080 × 1920 design (the picture at half).
constexpr Vector2 DistrictPanel{420.0f, 150.0f};
constexpr Vector2 BuildingButton{210.0f, 96.0f};
constexpr Vector2 BuildingLabel{230.0f, 84.0f};
// The side of the square currency icons; the buff's badge uses it too, so that it lines up with
// them.
constexpr float LabelIcon = 54.0f;
constexpr Vector2 ClaimPanel{700.0f, 250.0f};
constexpr Vector2 BackButton{280.0f, 150.0f};
// Used sideways as well as upwards. The widths 700 and 280 with two margins take 1040 of the
// design's 1080, so 40 units are left for widening the claim panel or the back button.
constexpr float BottomMargin = 30.0f;

// Even indices stand left, odd ones right: 0 gives {-1.6, 0, 0}, 1 gives {1.6, 0, 7.5}, 2 gives
// {-1.6, 0, 15}. An island is 6 deep, so a step of 7.5 leaves 1.5 of water between neighbours. The
// bridges are laid between these same points, so a change here moves both.
Vector3 DistrictPlace(int index) {
    const float side = index % 2 == 0 ? -DistrictSway : DistrictSway;
    return {side, 0.0f, DistrictStep * static_cast<float>(index)};
}

// Centres the row on the island: three buildings get x = -3.8, 0 and 3.8, two get -1.9 and 1.9, a
// single one 0. The height is the top of the grass, and 0.4 moves the row a little away from the
// viewer, which leaves room for the labels at the near edge.
Vector3 BuildingPlace(int slot, int count) {
    const float first = -BuildingSpacing * static_cast<float>(count - 1) * 0.5f;
    return {first + BuildingSpacing * static_cast<float>(slot), MapSceneryLooks::LandTop, 0.4f};
}

// An element of the map's canvas held over `target` plus `offset`.
SceneObject& Anchored(SceneObject& canvas, const std::string& name, Engine::Transform& target, Vector3 offset,
                      Vector2 size) {
    Engine::RectTransform& rect = Engine::RectTransform::Create(name, &canvas);
    // Both anchors sit on one point, so the size set next is the element's own size and does not
    // grow with the canvas.
    rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rect.SetSizeDelta(size);
    auto& anchor = rect.GetSceneObject().AddComponent<WorldAnchor>();
    anchor._target = target;
    // The offset is in the world's units, unlike the size, which is in canvas units.
    anchor._offset = offset;
    return rect.GetSceneObject();
}

// A currency's icon beside a text, the pair centred in `parent`: the three icons (one
// shown at a time) and the text.
struct IconAndText {
    // Borrowed pointers: the objects belong to the scene under `parent`. They are used while
    // building, and the components keep references made from them.
    SceneObject* Money = nullptr;
    SceneObject* Gems = nullptr;
    SceneObject* Stars = nullptr;
    Engine::Text* Text = nullptr;
};

// The icon starts 12 units from the left edge and the text 9 units after it. For the 230-wide
// building label the icon's centre is at -115 + 27 + 12 = -76, so it covers -103 to -49; the text
// is 146 wide around 33 and covers -40 to 106.
IconAndText IconAndCount(SceneObject& parent, Vector2 size, int fontSize, Engine::Color color) {
    const float iconX = -size.x * 0.5f + LabelIcon * 0.5f + 12.0f;
    IconAndText made;
    // All three icons share one place, so changing the currency later means switching objects on
    // and off, with no layout to redo. Money is the one left on.
    made.Money = &CurrencyIcon(parent, CurrencyType::Money, LabelIcon, {iconX, 0.0f});
    made.Gems = &CurrencyIcon(parent, CurrencyType::Gems, LabelIcon, {iconX, 0.0f});
    made.Stars = &CurrencyIcon(parent, CurrencyType::Stars, LabelIcon, {iconX, 0.0f});
    made.Gems->SetActive(false);
    made.Stars->SetActive(false);
    made.Text = &PlacedLabel(parent, "Amount", "0", fontSize, color, {size.x - LabelIcon - 30.0f, size.y},
                             {LabelIcon * 0.5f + 6.0f, 0.0f});
    return made;
}

// A view with the three icons and the amount's text (`_moneyIcon`, `_gemsIcon`,
// `_starsIcon`, `_costField`) given those of `made`.
template <class View>
View& WithIcons(View& view, const IconAndText& made) {
    // Fits a component that has these four field names; here the buy button, the income label and
    // the gain effect. Renaming a field in one of them breaks the build at its call. The view
    // itself is returned, so a call can wrap AddComponent directly.
    view._moneyIcon = *made.Money;
    view._gemsIcon = *made.Gems;
    view._starsIcon = *made.Stars;
    view._costField = *made.Text;
    return view;
}

// Puts two panels of equal size on the same spot, one for a locked district and one for a district
// on offer. Neither is switched off here; the district gets each in a field of its own, so that
// they can be shown separately.
void BuildDistrictUI(MapModel::District& district, SceneObject& canvas,
                     const MapModel::DistrictLayout& layout) {
    Engine::Transform& place = district.GetSceneObject().GetTransform();
    SceneObject& ui = Anchored(canvas, layout.Name + " UI", place, {0.0f, 2.0f, 0.0f}, DistrictPanel);
    district._ui = ui;

    SceneObject& blocked = PlaceChild("Blocked", ui, DistrictPanel, {}).GetSceneObject();
    // The locked panel is for display and takes no taps. The CanOpen panel below keeps its
    // background as a target, because its button sits on the same object.
    WidgetLooks::AddRounded(blocked, WidgetPalette::Panel).SetRaycastTarget(false);
    PlacedLabel(blocked, "Name", layout.Name, WidgetTextSizes::Small, WidgetPalette::TextDim,
                {DistrictPanel.x - 20.0f, 60.0f}, {0.0f, 36.0f});
    PlacedLabel(blocked, "Locked", "Locked", WidgetTextSizes::Body, WidgetPalette::TextLight,
                {DistrictPanel.x - 20.0f, 64.0f}, {0.0f, -30.0f});
    district._blockedUI = blocked;

    SceneObject& canOpen = PlaceChild("CanOpen", ui, DistrictPanel, {}).GetSceneObject();
    WidgetLooks::AddRounded(canOpen, WidgetPalette::Accept);
    PlacedLabel(canOpen, "Name", "Open " + layout.Name, WidgetTextSizes::Small, WidgetPalette::TextLight,
                {DistrictPanel.x - 20.0f, 60.0f}, {0.0f, 38.0f});
    // The row covers -65 to 5 in height and the name above it 8 to 68, so the two stay apart
    // inside the panel's 150 units.
    SceneObject& price = PlaceChild("Price", canOpen, {260.0f, 70.0f}, {0.0f, -30.0f}).GetSceneObject();
    const IconAndText cost =
        IconAndCount(price, {260.0f, 70.0f}, WidgetTextSizes::Body, WidgetPalette::Title);
    // A district without a currency in its settings shows its price in stars. All three icons are
    // then set explicitly, since IconAndCount leaves money switched on.
    const CurrencyType currency =
        layout.Settings.Currency ? layout.Settings.Currency->Type : CurrencyType::Stars;
    cost.Money->SetActive(currency == CurrencyType::Money);
    cost.Gems->SetActive(currency == CurrencyType::Gems);
    cost.Stars->SetActive(currency == CurrencyType::Stars);
    // The text still reads "0" here: the cost itself goes into the district's `_cost` in
    // BuildDistrict, and this field gives the district the text to write it to.
    district._priceField = *cost.Text;
    district._openButton = canOpen.AddComponent<Engine::Button>();
    district._canOpenUI = canOpen;
}

// Makes the building's four canvas elements under one anchored parent, so that they follow the
// building together: the buy button, the income label and the buff share its centre, the gain
// effect sits higher. Each component is handed to the building, which reaches them through these
// fields.
void BuildBuildingUI(MapModel::Building& building, SceneObject& canvas, const std::string& name) {
    Engine::Transform& place = building.GetSceneObject().GetTransform();
    // In front of the building, at the island's near edge, so that the label hides
    // neither the building nor its neighbours.
    SceneObject& ui = Anchored(canvas, name + " UI", place, {0.0f, 0.0f, -2.2f}, BuildingLabel);
    building._ui = ui;

    SceneObject& buy = PlaceChild("UnlockBuildingButton", ui, BuildingButton, {}).GetSceneObject();
    WidgetLooks::AddRounded(buy, WidgetPalette::Accept);
    const IconAndText price =
        IconAndCount(buy, BuildingButton, WidgetTextSizes::Body, WidgetPalette::TextLight);
    auto& unlock = WithIcons(buy.AddComponent<MapModel::UnlockBuildingButton>(), price);
    unlock._button = buy.AddComponent<Engine::Button>();
    building._unlockBuildingButton = unlock;

    SceneObject& infoObject = PlaceChild("BuildingInfo", ui, BuildingLabel, {}).GetSceneObject();
    // The income panel lies on the same spot as the buy button and is made after it, so it must
    // not be a raycast target, or it could take the button's taps. The same holds for the buff's
    // panel below.
    WidgetLooks::AddRounded(infoObject, WidgetPalette::Panel).SetRaycastTarget(false);
    const IconAndText income =
        IconAndCount(infoObject, BuildingLabel, WidgetTextSizes::Small, WidgetPalette::Title);
    building._buildingInfo = WithIcons(infoObject.AddComponent<MapModel::BuildingInfo>(), income);

    SceneObject& buffObject = PlaceChild("BuffWidget", ui, BuildingLabel, {}).GetSceneObject();
    WidgetLooks::AddRounded(buffObject, WidgetPalette::Panel).SetRaycastTarget(false);
    auto& buff = buffObject.AddComponent<MapModel::UI::BuffWidget>();
    // The same sum as the icon's x in IconAndCount, -76 for this label, so the badge stands where
    // the income icon does. Change the two together.
    Engine::RectTransform& badge = PlaceChild("Badge", buffObject, {LabelIcon, LabelIcon},
                                              {-BuildingLabel.x * 0.5f + LabelIcon * 0.5f + 12.0f, 0.0f});
    buff._image = WidgetLooks::AddRounded(badge.GetSceneObject(), WidgetPalette::Warn);
    buff._image->SetRaycastTarget(false);
    buff._buffInfo =
        PlacedLabel(buffObject, "Label", "", WidgetTextSizes::Small - 6, WidgetPalette::TextLight,
                    {BuildingLabel.x - LabelIcon - 24.0f, BuildingLabel.y}, {LabelIcon * 0.5f + 6.0f, 0.0f});
    building._buffWidget = buff;

    // Over the building, rising from its roof.
    SceneObject& gainObject = PlaceChild("GainEffect", ui, BuildingLabel, {0.0f, 190.0f}).GetSceneObject();
    auto& group = gainObject.AddComponent<Engine::CanvasGroup>();
    // One switch on the group covers the icons and the text, so the floating amount does not block
    // taps on what lies behind it.
    group.SetBlocksRaycasts(false);
    const IconAndText gain =
        IconAndCount(gainObject, BuildingLabel, WidgetTextSizes::Body, WidgetPalette::Title);
    auto& effect = WithIcons(gainObject.AddComponent<MapModel::BuildingGainCurrencyEffect>(), gain);
    effect._animation = group;
    building._gainEffect = effect;
}

// Makes one district: its land, its labels, then its buildings in the layout's order. Components
// are added first and their fields filled afterwards, so none of them can count on these fields in
// its constructor. The scene owns the object; the reference returned is for the manager's list.
MapModel::District& BuildDistrict(SceneObject& parent, SceneObject& canvas,
                                  const MapModel::DistrictLayout& layout, int index) {
    SceneObject& object = SceneObject::Create(layout.Name, &parent);
    object.GetTransform().SetLocalPosition(DistrictPlace(index));
    auto& district = object.AddComponent<MapModel::District>();
    district._cost = layout.Settings.Cost;
    const DistrictLand land = BuildDistrictLand(object);
    district._hiddenLand = *land.Hidden;
    district._availableLand = *land.Available;
    auto& unlock = object.AddComponent<MapModel::DistrictUnlockAnimation>();
    // The animation gets the island's transform, not the district's. The fog and the gold ring are
    // the island's siblings, so they stay in place while the island moves.
    unlock._animated = land.Island->GetTransform();
    district._districtUnlockAnimation = unlock;
    BuildDistrictUI(district, canvas, layout);

    const int count = static_cast<int>(layout.Buildings.size());
    for (int slot = 0; slot < count; ++slot) {
        const std::string name = layout.Name + " Building " + std::to_string(slot + 1);
        // A child of the island, so that the building moves along with the land during the unlock
        // animation.
        SceneObject& buildingObject = SceneObject::Create(name, land.Island);
        buildingObject.GetTransform().SetLocalPosition(BuildingPlace(slot, count));
        // Scaled about its base, so the foundation stays on the grass. A foundation becomes 2.86
        // wide, which leaves 0.94 between neighbours 3.8 apart.
        buildingObject.GetTransform().SetLocalScale(Vector3::One() * BuildingScale);
        auto& building = buildingObject.AddComponent<MapModel::Building>();
        // Must be set before the looks are built: the next statement reads it to choose between
        // house and tower.
        building._purchaseCurrency = layout.Buildings[static_cast<std::size_t>(slot)].PurchaseCurrency;
        const BuildingLooks looks = BuildBuildingLooks(buildingObject, building._purchaseCurrency);
        building._hiddenVisual = *looks.Hidden;
        building._brokenVisual = *looks.Broken;
        building._normalVisual = *looks.Normal;
        BuildBuildingUI(building, canvas, name);
        // Appended in slot order, so an index into `_buildings` is also the index into the
        // layout's list.
        district._buildings.emplace_back(building);
    }
    return district;
}

// Builds the income panel in the canvas's lower right corner. The whole panel is the button, and
// the two amounts, their caps and the progress bar are handed to the claim component.
MapModel::ClaimCollectedCurrencyButton& BuildClaimPanel(SceneObject& canvas) {
    Engine::RectTransform& rect = Engine::RectTransform::Create("ClaimCollectedCurrencyButton", &canvas);
    rect.SetAnchors({1.0f, 0.0f}, {1.0f, 0.0f});
    rect.SetSizeDelta(ClaimPanel);
    // From the corner to the panel's centre: {-350 - 30, 125 + 30} = {-380, 155}, which leaves the
    // margin free on the right and below.
    rect.SetAnchoredPosition({-ClaimPanel.x * 0.5f - BottomMargin, ClaimPanel.y * 0.5f + BottomMargin});
    SceneObject& panel = rect.GetSceneObject();
    WidgetLooks::AddRounded(panel, WidgetPalette::Panel);
    auto& claim = panel.AddComponent<MapModel::ClaimCollectedCurrencyButton>();
    claim._button = panel.AddComponent<Engine::Button>();
    PlacedLabel(panel, "Caption", "Collect income", WidgetTextSizes::Small, WidgetPalette::TextDim,
                {ClaimPanel.x - 40.0f, 54.0f}, {0.0f, 90.0f});
    // One currency's icon, amount and cap around `x`, stored through the two references. The
    // icon's centre is at x - 120 and the text starts at x - 85: for money at -120 that is -240
    // and -205. The object names tell money from everything else, so a third currency would need
    // names of its own.
    const auto line = [&](CurrencyType type, float x, Engine::Ref<Engine::Text>& collected,
                          Engine::Ref<Engine::Text>& cap) {
        CurrencyIcon(panel, type, LabelIcon + 10.0f, {x - 120.0f, 10.0f});
        collected = PlacedLabel(panel, type == CurrencyType::Money ? "CollectedMoney" : "CollectedGems", "0",
                                WidgetTextSizes::Body, WidgetPalette::TextLight, {150.0f, 64.0f},
                                {x - 10.0f, 10.0f}, Engine::TextAlignment::MiddleLeft);
        cap = PlacedLabel(panel, type == CurrencyType::Money ? "MaxMoney" : "MaxGems", "0",
                          WidgetTextSizes::Small - 6, WidgetPalette::TextDim, {150.0f, 44.0f},
                          {x - 10.0f, -38.0f}, Engine::TextAlignment::MiddleLeft);
    };
    line(CurrencyType::Money, -120.0f, claim._collectedMoney, claim._maxCollectedMoney);
    line(CurrencyType::Gems, 220.0f, claim._collectedGems, claim._maxCollectedGems);
    // The time to the next credit: a bar filling left to right along the panel's foot.
    Engine::RectTransform& track =
        PlaceChild("ProgressTrack", panel, {ClaimPanel.x - 60.0f, 22.0f}, {0.0f, -95.0f});
    // Neither the track nor the bar is a raycast target, so a tap on them lands on the panel,
    // whose button claims.
    WidgetLooks::AddRounded(track.GetSceneObject(), WidgetPalette::PanelInset).SetRaycastTarget(false);
    Engine::RectTransform& fill = Engine::RectTransform::Create("Progress", &track.GetSceneObject());
    WidgetLooks::Stretch(fill);
    auto& bar = fill.GetSceneObject().AddComponent<Engine::Image>();
    bar.SetColor(WidgetPalette::Coin);
    // The bar's rectangle stays stretched over the whole track; with the Filled type, progress is
    // shown by the fill amount and not by resizing.
    bar.SetType(Engine::ImageType::Filled);
    bar.SetFillMethod(Engine::FillMethod::Horizontal);
    bar.SetRaycastTarget(false);
    claim._generatingProgress = bar;
    return claim;
}

void BuildView(SceneObject& parent, Vector3 lookAt) {
    SceneObject& view = SceneObject::Create("MapCamera", &parent);
    const Engine::Quaternion pitch = Engine::Quaternion::Euler(ViewPitch, 0.0f, 0.0f);
    view.GetTransform().SetPosition(lookAt - pitch * Vector3::Forward() * ViewDistance);
    view.GetTransform().SetRotation(pitch);
    auto& camera = view.AddComponent<Engine::VirtualCamera>();
    camera.Priority = ViewPriority;
    camera.Lens.FieldOfView = ViewFieldOfView;
}

} // namespace

// The scene argument is not read. The layout is loaded before BuildMap makes its first object, so
// a load that throws leaves nothing half built.
void BuildMapScene(Engine::Scene&) {
    BuildMap(MapModel::MapLayout::Load());
}

void BuildMap(const MapModel::MapLayout& layout) {
    // The entry object first among the roots: the map-scene loader starts the first one.
    SceneObject& entry = SceneObject::Create("MapEnterPoint");
    auto& enterPoint = entry.AddComponent<MapModel::MapEnterPoint>();
    enterPoint._showMainUI = MapModel::MapEnterPoint::ShowMainUIEvent();
    enterPoint._currencyGenerator = entry.AddComponent<MapModel::CurrencyGenerator>();

    SceneObject& world = SceneObject::Create("MapWorld");
    BuildSea(world);

    SceneObject& canvas = SceneObject::Create("MapCanvas");
    // Below zero, so canvases with order 0 or more are drawn over the map's labels.
    Core::Screen::GameCanvas::AddTo(canvas).SetSortingOrder(-1);

    // Left at the world's origin. The districts are placed relative to this object and the bridges
    // relative to the world, so moving it would part them.
    SceneObject& districtsObject = SceneObject::Create("Districts", &world);
    auto& districts = districtsObject.AddComponent<MapModel::DistrictManager>();
    for (int i = 0; i < layout.DistrictCount(); ++i) {
        // Entry i is the layout's district i; the links below are indices into this list.
        districts._districts.emplace_back(
            BuildDistrict(districtsObject, canvas, layout.Districts[static_cast<std::size_t>(i)], i));
    }
    // A second walk, because a district may link to one with a higher index: district 0 linked to
    // 1 could not be joined while 1 was still to be made.
    for (int i = 0; i < layout.DistrictCount(); ++i) {
        MapModel::District& district = *districts._districts[static_cast<std::size_t>(i)];
        // Each value must lie in 0 to DistrictCount() - 1. A link goes one way, from the district
        // that lists it, and lays one bridge; listing a pair in both districts would lay two
        // bridges on the same spot.
        for (int linked : layout.Districts[static_cast<std::size_t>(i)].LinkedDistricts) {
            district._linkedDistricts.push_back(districts._districts[static_cast<std::size_t>(linked)]);
            BuildBridge(world, DistrictPlace(linked), DistrictPlace(i));
        }
    }
    enterPoint._districtManager = districts;
    // The z of the last district: five districts give 30, so the middle is 15 and the camera looks
    // at 13.5.
    const float last = DistrictStep * static_cast<float>(layout.DistrictCount() - 1);
    // A little below the middle: the income panel covers the picture's foot.
    BuildView(world, {0.0f, 0.0f, last * 0.5f - 1.5f});

    enterPoint._claimButton = BuildClaimPanel(canvas);
    // The position comes to {170, 105}, half the button's size plus the margin, so it keeps the
    // same distance from the edges as the income panel.
    Hud::BuildBackToLevelButton(canvas, BackButton,
                                {BackButton.x * 0.5f + BottomMargin, BackButton.y * 0.5f + BottomMargin});
}

} // namespace Rampart::UI::Map
