/*
 * Routes gains, payments and counter visibility to the currencies found by type, with the hub
 * object supplying only the visuals. On waking, the hub registers for kill rewards and lists its
 * counters; the static operations reach that list through Hub, which may be null. A flying gain
 * has a fixed order: marked in flight, credited, then animated, because crediting raises
 * CountChanged at once. When the animation in AddCurrency cannot start, the callback runs within
 * the same call. In-fight currencies take a separate route, from the lists in CurrencyConfig.
 */
#include "meta/currency/CurrenciesManager.h"

#include "app/config/GameConfig.h"
#include "battle/context/GameContext.h"
#include "battle/levels/LevelsManager.h"
#include "engine/log/Log.h"
#include "engine/objects/Component.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "meta/currency/CurrencyConfig.h"
#include "meta/currency/CurrencyInFlight.h"
#include "meta/currency/CurrencyRegistry.h"
#include "meta/currency/ICurrencyGainEffect.h"
#include "meta/currency/IStarsCollector.h"

#include <exception>
#include <memory>

namespace Corvane::Rampart::Core::Meta::Economic::Currencies {

namespace {

// The currency of `type`, or null after saying which operation could not find it.
std::shared_ptr<Currency> FindFor(const char* operation, CurrencyType type) {
    // A failure is logged here under the caller's name, so callers just return their own failure
    // value.
    std::shared_ptr<Currency> currency = CurrencyRegistry::Find(type);
    if (!currency) {
        Engine::Log::Error("CurrenciesManager::{0}: the game has no currency of type {1}; list one in "
                           "Configs/CurrencyConfig.json",
                           operation, static_cast<int>(type));
    }
    return currency;
}

void RunEnd(const CurrencyGainParticleData& data) {
    if (data.EndCallback) {
        data.EndCallback();
    }
}

} // namespace

CurrenciesManager* CurrenciesManager::Hub() {
    return InstanceExists() ? &Instance() : nullptr;
}

void CurrenciesManager::AwakeOverride() {
    ::Rampart::Combat::Actors::KillRewards::SetReceiver(this);
    // The hub wakes before its children do, so "active" is each object's own switch on
    // the way up to the hub, not its state in the hierarchy yet.
    std::vector<ICurrencyCounter*> counters;
    GetSceneObject().GetComponentsInChildren<ICurrencyCounter>(counters, true);
    // Cleared first so that waking again cannot list a counter twice.
    _presenters.clear();
    for (ICurrencyCounter* counter : counters) {
        bool active = true;
        for (const Engine::SceneObject* object = &counter->CounterObject(); object != &GetSceneObject();
             object = object->Parent()) {
            active = active && object->ActiveSelf();
        }
        // A counter switched off at this moment, by itself or by a parent below the hub, stays
        // unlisted, so ShowAll does not reveal it; one hidden later by HideAll stays listed and
        // can come back.
        if (active) {
            _presenters.emplace_back(dynamic_cast<Engine::Component*>(counter));
        }
    }
}

template <class Visit>
void CurrenciesManager::ForEachCounter(Visit&& visit) {
    CurrenciesManager* hub = Hub();
    if (hub == nullptr) {
        return;
    }
    for (const Engine::Ref<Engine::Component>& presenter : hub->_presenters) {
        // A Ref that gives null, or a component that is no counter, fails the cast and is skipped.
        if (auto* counter = dynamic_cast<ICurrencyCounter*>(presenter.Get())) {
            visit(*counter);
        }
    }
}

ICurrencyCounter* CurrenciesManager::GetCurrencyPresenter(CurrencyType type) {
    ICurrencyCounter* found = nullptr;
    ForEachCounter([&found, type](ICurrencyCounter& counter) {
        const Currency* currency = counter.CounterCurrency();
        // The visit does not stop at a match, so the null test keeps the first counter and ignores
        // later ones of the same type.
        if (found == nullptr && currency != nullptr && currency->Type == type) {
            found = &counter;
        }
    });
    return found;
}

int CurrenciesManager::GetCurrencyAmount(CurrencyType type) {
    std::shared_ptr<Currency> currency = FindFor("GetCurrencyAmount", type);
    return currency ? currency->Count() : 0;
}

bool CurrenciesManager::AddCurrencyForce(CurrencyType type, int amount) {
    std::shared_ptr<Currency> currency = FindFor("AddCurrencyForce", type);
    if (!currency) {
        return false;
    }
    // A negative amount is accepted and, unlike in TrySpend, need not be covered: -50 on a saved
    // count of 20 leaves 0.
    currency->Add(amount);
    return true;
}

bool CurrenciesManager::SetAmount(CurrencyType type, int amount) {
    std::shared_ptr<Currency> currency = FindFor("SetAmount", type);
    if (!currency) {
        return false;
    }
    currency->SetCount(amount);
    return true;
}

bool CurrenciesManager::TrySpend(CurrencyType type, int amount) {
    // Refused before the subtraction below, where a price of -50 would become a gain of 50.
    if (amount < 0) {
        Engine::Log::Warning(
            "CurrenciesManager::TrySpend refused: {0} is no price; add a gain with AddCurrency", amount);
        return false;
    }
    std::shared_ptr<Currency> currency = FindFor("TrySpend", type);
    // A count equal to the price is enough: 100 pays 100 and leaves 0, while a price of 101 is
    // refused without a log line.
    if (!currency || currency->Count() < amount) {
        return false;
    }
    currency->Add(-amount);
    return true;
}

bool CurrenciesManager::AddCurrency(const CurrencyGainParticleData& data, Engine::SceneObject* parent) {
    // Tested before the lookup, so an empty gain succeeds even for a type the game lacks.
    if (data.Amount <= 0) {
        RunEnd(data);
        return true;
    }
    std::shared_ptr<Currency> currency = FindFor("AddCurrency", data.CurrencyType);
    if (!currency) {
        RunEnd(data);
        return false;
    }
    CurrenciesManager* hub = Hub();
    // Settled before the credit, since TakeOff has to come before Add; TryFly relies on the
    // counter found here.
    const bool canFly = hub != nullptr && hub->_currencyGainParticleBlueprint.IsSet() &&
                        GetCurrencyPresenter(data.CurrencyType) != nullptr;
    if (canFly) {
        // In flight before it is credited, so that the counter does not jump ahead.
        CurrencyInFlight::TakeOff(*currency, data.Amount);
    }
    currency->Add(data.Amount);
    // On success the effect has received the data with its EndCallback, so running the callback
    // here too would call it twice.
    if (canFly && hub->TryFly(data, *currency, parent)) {
        return true;
    }
    CurrencyInFlight::Land(*currency, data.Amount);
    RunEnd(data);
    return true;
}

bool CurrenciesManager::TryFly(const CurrencyGainParticleData& data, Currency& currency,
                               Engine::SceneObject* parent) {
    ICurrencyCounter* counter = GetCurrencyPresenter(data.CurrencyType);
    // The amount is already credited, so an exception leaving this method would skip the landing
    // and the callback in AddCurrency; it becomes false instead.
    try {
        Engine::SceneObject& copy = Engine::Instantiate(_currencyGainParticleBlueprint,
                                                        parent != nullptr ? parent : &GetSceneObject());
        auto* effect = copy.GetComponent<ICurrencyGainEffect>();
        if (effect == nullptr) {
            Engine::Object::Destroy(copy);
            Engine::Log::Error(
                "CurrenciesManager::AddCurrency: the template '{0}' has no flying gain on its root; "
                "the gain lands at once",
                _currencyGainParticleBlueprint.Name);
            return false;
        }
        effect->Play(data, currency, *counter);
        return true;
    } catch (const std::exception& error) {
        Engine::Log::Error(
            "CurrenciesManager::AddCurrency: the gain of {0} {1} could not fly ({2}); it lands at once",
            data.Amount, currency.Name(), error.what());
        return false;
    }
}

bool CurrenciesManager::StarsAreEarned() {
    auto* context = Games::GameContext::Instance();
    Levels::LevelsManager* levels = context != nullptr ? context->LevelsManager.Get() : nullptr;
    if (levels == nullptr) {
        return false;
    }
    // The starting level itself counts: with a start of 5, level 4 earns nothing and level 5 does.
    return levels->ActualLevel() >=
           ::Rampart::App::Config::GameConfig::Instance().MapSettings.StartingLevelForGainStars;
}

// Forwards to the static overload, so a kill paid through KillRewards follows the same star rules
// as a direct call.
void CurrenciesManager::ReceiveCurrency(const CurrencyRewardData& reward, Engine::Transform& from) {
    ReceiveCurrency(reward, static_cast<const Engine::Transform*>(&from));
}

void CurrenciesManager::ReceiveCurrency(const CurrencyRewardData& reward, const Engine::Transform* from) {
    if (reward.CurrencyType != CurrencyType::Stars || reward.Amount <= 0 || !StarsAreEarned()) {
        return;
    }
    std::shared_ptr<Currency> stars = FindFor("ReceiveCurrency", CurrencyType::Stars);
    if (!stars) {
        return;
    }
    CurrenciesManager* hub = Hub();
    auto* collector =
        hub != nullptr ? dynamic_cast<IStarsCollector*>(hub->_starsCollectingHandler.Get()) : nullptr;
    // A missing collector, origin or counter only cancels the flight; the stars are credited below
    // either way.
    const bool canFly =
        collector != nullptr && from != nullptr && GetCurrencyPresenter(CurrencyType::Stars) != nullptr;
    if (canFly) {
        CurrencyInFlight::TakeOff(*stars, reward.Amount);
    }
    stars->Add(reward.Amount);
    if (canFly) {
        collector->StartTween(from->Position(), reward.Amount, *stars);
    }
}

void CurrenciesManager::ShowConstructorCurrencies() {
    ForEachCounter([](ICurrencyCounter& counter) {
        const Currency* currency = counter.CounterCurrency();
        // A counter without a currency is shown here but hidden by ShowStarsPresenter.
        counter.CounterObject().SetActive(currency == nullptr || currency->Type != CurrencyType::Stars);
    });
}

void CurrenciesManager::ShowStarsPresenter() {
    if (!StarsAreEarned()) {
        return;
    }
    ForEachCounter([](ICurrencyCounter& counter) {
        const Currency* currency = counter.CounterCurrency();
        counter.CounterObject().SetActive(currency != nullptr && currency->Type == CurrencyType::Stars);
    });
}

void CurrenciesManager::ShowAll() {
    ForEachCounter([](ICurrencyCounter& counter) { counter.CounterObject().SetActive(true); });
}

void CurrenciesManager::HideAll() {
    ForEachCounter([](ICurrencyCounter& counter) { counter.CounterObject().SetActive(false); });
}

void CurrenciesManager::AddInGameCurrency(std::span<const CurrencyRewardData> rewards) {
    for (const std::shared_ptr<RuntimeCurrency>& currency : CurrencyConfig::Instance().InGameCurrencies()) {
        for (const CurrencyRewardData& reward : rewards) {
            // Entries of one type add up: rewards of 5 and 7 raise the count by 12 in two separate
            // writes. Amounts are not filtered, so a negative one lowers it.
            if (reward.CurrencyType == currency->Type) {
                currency->Add(reward.Amount);
            }
        }
    }
}

void CurrenciesManager::ResetInGameCurrencies() {
    for (const std::shared_ptr<RuntimeCurrency>& currency : CurrencyConfig::Instance().InGameCurrencies()) {
        // Writes 0, whatever StartCount the asset has.
        currency->SetCount(0);
    }
}

} // namespace Corvane::Rampart::Core::Meta::Economic::Currencies
