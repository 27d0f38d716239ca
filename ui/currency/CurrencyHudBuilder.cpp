/*
 * Builds the currency interface in code, without a scene asset. `BuildCurrencyHub` registers the
 * two templates, creates the hub asleep, adds one counter per entry of `Counters`, then the stars
 * handler and the manager, and wakes everything at the end. The manager and the handler get their
 * templates by name, so registration and use share the same constants. `BuildCurrencyGain` wires
 * emitter, attractor, renderer and gain together on a single object, so that an arriving particle
 * ends up in `UpdateCounter`.
 */
#include "ui/currency/CurrencyHudBuilder.h"

#include "engine/log/Log.h"
#include "engine/objects/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scenes/TemplateRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/currency/CurrenciesManager.h"
#include "meta/currency/CurrencyRegistry.h"
#include "ui/currency/CollectedStar.h"
#include "ui/currency/CurrencyCounterPresenter.h"
#include "ui/currency/CurrencyGainParticle.h"
#include "ui/currency/DigitalCounter.h"
#include "ui/currency/StarsCollectingHandler.h"
#include "ui/currency/UiParticleAttractor.h"
#include "ui/currency/UiParticleRenderer.h"
#include "ui/currency/UiTweenTarget.h"
#include "ui/widgets/WidgetLooks.h"

#include <algorithm>
#include <string>

