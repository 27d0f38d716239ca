/*
 * Carries one bag from choice to payment. OnEnable passes the configured items to Schedule, which
 * stores a pending copy; Update counts its delay down and hands it to Spawn, which builds the
 * path, creates the view and raises the ad offer. A tap comes back through OnBagClicked, which
 * removes the bag and requests the rewarded ad, and the success callback pays the money.
 * `_pending` and `_bag` hold the state: a waiting item and a flying view.
 */
#include "app/flybag/FlyBagWidget.h"

#include "app/ads/AdRewardType.h"
#include "app/ads/AdsManager.h"
#include "app/ads/RewardInstructions.h"
#include "app/config/GameConfig.h"
#include "battle/context/GameContext.h"
#include "battle/levels/LevelsManager.h"
#include "engine/log/Contract.h"
#include "engine/log/Log.h"
#include "engine/objects/SceneObject.h"
#include "engine/scenes/TemplateRegistry.h"
#include "engine/time/Time.h"
#include "meta/currency/CurrenciesManager.h"

#include <utility>

namespace Rampart::App::Flybag {

namespace {

constexpr Ads::AdRewardType BagRewardType = Ads::AdRewardType::Rwd_MoneyChest;

} // namespace

void FlyBagWidget::SetPath(Engine::Transform* start, const std::vector<Engine::Transform*>& middle,
                           Engine::Transform* end) {
    _startPoint = start;
    _middlePoints.clear();
    for (Engine::Transform* point : middle) {
        _middlePoints.emplace_back(point);
    }
    _endPoint = end;
}

const FlyBagItem* FlyBagWidget::PickItem(const std::vector<FlyBagItem>& items, int level) {
    // List order is the priority: with two fitting items, the later one is not reached.
    for (const FlyBagItem& item : items) {
        if (item.Fits(level)) {
            return &item;
        }
    }
    return nullptr;
}

bool FlyBagWidget::Schedule(const std::vector<FlyBagItem>& items, int level) {
    // Cleared before the choice, so a call that finds no fitting item also drops the bag that was
    // waiting.
    _pending.reset();
    const FlyBagItem* item = PickItem(items, level);
    if (!item) {
        return false;
    }
    // A copy, so the wait does not depend on the caller's list staying alive or unchanged.
    _pending = *item;
    _delayLeft = item->DelayBeforeStart;
    return true;
}

void FlyBagWidget::OnEnable() {
    _pending.reset();
    auto* context = Corvane::Rampart::Core::Games::GameContext::Instance();
    auto* levels = context ? context->LevelsManager.Get() : nullptr;
    if (!levels) {
        Engine::Log::Warning("FlyBagWidget: no levels manager; no bag flies");
        return;
    }
    if (!levels->IsPlayableLevel()) {
        return;
    }
    Schedule(Config::GameConfig::Instance().FlyBagSettings.Items, levels->ActualLevel());
}

void FlyBagWidget::OnDisable() {
    _pending.reset();
}

void FlyBagWidget::Update() {
    if (!_pending) {
        return;
    }
    _delayLeft -= Engine::Time::DeltaTime();
    // With a delay of 2 and frames of 0.5 seconds, the fourth update reaches 0 and spawns. A delay
    // of 0 or less spawns on the first update.
    if (_delayLeft > 0.0f) {
        return;
    }
    // Taken out and cleared before Spawn, so each scheduled item gets one attempt; if Spawn
    // returns early, the item is dropped, not retried.
    const FlyBagItem item = std::move(*_pending);
    _pending.reset();
    Spawn(item);
}

void FlyBagWidget::Spawn(const FlyBagItem& item) {
    if (_bag) {
        // One bag at a time: a second tap target would offer a second advertisement.
        Engine::Log::Warning("FlyBagWidget: a bag is still flying; no second one comes");
        return;
    }
    Engine::Transform* container = _container.Get();
    Engine::Transform* start = _startPoint.Get();
    Engine::Transform* end = _endPoint.Get();
    if (!container || !start || !end) {
        Engine::ContractFailed("FlyBagWidget on '{}' has no container, start point or end point",
                               GetSceneObject().Name());
        return;
    }
    std::vector<Engine::Vector3> path;
    // The two extra places are for the start and end points.
    path.reserve(_middlePoints.size() + 2);
    // Positions are read once, here; moving the points later does not bend a flight already under
    // way.
    path.push_back(start->Position());
    for (const Engine::Ref<Engine::Transform>& reference : _middlePoints) {
        if (Engine::Transform* point = reference.Get()) {
            path.push_back(point->Position());
        }
    }
    path.push_back(end->Position());

    FlyBagView& bag =
        Engine::InstantiateAs<FlyBagView>(Engine::Template{item.View}, &container->GetSceneObject());
    _bag = bag;
    // The bag may outlive this widget for a frame; the tap then does nothing.
    Engine::Ref<FlyBagWidget> self(*this);
    // Copied out because `item` is a local of Update and is gone by the time of a tap.
    const int reward = item.RewardCurrencyCount;
    bag.Init(path, item.Duration, [self, reward] {
        if (FlyBagWidget* widget = self.Get()) {
            widget->OnBagClicked(reward);
        }
    });
    // Reached only once a bag exists, so the early returns above raise no offer.
    Ads::AdsManager::RaiseAdOffer(BagRewardType);
}

void FlyBagWidget::OnBagClicked(int reward) {
    FlyBagView* bag = _bag.Get();
    // Empty when the bag has already been tapped or its object is gone.
    if (!bag) {
        return;
    }
    // Read before DestroySelf, while the view still has a transform to ask.
    const Engine::Vector3 from = bag->GetSceneObject().GetTransform().Position();
    // Forgotten before the request, so a second tap in the same frame asks for nothing.
    _bag.Reset();
    bag->DestroySelf();
    Ads::RewardInstructions request;
    request.RewardType = BagRewardType;
    // Paid even when the screen has gone meanwhile: the player watched the advertisement.
    request.OnSuccess = [reward, from] {
        PayMoneyReward(reward, from);
    };
    Ads::AdsManager::ShowReward(std::move(request));
}

void FlyBagWidget::PayMoneyReward(int amount, Engine::Vector3 from) {
    Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyGainParticleData gain;
    gain.CurrencyType = Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyType::Money;
    gain.Amount = amount;
    // The bag is an element of the interface: where it was tapped is a screen point.
    gain.StartParticlePosition = from;
    gain.IsWorldPosition = false;
    Corvane::Rampart::Core::Meta::Economic::Currencies::CurrenciesManager::AddCurrency(gain);
}

} // namespace Rampart::App::Flybag
