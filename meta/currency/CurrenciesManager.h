#pragma once
// `CurrenciesManager`: the currency hub. Every earning and spending path goes through
// it: it reads, sets, spends and adds the game's currencies by `CurrencyType`, adds
// currency through the flying gain, flies earned stars into the stars counter, adds and
// resets the in-fight currencies, and shows or hides the counters per level stage.
//
// Every operation is static. The currencies come from `CurrencyRegistry`, so they all
// work without any hub object and without an interface (the headless game, tests): a
// gain then lands at once. A hub object in the interface scene, kept across scenes,
// brings the looks: the counters among its children when it is created (components
// implementing ICurrencyCounter), the template of the flying gain and the stars handler.
//
// A gain is credited whole, and saved, when it starts (Currency::SetCount commits at
// once); the flight only shows it arriving (CurrencyInFlight.h). So a run killed while
// currency flies, or right after a purchase, loses nothing, and a flight cut short
// cannot credit twice or not at all.
//
// A hub object is also where enemies' kill rewards go (combat/actors/KillRewards.h): it
// registers itself as their receiver when it wakes.

#include "combat/actors/KillRewards.h"
#include "core/singletons/KineSingleton.h"
#include "engine/objects/Ref.h"
#include "engine/scenes/TemplateRegistry.h"
#include "meta/currency/CurrencyGainParticleData.h"
#include "meta/currency/CurrencyRewardData.h"
#include "meta/currency/ICurrencyCounter.h"

#include <span>
#include <string>
#include <vector>

namespace Engine {
class Component;
class SceneObject;
class Transform;
} // namespace Engine

namespace Corvane::Rampart::Core::Meta::Economic::Currencies {

class CurrenciesManager : public ::Rampart::Core::Singletons::KineSingleton<CurrenciesManager>,
                          public ::Rampart::Combat::Actors::IKillRewardReceiver {
public:
    static constexpr const char* FullName =
        "Corvane::Rampart::Core::Meta::Economic::Currencies::CurrenciesManager";

    // Set in the editor: copied for every flying gain; its root carries an
    // ICurrencyGainEffect. Unset, gains land at once.
    Engine::Template _currencyGainParticleBlueprint;
    // Set in the editor: a component implementing IStarsCollector. Unset, stars land at
    // once.
    Engine::Ref<Engine::Component> _starsCollectingHandler;

    // The first counter, in child order, whose currency has `type`; null without a hub
    // object or such a counter. Valid for the current call only.
    static ICurrencyCounter* GetCurrencyPresenter(CurrencyType type);
    // The count of that currency; 0 (logged) when the game has no currency of `type`.
    static int GetCurrencyAmount(CurrencyType type);

    // The count plus `amount`, at once, without any effect (Currency::Add). False
    // (logged) when the game has no currency of `type`.
    static bool AddCurrencyForce(CurrencyType type, int amount);
    // The count becomes `amount` (the currency clamps and saves). False (logged) when the
    // game has no currency of `type`.
    static bool SetAmount(CurrencyType type, int amount);
    // Pays `amount` (>= 0) when the count covers it and returns true; otherwise false and
    // nothing changes: a negative amount, a count below it, no currency of `type`.
    static bool TrySpend(CurrencyType type, int amount);

    // Credits `data.Amount` at once and flies it from its start into the counter of its
    // currency on a fresh copy of the gain template, under `parent` or else under the hub.
    // Without a hub object, a counter of the currency or the template, nothing flies.
    // `EndCallback` runs once when the amount has arrived, or at once when nothing
    // flies. An amount of 0 or less credits nothing and only runs the callback. False
    // (logged, nothing credited, the callback run so that its caller moves on) when the
    // game has no currency of that type.
    static bool AddCurrency(const CurrencyGainParticleData& data, Engine::SceneObject* parent = nullptr);

    // A kill reward: for stars with a positive amount, once the level has reached
    // MapSettings::StartingLevelForGainStars, credits the stars at once and flies them
    // from `from` into the stars counter. Anything else (another currency, an earlier
    // level, no game context to tell the level) is ignored.
    static void ReceiveCurrency(const CurrencyRewardData& reward, const Engine::Transform* from);
    // The same, for an enemy's kill paid through KillRewards.
    void ReceiveCurrency(const CurrencyRewardData& reward, Engine::Transform& from) override;

    // Every counter shown but the stars counter, which is hidden.
    static void ShowConstructorCurrencies();
    // From MapSettings::StartingLevelForGainStars on, only the stars counter is shown;
    // before that level nothing changes.
    static void ShowStarsPresenter();
    static void ShowAll();
    static void HideAll();

    // For each in-fight currency (CurrencyConfig::InGameCurrencies) in list order, and for
    // each entry of `rewards` of its type in order: count += Amount.
    static void AddInGameCurrency(std::span<const CurrencyRewardData> rewards);
    // Every in-fight currency back to 0.
    static void ResetInGameCurrencies();

    std::string TypeName() const override { return "CurrenciesManager"; }

protected:
    void AwakeOverride() override;

private:
    // The registered hub object; null when there is none.
    static CurrenciesManager* Hub();
    // True when the current level has reached the level from which stars are earned;
    // false without a game context.
    static bool StarsAreEarned();
    template <class Visit>
    static void ForEachCounter(Visit&& visit);

    // Flies an amount already credited and in flight; false when nothing could fly.
    bool TryFly(const CurrencyGainParticleData& data, Currency& currency, Engine::SceneObject* parent);

    // The counters among the hub's children at its creation, in child order.
    std::vector<Engine::Ref<Engine::Component>> _presenters;
};

} // namespace Corvane::Rampart::Core::Meta::Economic::Currencies
