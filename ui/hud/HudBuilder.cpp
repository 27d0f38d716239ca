/*
 * Builds the whole head-up display in code: the build-stage controls, the fight controls and the
 * interstitial countdown, all under one "Hud" object. Small layout helpers place rects, and a
 * builder for each widget creates its objects, adds the component and fills the references that
 * would otherwise be set in an editor. BuildHud gathers the results in a UIHandler, then connects
 * it to the level events and to the event that shows or hides the main interface. The builders
 * only create and link; level data reaches the widgets later through the handlers' Init methods.
 */
#include "ui/hud/HudBuilder.h"

#include "app/analytics/BuyPlaceAdOfferChecker.h"
#include "app/analytics/OpenLootBoxAdOfferChecker.h"
#include "app/flybag/FlyBagWidget.h"
#include "battle/level/LevelEventAssets.h"
#include "combat/bars/FillProgressBar.h"
#include "core/scriptable/BoolListener.h"
#include "engine/math/Color.h"
#include "engine/objects/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "meta/map/scene/MapEnterPoint.h"
#include "ui/constructor/ConstructorInterfaceBuilder.h"
#include "ui/constructor/LevelPatternWidget.h"
#include "ui/constructor/UpgradeTowerButton.h"
#include "ui/hud/ConstructorUIHandler.h"
#include "ui/hud/CrossHairHandler.h"
#include "ui/hud/FightProgressBar.h"
#include "ui/hud/FightUIHandler.h"
#include "ui/hud/InterstitialCountdownBuilder.h"
#include "ui/hud/LevelLeftTimeWidget.h"
#include "ui/hud/LevelProgressionWidget.h"
#include "ui/hud/LevelWidget.h"
#include "ui/hud/OpenMapButton.h"
#include "ui/hud/SoundToggle.h"
#include "ui/hud/TimerForShowInterstitial.h"
#include "ui/hud/UIHandler.h"
#include "ui/hud/VibroToggle.h"
#include "ui/widgets/TimerView.h"
#include "ui/widgets/WidgetLooks.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Rampart::UI::Hud {