namespace Rampart::UI::Economic {

namespace {

using Corvane::Rampart::Core::Meta::Economic::Currencies::CurrenciesManager;
using Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyRegistry;
using Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyType;

// Canvas units of the reference screen.
constexpr float CounterWidth = 340.0f;
constexpr float CounterHeight = 100.0f;
constexpr float IconSize = 80.0f;
constexpr float Margin = 40.0f;
constexpr int FontSize = 56;
// Two more than the gain's default of 10 steps, which leaves room for a rounding remainder: 105
// needs 11 arrivals. An amount of 19 has steps of 1 and would need 19, so its last 7 land when the
// emitter has ended.
constexpr int ParticleCount = 12;

// One row of the table that `BuildCounter` turns into a counter. `Name` serves for the object's
// name and the log only; the currency is looked up by `Type`.
struct CounterLook {
    CurrencyType Type;
    const char* Name;
    Engine::Color Tint;
    // Anchored to the top corner on this side (0 left, 1 right), this many rows down.
    float Side;
    int Row;
};

// Money and stars down the left, gems on the right: the middle of the top stays clear
// for the level's own widgets.
constexpr CounterLook Counters[] = {
    {CurrencyType::Money, "Money", Widgets::WidgetPalette::Coin, 0.0f, 0},
    {CurrencyType::Gems, "Gems", Widgets::WidgetPalette::Gem, 1.0f, 0},
    {CurrencyType::Stars, "Stars", {1.0f, 0.95f, 0.45f, 1.0f}, 0.0f, 1},
};

} // namespace

// The components refer to each other, so the emitter is made first, then the attractor and
// renderer that read it, and last the gain that drives all three.
Engine::SceneObject& BuildCurrencyGain(int particleCount) {
    Engine::RectTransform& root = Engine::RectTransform::Create("CurrencyGainParticle");
    Engine::SceneObject& object = root.GetSceneObject();
    auto& particles = object.AddComponent<Engine::ParticleSystem>();
    // A looping emitter would stay alive, and the gain waits for its end both to land the
    // remainder and to remove the object.
    particles.Settings.Loop = false;
    // `Play` first has to set the start position, the target and the material, and starts the
    // emitter itself.
    particles.Settings.PlayOnAwake = false;
    // The gain measures its time-out in unscaled time too, so a paused or slowed game holds up
    // neither of them.
    particles.Settings.UseUnscaledTime = true;
    particles.Settings.SimulationSpace = Engine::ParticleSimulationSpace::World;
    // A short stream rather than one burst, so that the coins follow one another.
    particles.Settings.Duration = 0.5f;
    // Spreads the particles over the whole duration: 12 in 0.5 seconds is a rate of 24 per second.
    particles.Settings.RateOverTime = static_cast<float>(particleCount) / particles.Settings.Duration;
    // Keeps room for at least one particle, even when the count is 0 or negative.
    particles.Settings.MaxParticles = std::max(particleCount, 1);
    // The last particle leaves by 0.5 seconds and is gone by about 3.0, within the gain's default
    // time-out of 4.
    particles.Settings.StartLifetime = 2.5f;
    particles.Settings.StartSpeed = 400.0f;
    particles.Settings.StartDirection = Engine::Vector3::Up();
    particles.Settings.StartSize = 36.0f;
    auto& attractor = object.AddComponent<UiParticleAttractor>();
    attractor._particles = &particles;
    auto& renderer = object.AddComponent<UiParticleRenderer>();
    renderer._particles = &particles;
    auto& gain = object.AddComponent<CurrencyGainParticle>();
    gain._particle = &particles;
    gain._particleAttractor = &attractor;
    gain._uiParticle = &renderer;
    // The listener holds a `Ref` instead of a plain reference, so an arrival after the gain is
    // gone finds null and is ignored.
    Engine::Ref<CurrencyGainParticle> wired(gain);
    attractor.ParticleArrived.AddPersistentListener([wired] {
        if (CurrencyGainParticle* target = wired.Get()) {
            target->UpdateCounter();
        }
    });
    return object;
}

namespace {

Engine::SceneObject& BuildStar() {
    Engine::RectTransform& root = Engine::RectTransform::Create("CollectedStar");
    root.SetSizeDelta({56.0f, 56.0f});
    auto& image = root.GetSceneObject().AddComponent<Engine::Image>();
    // Index 2 is the stars entry; reordering `Counters` would change the star's colour.
    image.SetColor(Counters[2].Tint);
    // The star is only decoration and must not catch touches meant for the widgets beneath it.
    image.SetRaycastTarget(false);
    root.GetSceneObject().AddComponent<CollectedStar>();
    return root.GetSceneObject();
}

// Builds one counter as a child of the hub: the icon at the left, the number beside it, and the
// view and presenter that keep the number current. The hub must be inactive here, because the
// presenter needs its currency before it wakes.
void BuildCounter(const CounterLook& look, Engine::SceneObject& hub) {
    auto currency = CurrencyRegistry::Find(look.Type);
    if (!currency) {
        Engine::Log::Error("The currency counters: the game has no {0} currency; its counter is left out", look.Name);
        return;
    }
    Engine::RectTransform& counter = Engine::RectTransform::Create(std::string(look.Name) + " Counter", &hub);
    counter.SetAnchors({look.Side, 1.0f}, {look.Side, 1.0f});
    // Pivoted at its centre: flying currency heads for the counter's middle.
    counter.SetSizeDelta({CounterWidth, CounterHeight});
    // Distance from the screen's side to the counter's centre: 40 + 170 = 210, negated for the
    // right side. Vertically, row 0 sits at -90 and row 1 at -210, since each row adds the height
    // of 100 and a gap of 20.
    const float x = Margin + CounterWidth / 2.0f;
    counter.SetAnchoredPosition({look.Side == 0.0f ? x : -x, -Margin - CounterHeight / 2.0f -
                                                                 static_cast<float>(look.Row) *
                                                                     (CounterHeight + Margin / 2.0f)});

    Engine::RectTransform& icon = Engine::RectTransform::Create("Icon", &counter.GetSceneObject());
    icon.SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    icon.SetPivot({0.0f, 0.5f});
    icon.SetSizeDelta({IconSize, IconSize});
    icon.SetAnchoredPosition({0.0f, 0.0f});
    icon.GetSceneObject().AddComponent<Engine::Image>().SetColor(look.Tint);

    Engine::RectTransform& label = Engine::RectTransform::Create("Count", &counter.GetSceneObject());
    label.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    // With stretched anchors the size is relative to the parent: 100 less than 340 leaves 240.
    // Moving the centre right by half of that 100 makes the label span 100 to 340, clear of the
    // icon.
    label.SetSizeDelta({-(IconSize + Margin / 2.0f), 0.0f});
    label.SetAnchoredPosition({(IconSize + Margin / 2.0f) / 2.0f, 0.0f});
    auto& text = label.GetSceneObject().AddComponent<Engine::Text>();
    text.SetFontSize(FontSize);
    text.SetAlignment(Engine::TextAlignment::MiddleLeft);

    auto& view = counter.GetSceneObject().AddComponent<DigitalCounter>();
    view._target = &text;
    // The view's default format pads to six digits; trimmed, 42 reads "42" and not "000042".
    view._trimZeros = true;
    auto& presenter = counter.GetSceneObject().AddComponent<CurrencyCounterPresenter>();
    presenter.ObservableCurrency = currency;
    presenter._counter = &view;
    // Gems get no tween target; stars and money are each marked with their own type.
    if (look.Type != CurrencyType::Gems) {
        counter.GetSceneObject().AddComponent<UiTweenTarget>().TargetType =
            look.Type == CurrencyType::Stars ? TweenTargetType::Stars : TweenTargetType::Gold;
    }
}

} // namespace

void RegisterCurrencyTemplates() {
    Engine::TemplateRegistry& registry = Engine::TemplateRegistry::Get();
    if (!registry.Has(CurrencyGainTemplate)) {
        // The lambda supplies the particle count, as the factory takes no arguments.
        registry.Register(std::string(CurrencyGainTemplate), [] () -> Engine::SceneObject& {
            return BuildCurrencyGain(ParticleCount);
        });
    }
    if (!registry.Has(CollectedStarTemplate)) {
        registry.Register(std::string(CollectedStarTemplate), &BuildStar);
    }
}

CurrenciesManager& BuildCurrencyHub(Engine::SceneObject& canvas) {
    RegisterCurrencyTemplates();
    Engine::RectTransform& root = Engine::RectTransform::Create("Currencies", &canvas);
    // Anchors at opposite corners with no size difference make the hub cover the canvas, so the
    // counters' corner anchors refer to the canvas corners.
    root.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    root.SetSizeDelta({0.0f, 0.0f});
    root.SetAnchoredPosition({0.0f, 0.0f});
    Engine::SceneObject& hub = root.GetSceneObject();
    // Asleep until every field is set, also where objects wake as they are made.
    hub.SetActive(false);
    // A counter whose currency is missing is skipped, and the others keep their places, because
    // positions come from the table and not from the order of building.
    for (const CounterLook& look : Counters) {
        BuildCounter(look, hub);
    }
    Engine::SceneObject& stars = Engine::SceneObject::Create("Stars Collecting", &hub);
    auto& handler = stars.AddComponent<StarsCollectingHandler>();
    handler._starTemplate = {std::string(CollectedStarTemplate)};
    auto& manager = hub.AddComponent<CurrenciesManager>();
    manager._currencyGainParticleBlueprint = {std::string(CurrencyGainTemplate)};
    manager._starsCollectingHandler = &handler;
    // The interface scene stays loaded for the run: the hub keeps its place on the canvas.
    manager._keepAlive = false;
    // Wakes the hub and its children only now, with currencies, views and templates all in place.
    hub.SetActive(true);
    return manager;
}

} // namespace Rampart::UI::Economic
