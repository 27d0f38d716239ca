/*
 * Sets up a running game in which a test calls the static gate, answers for the publisher and
 * compares what came out. A request goes from AdsManager to the scripted publisher, and the test's
 * reports come back through it to run callbacks, raise events and publish bus steps. Those steps
 * reach both the journal and AdsAnalytics, which turns them into the design events held by the
 * recording analytics. The gate, the journal and the cached config are shared between tests, so
 * setup and teardown reset or restore them.
 */
#pragma once
// A game scene on level 3 with the advertisement funnel's analytics on it, a scripted
// publisher and a recording analytics installed, and a journal of what the gate did:
// the bus steps of both funnels, the gate's own events and the request's outcomes.

#include "app/ads/AdConfigs.h"
#include "app/ads/AdsManager.h"
#include "app/analytics/AdsAnalytics.h"
#include "app/analytics/AdsResult.h"
#include "app/analytics/AnalyticEvent.h"
#include "core/config/ConfigClass.h"
#include "core/events/EventKey.h"
#include "core/events/EventManager.h"
#include "engine/services/RecordingAnalytics.h"
#include "engine/services/ScriptedPublisher.h"
#include "engine/services/Services.h"
#include "tests/battle/loading/LevelLoadingTestSupport.h"

#include <string>
#include <vector>

namespace RampartTests {

class AdsFixture : public LevelLoadingFixture {
protected:
    // The service members are constructed before this body runs, so the scripted publisher and the
    // recording analytics are already installed when the game starts.
    AdsFixture() {
        StartGame();
        levelsManager->SetCompletedLevels(3);
        Rampart::App::Ads::AdsManager::Reset();
        Engine::SceneObject::Create("Ads Analytics").AddComponent<Rampart::App::Analytics::AdsAnalytics>();
        for (AnalyticEvent key :
             {AnalyticEvent::InterRequest, AnalyticEvent::InterFilled, AnalyticEvent::InterWatched,
              AnalyticEvent::RewardRequest, AnalyticEvent::RewardFilled, AnalyticEvent::RewardWatched,
              AnalyticEvent::RewardNotValidated, AnalyticEvent::AdAttempt}) {
            // The key is captured by value because the lambda outlives the loop. An entry reads
            // like "RewardFilled Failed"; any result other than Success is written as Failed.
            Tq::EventManager::EventManager::Add<AdsResult>(key, [key](const AdsResult& result) {
                Journal().push_back(std::string(Tq::EventManager::MemberName(key)) +
                                    (result == AdsResult::Success ? " Success" : " Failed"));
            }).AddTo(_disposal);
        }
        using Rampart::App::Ads::AdRewardType;
        using Rampart::App::Ads::AdRewardTypeName;
        using Rampart::App::Ads::AdsManager;
        AdsManager::AddRewardNotAvailable([] {
            Journal().push_back("event RewardNotAvailable");
        }).AddTo(_disposal);
        AdsManager::AddRewardDisplayed([](AdRewardType type) {
            Journal().push_back("event RewardDisplayed " + std::string(AdRewardTypeName(type)));
        }).AddTo(_disposal);
        AdsManager::AddRewardShowed([](AdRewardType type) {
            Journal().push_back("event RewardShowed " + std::string(AdRewardTypeName(type)));
        }).AddTo(_disposal);
        AdsManager::AddInterstitialShowed([] {
            Journal().push_back("event InterstitialShowed");
        }).AddTo(_disposal);
        // Discards whatever starting the game has journaled, so each test begins with an empty
        // journal.
        TakeJournal();
    }

    ~AdsFixture() override {
        // The journal's listeners go first, so nothing during the reset below can reach them. The
        // service scopes are members and end only after this body, which keeps the scripted
        // publisher installed throughout.
        _disposal.Dispose();
        Configs().InterstitialCooldown = _cooldown;
        Rampart::App::Ads::AdsManager::Reset();
    }

    // The cached asset; a test may change it, the fixture puts the cooldown back.
    static Rampart::App::Ads::AdConfigs& Configs() {
        using namespace Rampart::Core::Config;
        // The cast is unchecked and relies on the config being requested by this same class.
        return static_cast<Rampart::App::Ads::AdConfigs&>(
            ObjectConfig<>::GetConfig(ConfigClass::Of<Rampart::App::Ads::AdConfigs>()));
    }

    // A request that journals which of its callbacks ran.
    static Rampart::App::Ads::RewardInstructions
    Request(Rampart::App::Ads::AdRewardType type = Rampart::App::Ads::AdRewardType::Rwd_MoneyChest,
            const std::string& label = "") {
        Rampart::App::Ads::RewardInstructions instructions;
        instructions.RewardType = type;
        // The label is copied into each callback, since callbacks run after this function has
        // returned. The label "first " gives "first OnSuccess", so it carries its own trailing
        // space.
        instructions.OnSuccess = [label] {
            Journal().push_back(label + "OnSuccess");
        };
        instructions.OnCancel = [label] {
            Journal().push_back(label + "OnCancel");
        };
        instructions.OnNotAvailable = [label] {
            Journal().push_back(label + "OnNotAvailable");
        };
        return instructions;
    }

    Engine::Services::ScriptedPublisher publisher;
    // Declared after the object it installs and therefore destroyed before it, so the service
    // never points at a dead publisher.
    Engine::Services::ScopedService<Engine::Services::IPublisher> publisherScope{publisher};
    Engine::Services::RecordingAnalytics analytics;
    Engine::Services::ScopedService<Engine::Services::IAnalytics> analyticsScope{analytics};

private:
    // Initialized before any constructor body, including that of a derived fixture, so it holds
    // the value from before the test's changes.
    float _cooldown = Configs().InterstitialCooldown;
    Tq::EventManager::EventDisposal _disposal;
};

} // namespace RampartTests