namespace {

using Engine::Color;
using Engine::RectTransform;
using Engine::SceneObject;
using Widgets::WidgetLooks;
using Widgets::WidgetPalette;
using Widgets::WidgetTextSizes;

constexpr HudRect LevelNumber{400.0f, 40.0f, 680.0f, 140.0f};
constexpr HudRect ProgressionStrip{40.0f, 470.0f, 900.0f, 570.0f};
constexpr HudRect SoundSwitch{920.0f, 470.0f, 1040.0f, 570.0f};
constexpr HudRect VibroSwitch{920.0f, 590.0f, 1040.0f, 690.0f};
// Shared by the enemies bar and the time bar, which may overlap because FightUIHandler::Init shows
// at most one of them.
constexpr HudRect FightBar{240.0f, 40.0f, 840.0f, 140.0f};
// Taken from the stage widget's window, so the strip builds as many places as that window holds.
constexpr int StageCount = LevelProgressionWidget_LevelStage::WindowSize;
constexpr float StageBadge = 76.0f;
constexpr float CurrentBadge = 90.0f;
constexpr float RewardMark = 58.0f;
constexpr float ReticleSize = 170.0f;

constexpr Color Band{0.08f, 0.1f, 0.15f, 0.72f};
constexpr Color Track{0.2f, 0.24f, 0.32f, 1.0f};
constexpr Color Done{0.3f, 0.74f, 0.3f, 1.0f};
constexpr Color Current{1.0f, 0.78f, 0.2f, 1.0f};
constexpr Color ToCome{0.36f, 0.4f, 0.5f, 1.0f};
constexpr Color MarkBack{0.1f, 0.12f, 0.17f, 0.92f};
constexpr Color Enemy{0.86f, 0.2f, 0.18f, 1.0f};
constexpr Color BarBack{0.06f, 0.07f, 0.1f, 0.85f};
constexpr Color Reload{1.0f, 0.78f, 0.18f, 1.0f};
constexpr Color ReloadBack{0.1f, 0.1f, 0.12f, 0.45f};
constexpr Color Shoot{1.0f, 0.14f, 0.1f, 1.0f};

// A child of `parent` (whose rect is the whole canvas) over `rect`, measured from the
// top left corner.
RectTransform& At(const std::string& name, SceneObject& parent, HudRect rect) {
    // HudRect measures downwards from the top while anchored positions grow upwards, hence the
    // minus sign on the top edge. LevelNumber, for example, becomes 280 by 100 units at (400,
    // -40). The pivot sits in the same corner as the anchors, so the position is that of the
    // rect's own top left corner.
    RectTransform& child = RectTransform::Create(name, &parent);
    child.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    child.SetPivot({0.0f, 1.0f});
    child.SetSizeDelta({rect.Right - rect.Left, rect.Bottom - rect.Top});
    child.SetAnchoredPosition({rect.Left, -rect.Top});
    return child;
}

// A child over the fractions (x0, y0) … (x1, y1) of its parent's rect, from the lower
// left.
RectTransform& Part(const std::string& name, SceneObject& parent, Engine::Vector2 from, Engine::Vector2 to) {
    // With a size delta of zero the rect is exactly the area between its anchors, so it resizes
    // with its parent. Fractions below 0 or above 1 are allowed and reach past the parent's edges,
    // as the "Shoot" ring does.
    RectTransform& child = RectTransform::Create(name, &parent);
    child.SetAnchors(from, to);
    child.SetSizeDelta({0.0f, 0.0f});
    child.SetAnchoredPosition({0.0f, 0.0f});
    return child;
}

// A rect of `size` centred on its parent's point `at` (fractions).
RectTransform& Centred(const std::string& name, SceneObject& parent, Engine::Vector2 at, Engine::Vector2 size) {
    // Both anchors are the same point, so the size delta is the real size and does not stretch
    // with the parent.
    RectTransform& child = RectTransform::Create(name, &parent);
    child.SetAnchors(at, at);
    child.SetSizeDelta(size);
    child.SetAnchoredPosition({0.0f, 0.0f});
    return child;
}

// Plates are background only. With raycasts off they leave taps to the control they decorate or to
// whatever lies behind them.
Engine::Image& Plate(RectTransform& rect, Color color) {
    Engine::Image& image = WidgetLooks::AddRounded(rect.GetSceneObject(), color);
    image.SetRaycastTarget(false);
    return image;
}

// A ring (a disc with a hole of 70 % of its radius), made once and kept with the
// resources: the reticle's looks.
std::shared_ptr<Engine::Sprite> RingSprite() {
    constexpr const char* Path = "Sprites/UI/Ring";
    // Later calls get the registered sprite back, so the pixel loop runs only while nothing is
    // stored under this path. The three rings of the reticle share one texture this way.
    if (auto registered = Engine::Resources::Load<Engine::Sprite>(Path)) {
        return registered;
    }
    constexpr int Size = 128;
    auto texture = std::make_shared<Engine::Texture2D>(Size, Size);
    texture->SetName("Ring");
    texture->SetWrapMode(Engine::TextureWrapMode::Clamp);
    const float outer = Size * 0.5f;
    // With 128 pixels the outer radius is 64 and the inner 44.8. A pixel 54 from the centre gets
    // min(10, 9.2) + 0.5, clamped to 1; one at 64 gets 0.5, and one at 44 gets -0.3, clamped to 0.
    const float inner = outer * 0.7f;
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            // Distances are taken from pixel centres: the first column lies at -63.5 and the last
            // at 63.5, which keeps the ring symmetrical.
            const float dx = static_cast<float>(x) + 0.5f - outer;
            const float dy = static_cast<float>(y) + 0.5f - outer;
            const float distance = std::sqrt(dx * dx + dy * dy);
            // A pixel of blend at both edges, so the circle does not step.
            const float alpha = std::clamp(std::min(outer - distance, distance - inner) + 0.5f, 0.0f, 1.0f);
            texture->SetPixel(x, y, Color(1.0f, 1.0f, 1.0f, alpha));
        }
    }
    texture->Apply();
    auto sprite = Engine::Sprite::Create(texture, Engine::Rect(0.0f, 0.0f, Size, Size), {0.5f, 0.5f}, 100.0f);
    sprite->SetName("Ring");
    Engine::Resources::Register<Engine::Sprite>(Path, sprite);
    return sprite;
}

