#pragma once
// The interface scene as the result popups meet it: the three currencies of the hub
// fixture with their counters and the flying gain on a canvas, a game screen whose
// catalogue holds this folder's templates (the boss-reward and money-tower popups when a
// test adds them), a scripted publisher for the advertisements, a game context whose
// completed levels the test sets, and the count of the next-level and restart requests
// on the event bus.

#include "battle/states/GameStatesManager.h"
#include "core/events/EventManager.h"
#include "core/events/MainEnumEvent.h"
#include "engine/objects/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "meta/currency/CompositeCurrencyData.h"
#include "tests/meta/currency/HubTestSupport.h"
#include "tests/ui/popups/ScreenWithAdsSupport.h"
#include "ui/currency/CurrencyGainParticle.h"
#include "ui/currency/CurrencyHudBuilder.h"
#include "ui/results/ResultPopupTemplates.h"
#include "ui/results/RewardClaimSummary.h"
#include "ui/results/RuntimeLosePopup.h"
#include "ui/results/RuntimeWinPopup.h"

#include <functional>
#include <string>

namespace RampartTests {

class ResultsFixture : public HubFixture, protected ScreenWithAds {
protected:
    using Reward = Corvane::Rampart::Core::Meta::Economic::Currencies::CompositeCurrencyData;
    using RewardOwner = Corvane::Rampart::Core::Meta::Economic::Currencies::RewardOwner;
    using RuntimeWinPopup = Rampart::UI::Results::RuntimeWinPopup;
    using RuntimeLosePopup = Rampart::UI::Results::RuntimeLosePopup;
    using RewardClaimSummary = Rampart::UI::Results::RewardClaimSummary;

    static constexpr float Frame = 1.0f / 60.0f;

    ResultsFixture()
        : ScreenWithAds({"RuntimeWinPopup", "LosePopup", "MoreTimePopup", "BonusLevelPricePopup"},
                        Rampart::UI::Economic::BuildCurrencyHub) {
        Rampart::UI::Results::RegisterResultPopupTemplates();

        using Tq::EventManager::EventManager;
        EventManager::Add(MainEnumEvent::NextLevel, [this] { ++nextLevels; }).AddTo(_disposal);
        EventManager::Add(MainEnumEvent::Restart, [this] { ++restarts; }).AddTo(_disposal);
        money->SetCount(500);
        gems->SetCount(10);
    }

    ~ResultsFixture() override { _disposal.Dispose(); }

    // A game context past `completed` levels whose game-states manager stays out of the
    // way: the requests are counted here, nothing is loaded.
    void Completed(int completed) {
        MakeContext(completed);
        auto* context = Corvane::Rampart::Core::Games::GameContext::Instance();
        Engine::Object::Destroy(*context->GameStatesManager.Get());
        Frames(1, Frame);
    }

    static Reward Bundle(int money, int gemsAmount = 0, int boss = 0) {
        Reward reward;
        reward.Add(RewardOwner::Money, money);
        reward.Add(RewardOwner::Gems, gemsAmount);
        reward.Add(RewardOwner::Boss, boss);
        return reward;
    }

    // Opens `name` as T, lets `before` set it up, initialises it with `reward` and lets it
    // start.
    template <class T>
    T& Open(const char* name, const Reward& reward, std::function<void(T&)> before = {}) {
        screen->OpenPopup<T>(
            name,
            [&reward, &before](T& popup) {
                if (before) {
                    before(popup);
                }
                popup.Initialize(reward);
            },
            {}, true);
        Frames(2, Frame);
        auto* popup = dynamic_cast<T*>(screen->TopPopup());
        EXPECT_NE(popup, nullptr) << name << " did not open";
        return *popup;
    }
    RuntimeWinPopup& OpenWin(const Reward& reward, std::function<void(RuntimeWinPopup&)> before = {}) {
        return Open<RuntimeWinPopup>("RuntimeWinPopup", reward, std::move(before));
    }

    static RewardClaimSummary& SummaryOf(const RuntimeWinPopup& popup) { return *popup._rewardClaimSummary.Get(); }
    static RewardClaimSummary& SummaryOf(const RuntimeLosePopup& popup) { return *popup._rewardClaimSummary.Get(); }
    static std::string TextOf(const Engine::Ref<Engine::Text>& text) { return text ? text->GetText() : "(none)"; }

    // Runs frames of real time until the popups are gone, at most `seconds`.
    void UntilNoPopup(float seconds = 10.0f) {
        for (float waited = 0.0f; waited < seconds && screen->PopupCount() > 0; waited += Frame) {
            Frames(1, Frame);
        }
        Frames(2, Frame);
    }

    int nextLevels = 0;
    int restarts = 0;

private:
    Tq::EventManager::EventDisposal _disposal;
};

} // namespace RampartTests