// Gives the rect a tinted ring. The sprite is white, so the colour passed in is the colour seen.
Engine::Image& Ring(RectTransform& rect, Color color) {
    auto& image = rect.GetSceneObject().AddComponent<Engine::Image>();
    image.SetSprite(RingSprite());
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return image;
}

LevelWidget& BuildLevelNumber(SceneObject& parent) {
    RectTransform& rect = At("LevelWidget", parent, LevelNumber);
    Plate(rect, Band);
    auto& widget = rect.GetSceneObject().AddComponent<LevelWidget>();
    // The caption for level 1 only fills the space until ConstructorUIHandler::Init calls
    // UpdateView.
    widget._textField = WidgetLooks::Label(rect.GetSceneObject(), LevelWidget::Caption(1), WidgetTextSizes::Button,
                                           WidgetPalette::Title);
    return widget;
}

// One place of the strip: the three looks of its badge under one number, and the mark
// of its reward at the badge's upper right.
LevelProgressionWidget_LevelStage& BuildStage(SceneObject& strip, int place) {
    // Places count from 1, so place p covers the fractions (p - 1) / StageCount to p / StageCount.
    // With five places the second runs from 0.2 to 0.4 of the strip.
    const float width = 1.0f / static_cast<float>(StageCount);
    RectTransform& cell = Part("Stage" + std::to_string(place), strip,
                               {width * static_cast<float>(place - 1), 0.0f}, {width * static_cast<float>(place), 1.0f});
    SceneObject& object = cell.GetSceneObject();
    auto& stage = object.AddComponent<LevelProgressionWidget_LevelStage>();
    stage._targetLevel = place;
    const Engine::Vector2 middle{0.5f, 0.5f};
    stage._completeLevel = Plate(Centred("Complete", object, middle, {StageBadge, StageBadge}), Done).GetSceneObject();
    stage._uncompleteLevel =
        Plate(Centred("Uncomplete", object, middle, {StageBadge, StageBadge}), ToCome).GetSceneObject();
    // The current badge is two plates: a light one of 90 units and a face over the middle 84 % of
    // it. That makes the face 75.6 units wide and leaves a light rim of 7.2 units on each side.
    RectTransform& current = Centred("Current", object, middle, {CurrentBadge, CurrentBadge});
    Plate(current, WidgetPalette::TextLight);
    Plate(Part("Face", current.GetSceneObject(), {0.08f, 0.08f}, {0.92f, 0.92f}), Current);
    stage._currentLevel = current.GetSceneObject();
    // Created after the three badges, so the number lies over whichever of them is showing.
    RectTransform& number = Centred("Number", object, middle, {CurrentBadge, CurrentBadge});
    stage._levelNum.emplace_back(WidgetLooks::Label(number.GetSceneObject(), "1", WidgetTextSizes::Body,
                                                    WidgetPalette::TextLight));
    RectTransform& mark = Centred("Reward", object, {0.5f, 0.5f}, {RewardMark, RewardMark});
    // Replaces the centred position set by Centred. The offset is 38 + 17.4 = 55.4 units right and
    // 19 units up, so the mark overlaps the badge's edge only slightly.
    mark.SetAnchoredPosition({StageBadge * 0.5f + RewardMark * 0.3f, StageBadge * 0.25f});
    Plate(mark, MarkBack);
    stage._rewardItem = mark.GetSceneObject();
    stage._rewardImage = Part("Icon", mark.GetSceneObject(), {0.1f, 0.1f}, {0.9f, 0.9f}).GetSceneObject();
    // Starts hidden, so a place shows no reward until the mark is switched on. The icon is its
    // child and is hidden with it.
    mark.GetSceneObject().SetActive(false);
    return stage;
}

// The strip: a track behind the five places, filled up to the current one.
LevelProgressionWidget& BuildProgressionStrip(SceneObject& parent) {
    RectTransform& rect = At("LevelProgressionWidget", parent, ProgressionStrip);
    Plate(rect, Band);
    SceneObject& object = rect.GetSceneObject();
    // The track takes 16 % of the strip's height, 16 of its 100 units, so the taller badges stand
    // out above and below it.
    RectTransform& track = Part("Progress", object, {0.02f, 0.42f}, {0.98f, 0.58f});
    Plate(track, Track);
    RectTransform& fill = Part("Fill", track.GetSceneObject(), {0.0f, 0.0f}, {1.0f, 1.0f});
    Plate(fill, Done);
    auto& slider = track.GetSceneObject().AddComponent<Engine::Slider>();
    // The slider only displays progress; the player must not be able to drag it.
    slider.SetInteractable(false);
    slider.SetFillRect(&fill);
    auto& widget = object.AddComponent<LevelProgressionWidget>();
    widget._levelProgress = slider;
    // Runs in order from 1, so index i of _levelStages holds place i + 1, from left to right. The
    // places are made after the track and therefore lie over it.
    for (int place = 1; place <= StageCount; ++place) {
        widget._levelStages.emplace_back(BuildStage(object, place));
    }
    return widget;
}

// A switch: its caption over an on and an off plate, one of which shows.
template <class T>
T& BuildSwitch(SceneObject& parent, const std::string& name, HudRect place, const std::string& caption) {
    RectTransform& rect = At(name, parent, place);
    // This background takes the taps for the whole switch, because the on and off plates made by
    // Plate ignore raycasts.
    WidgetLooks::AddRounded(rect.GetSceneObject(), Band).SetRaycastTarget(true);
    SceneObject& object = rect.GetSceneObject();
    WidgetLooks::Label(Part("Caption", object, {0.0f, 0.56f}, {1.0f, 0.98f}).GetSceneObject(), caption,
                       WidgetTextSizes::Small - 6, WidgetPalette::TextDim);
    RectTransform& on = Part("On", object, {0.1f, 0.08f}, {0.9f, 0.54f});
    Plate(on, WidgetPalette::Accept);
    WidgetLooks::Label(on.GetSceneObject(), "ON", WidgetTextSizes::Small);
    // Uses the same area as the "On" plate, so the two cover each other unless one is hidden.
    RectTransform& off = Part("Off", object, {0.1f, 0.08f}, {0.9f, 0.54f});
    Plate(off, ToCome);
    WidgetLooks::Label(off.GetSceneObject(), "OFF", WidgetTextSizes::Small, WidgetPalette::TextDim);
    object.AddComponent<Engine::Toggle>();
    auto& toggle = object.AddComponent<T>();
    // T has to offer _onGraphic and _offGraphic members that accept an object; another kind of
    // switch can use this builder on those terms.
    toggle._onGraphic = on.GetSceneObject();
    toggle._offGraphic = off.GetSceneObject();
    return toggle;
}

// The bonus bag's flight: in from the left over the grid's top, out on the right.
void BuildFlyBag(SceneObject& parent) {
    // Covers the whole parent, so the fractions of the path below are fractions of the parent's
    // area.
    RectTransform& rect = Part("FlyBag", parent, {0.0f, 0.0f}, {1.0f, 1.0f});
    SceneObject& object = rect.GetSceneObject();
    // Each path point is an empty rect of zero size, used only for its transform. As children
    // anchored by fractions, the points keep their relative places when the parent changes size.
    const auto point = [&object](const std::string& name, Engine::Vector2 at) {
        return &Centred(name, object, at, {0.0f, 0.0f}).GetTransform();
    };
    auto& widget = object.AddComponent<App::Flybag::FlyBagWidget>();
    widget.SetContainer(&object.GetTransform());
    // Start and End lie 0.15 of the width beyond the left and right edges, so the bag begins and
    // ends its flight outside the area.
    widget.SetPath(point("Start", {-0.15f, 0.55f}), {point("Middle1", {0.35f, 0.62f}), point("Middle2", {0.65f, 0.5f})},
                   point("End", {1.15f, 0.58f}));
}

// The bar over the fight: a caption, a bar that fills with `fillColor`, a text on it.
Engine::Image& BuildFightBar(SceneObject& object, const std::string& caption, Color fillColor) {
    // The object must already have a RectTransform, as those made by At do.
    RectTransform& rect = *object.GetComponent<RectTransform>();
    Plate(rect, BarBack);
    WidgetLooks::Label(Part("Caption", object, {0.03f, 0.0f}, {0.3f, 1.0f}).GetSceneObject(), caption,
                       WidgetTextSizes::Small - 4, WidgetPalette::TextLight);
    // Within the 600 by 100 unit FightBar the well is 402 by 60 units. The count and time labels
    // span the same 0.3 to 0.97 across, which keeps them over the bar.
    RectTransform& well = Part("Well", object, {0.3f, 0.2f}, {0.97f, 0.8f});
    Plate(well, Track);
    RectTransform& fillRect = Part("Fill", well.GetSceneObject(), {0.0f, 0.0f}, {1.0f, 1.0f});
    auto& fill = fillRect.GetSceneObject().AddComponent<Engine::Image>();
    fill.SetColor(fillColor);
    // The rect keeps its full size; the image's fill amount decides how much of it is drawn,
    // measured along the horizontal.
    fill.SetType(Engine::ImageType::Filled);
    fill.SetFillMethod(Engine::FillMethod::Horizontal);
    fill.SetRaycastTarget(false);
    return fill;
}

FightProgressBar& BuildEnemiesBar(SceneObject& parent) {
    SceneObject& object = At("FightProgressBar", parent, FightBar).GetSceneObject();
    // Must sit on the same object as FightProgressBar, whose Init looks for its bar there and not
    // among the children.
    auto& bar = object.AddComponent<Combat::Bars::FillProgressBar>();
    bar._fill = BuildFightBar(object, "ENEMIES", Enemy);
    auto& progress = object.AddComponent<FightProgressBar>();
    // Shows "0/0" until Init binds a waves manager and refreshes the text.
    progress._progressText = WidgetLooks::Label(
        Part("Count", object, {0.3f, 0.0f}, {0.97f, 1.0f}).GetSceneObject(), FightProgressBar::Caption(0, 0),
        WidgetTextSizes::Body);
    return progress;
}

LevelLeftTimeWidget& BuildTimeLeft(SceneObject& parent) {
    SceneObject& object = At("LevelLeftTimeWidget", parent, FightBar).GetSceneObject();
    auto& bar = object.AddComponent<Combat::Bars::FillProgressBar>();
    bar._fill = BuildFightBar(object, "TIME", WidgetPalette::Coin);
    RectTransform& label = Part("Time", object, {0.3f, 0.0f}, {0.97f, 1.0f});
    auto& timer = label.GetSceneObject().AddComponent<Widgets::TimerView>();
    timer._textField = WidgetLooks::Label(label.GetSceneObject(), "0:00", WidgetTextSizes::Body);
    auto& widget = object.AddComponent<LevelLeftTimeWidget>();
    // Unlike the enemies bar, this widget is handed its bar and its timer directly, so the timer
    // can live on the label's object.
    widget._timerView = timer;
    widget._fillProgressBar = bar;
    return widget;
}

// The reticle: its rect follows the aim point from the canvas's lower left corner.
CrossHairHandler& BuildCrossHair(SceneObject& parent, SceneObject& canvas) {
    RectTransform& follower = RectTransform::Create("CrossHair", &parent);
    // CrossHairHandler::LateUpdate writes the screen point, divided by the canvas scale, as the
    // anchored position. That is measured from the lower left corner, so other anchors would shift
    // the ring off the aim point.
    follower.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    follower.SetSizeDelta({ReticleSize, ReticleSize});
    SceneObject& object = follower.GetSceneObject();
    RectTransform& reload = Part("Reload", object, {0.0f, 0.0f}, {1.0f, 1.0f});
    Ring(reload, ReloadBack);
    // Lies exactly over the dim ring, which stays visible wherever the fill has not yet reached.
    RectTransform& fillRect = Part("Fill", reload.GetSceneObject(), {0.0f, 0.0f}, {1.0f, 1.0f});
    Engine::Image& fill = Ring(fillRect, Reload);
    fill.SetType(Engine::ImageType::Filled);
    // The fill amount runs around the circle: a reload progress of 0.25 draws a quarter of the
    // ring.
    fill.SetFillMethod(Engine::FillMethod::Radial360);
    // Reaches 6 % past the reticle on every side, so the shooting ring is 190.4 units wide against
    // 170 for the reload ring.
    RectTransform& shoot = Part("Shoot", object, {-0.06f, -0.06f}, {1.06f, 1.06f});
    Ring(shoot, Shoot);
    // Both looks start hidden; CrossHairHandler::UpdateVisual shows the right one once Init has a
    // shooting point.
    reload.GetSceneObject().SetActive(false);
    shoot.GetSceneObject().SetActive(false);
    auto& handler = object.AddComponent<CrossHairHandler>();
    handler._followerTr = follower;
    handler._reloadFillImage = fill;
    handler._reloadGO = reload.GetSceneObject();
    handler._shootGO = shoot.GetSceneObject();
    // The canvas is passed in separately because the parent is only the fight stage's root. The
    // handler needs its scale factor and does not move the ring without it.
    handler._canvas = canvas.GetComponent<Engine::Canvas>();
    return handler;
}

ConstructorUIHandler& BuildConstructorUI(SceneObject& hud, SceneObject& canvas) {
    const Constructor::ConstructorInterface controls = Constructor::BuildConstructorInterface(canvas);
    SceneObject& root = controls.Root;
    // The controls are built on the canvas and then moved under the hud, so that they show and
    // hide with it.
    root.SetParent(&hud, false);
    auto& handler = root.AddComponent<ConstructorUIHandler>();
    handler._levelWidget = BuildLevelNumber(root);
    handler._levelProgressionWidget = BuildProgressionStrip(root);
    handler._levelPatternWidget = controls.WaveStrip;
    handler._upgradeButton = controls.UpgradeButton;
    handler._buyPlaceOfferChecker = controls.ZoneOffer;
    handler._openLootBoxOfferChecker = controls.LootBoxOffer;
    BuildSwitch<SoundToggle>(root, "SoundToggle", SoundSwitch, "SOUND");
    BuildSwitch<VibroToggle>(root, "VibroToggle", VibroSwitch, "VIBRO");
    BuildFlyBag(root);
    constexpr HudRect map = MapButtonPlace;
    // The button takes a size and a centre where the layout gives edges. Top and bottom are
    // averaged and negated, so edges 100 and 200 units down give a centre at -150.
    handler._openMapButton = BuildOpenMapButton(root, {map.Right - map.Left, map.Bottom - map.Top},
                                                {(map.Left + map.Right) / 2.0f, -(map.Top + map.Bottom) / 2.0f});
    return handler;
}

FightUIHandler& BuildFightUI(SceneObject& hud, SceneObject& canvas) {
    RectTransform& rect = Part("FightStage", hud, {0.0f, 0.0f}, {1.0f, 1.0f});
    SceneObject& root = rect.GetSceneObject();
    // Switched off before anything is added, so the fight's widgets are built hidden.
    // FightUIHandler::Init may still bind them in that state.
    root.SetActive(false);
    auto& handler = root.AddComponent<FightUIHandler>();
    handler._crossHairHandler = BuildCrossHair(root, canvas);
    handler._fightProgressBar = BuildEnemiesBar(root);
    handler._levelLeftTime = BuildTimeLeft(root);
    // The time bar is also off by itself, so showing the stage does not reveal it;
    // FightUIHandler::Init turns it on for the money-tower mode.
    handler._levelLeftTime->GetSceneObject().SetActive(false);
    return handler;
}

} // namespace

UIHandler& BuildHud(SceneObject& canvas) {
    RectTransform& rect = Part("Hud", canvas, {0.0f, 0.0f}, {1.0f, 1.0f});
    SceneObject& hud = rect.GetSceneObject();
    auto& handler = hud.AddComponent<UIHandler>();
    handler._mainUI = hud;
    handler._constructorUI = BuildConstructorUI(hud, canvas);
    handler._fightUI = BuildFightUI(hud, canvas);
    handler._timer = BuildInterstitialCountdown(hud);
    // Comes after all the parts are assigned, so an event that arrives finds the handler's
    // references filled.
    handler.Listen(Corvane::Rampart::Core::LevelLoadedEvent(), Corvane::Rampart::Core::LevelStageEvent());
    // On the canvas, which stays on while the map hides the display (a listener hears
    // only while it is enabled).
    auto& onShowMain = canvas.AddComponent<::Rampart::Core::Scriptable::BoolListener>();
    onShowMain.GameEvent = Corvane::Rampart::Core::ProgressionMap::MapEnterPoint::ShowMainUIEvent();
    // The listener belongs to the canvas and can outlive the hud, so it holds a Ref and ignores
    // the event once the handler is gone.
    const Engine::Ref<UIHandler> handlerRef(handler);
    onShowMain.OrinEventResponse.AddPersistentListener([handlerRef](bool show) {
        if (UIHandler* live = handlerRef.Get()) {
            live->ShowMainUI(show);
        }
    });
    return handler;
}

} // namespace Rampart::UI::Hud
