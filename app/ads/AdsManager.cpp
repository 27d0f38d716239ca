/*
 * Runs each advertisement as a numbered request held in one process-wide state. A show call passes
 * the gate checks, publishes the request step, takes a new id, stops the time and hands the
 * publisher callbacks bound to that id. Each report compares its id with the stored one, so a
 * request ends once and later reports fall through. Ending restores the time scale first; then
 * callbacks, handler lists and analytics keys hear the outcome. Interstitials follow the same
 * path, but only a rewarded request carries instructions and starts the cooldown.
 */
#include "app/ads/AdsManager.h"

#include "app/ads/AdConfigs.h"
#include "app/ads/TimeControl.h"
#include "app/analytics/AdsResult.h"
#include "app/analytics/AnalyticEvent.h"
#include "core/events/EventManager.h"
#include "core/events/HandlerList.h"
#include "engine/log/Contract.h"
#include "engine/log/Log.h"
#include "engine/loop/Runtime.h"
#include "engine/services/Publisher.h"
#include "engine/services/Services.h"
#include "engine/time/Time.h"

#include <cstdint>
#include <optional>
#include <utility>

namespace Rampart::App::Ads {

namespace {

using Tq::EventManager::Events::Handler::HandlerList;

// The colour red 0, green 1, blue 1 as six hexadecimal digits.
constexpr std::string_view OfferColour = "00FFFF";

// Every start overwrites the whole struct, so Displayed never carries over from the request
// before.
struct RewardedRequest {
    std::uint64_t Id = 0;
    bool InProgress = false;
    bool Displayed = false;
};

struct InterstitialRequest {
    std::uint64_t Id = 0;
    bool InProgress = false;
    bool Displayed = false;
};

struct GateState {
    RewardInstructions Instructions;
    RewardedRequest Rewarded;
    InterstitialRequest Interstitial;
    // Shared by both kinds and counted up before use, so the first id is 1 and a default request,
    // with id 0, matches no callback.
    std::uint64_t LastRequestId = 0;
    // Real seconds since start-up of the last granted reward; empty until one is granted.
    std::optional<double> LastRewardShownTimeSinceStartup;
};

// Built on first use, so it exists however early in start-up the gate is called.
GateState& State() {
    static GateState state;
    return state;
}

HandlerList<>& RewardNotAvailableList() {
    static HandlerList<> list("AdsManager.RewardNotAvailable");
    return list;
}
HandlerList<AdRewardType>& RewardShowedList() {
    static HandlerList<AdRewardType> list("AdsManager.RewardShowed");
    return list;
}
HandlerList<AdRewardType>& RewardDisplayedList() {
    static HandlerList<AdRewardType> list("AdsManager.RewardDisplayed");
    return list;
}
HandlerList<>& InterstitialShowedList() {
    static HandlerList<> list("AdsManager.InterstitialShowed");
    return list;
}

template <class... Args>
AdsManager::Subscription Subscribe(HandlerList<Args...>& list, std::function<void(Args...)> handler) {
    // Pairs the list with what Add returns for the handler, so the handle alone is enough to
    // unsubscribe.
    return AdsManager::Subscription(list, list.Add(std::move(handler)));
}

void Publish(AnalyticEvent key, AdsResult result) {
    Tq::EventManager::EventManager::Invoke<AdsResult>(key, result);
}

double RealTime() {
    return Engine::Time::RealtimeSinceStartup();
}

// Covers both kinds: a rewarded advertisement blocks an interstitial and the other way round.
bool AnyInProgress() {
    return State().Rewarded.InProgress || State().Interstitial.InProgress;
}

// Ends the rewarded request `id` when it is the one in progress; false for a stale
// report. The time scale comes back before any callback of the game runs, so a callback
// that starts the next advertisement keeps its own stopped time.
bool TryEndRewarded(std::uint64_t id, RewardInstructions& instructions) {
    GateState& state = State();
    if (!state.Rewarded.InProgress || state.Rewarded.Id != id) {
        return false;
    }
    // Cleared before any callback runs: a second report for this id then finds nothing to end, and
    // a callback may call ShowReward again without being refused.
    state.Rewarded.InProgress = false;
    // A copy, because a callback that starts the next request overwrites the stored instructions
    // while this request's functions are still being run.
    instructions = state.Instructions;
    TimeControl::NormalTime();
    return true;
}

// The id stays stored after the request has ended, so a matching id alone is not enough.
bool IsCurrentRewarded(std::uint64_t id) {
    const GateState& state = State();
    return state.Rewarded.InProgress && state.Rewarded.Id == id;
}

// Tells the listeners first, then the request's own callback, and then publishes both the fill and
// the watch as failed, since what was not shown cannot be watched.
void RunNotAvailable(const RewardInstructions& instructions) {
    RewardNotAvailableList().Invoke();
    if (instructions.OnNotAvailable) {
        instructions.OnNotAvailable();
    }
    Publish(AnalyticEvent::RewardFilled, AdsResult::Failed);
    Publish(AnalyticEvent::RewardWatched, AdsResult::Failed);
}

// A display failure ends the current request whether or not it was reported as displayed; a load
// failure does so only before display.
void OnRewardedFailed(std::uint64_t id, bool isLoadFailure) {
    // Once this advertisement is on screen, a load failure is the publisher preparing
    // the next one, not this one failing.
    if (isLoadFailure && IsCurrentRewarded(id) && State().Rewarded.Displayed) {
        Engine::Log::Info("Rewarded advertisement: a load failure after display is ignored");
        return;
    }
    RewardInstructions instructions;
    if (TryEndRewarded(id, instructions)) {
        RunNotAvailable(instructions);
    }
}

// Takes only the first display report of the current request. It does not end the request: the
// time stays stopped until a grant, a failure or a hide.
void OnRewardedDisplayed(std::uint64_t id) {
    if (!IsCurrentRewarded(id) || State().Rewarded.Displayed) {
        return;
    }
    // Set before the handlers run, so a load failure reported from here on is already ignored.
    State().Rewarded.Displayed = true;
    RewardDisplayedList().Invoke(State().Instructions.RewardType);
    Publish(AnalyticEvent::RewardFilled, AdsResult::Success);
}

// The grant ends the request, so a Hidden report that follows it finds nothing in progress and
// OnCancel does not run.
void OnRewardGranted(std::uint64_t id, int placement) {
    RewardInstructions instructions;
    if (!TryEndRewarded(id, instructions)) {
        return;
    }
    // Stored before the callbacks, so an interstitial that OnSuccess asks for is already measured
    // against this reward.
    State().LastRewardShownTimeSinceStartup = RealTime();
    if (instructions.OnSuccess) {
        instructions.OnSuccess();
    }
    RewardShowedList().Invoke(static_cast<AdRewardType>(placement));
    Publish(AnalyticEvent::RewardWatched, AdsResult::Success);
}

// A request still in progress here has had no grant, so the player closed it early. Only OnCancel
// hears of it; nothing is published on the bus.
void OnRewardedHidden(std::uint64_t id) {
    RewardInstructions instructions;
    if (TryEndRewarded(id, instructions) && instructions.OnCancel) {
        instructions.OnCancel();
    }
}

// The lambdas capture the id by value and no pointer, so a call that comes long after the request
// ended is still valid and is dropped by the id check.
Engine::Services::RewardedAdCallbacks RewardedCallbacks(std::uint64_t id) {
    using Engine::Services::AdError;
    using Engine::Services::AdInfo;
    using Engine::Services::AdReward;
    Engine::Services::RewardedAdCallbacks callbacks;
    callbacks.LoadFailed = [id](const AdInfo&, const AdError&) {
        OnRewardedFailed(id, true);
    };
    callbacks.DisplayFailed = [id](const AdInfo&, const AdError&) {
        OnRewardedFailed(id, false);
    };
    callbacks.Displayed = [id](const AdInfo&) {
        OnRewardedDisplayed(id);
    };
    callbacks.RewardGranted = [id](const AdInfo&, const AdReward&, int placement) {
        OnRewardGranted(id, placement);
    };
    callbacks.Hidden = [id](const AdInfo&) {
        OnRewardedHidden(id);
    };
    return callbacks;
}

bool IsCurrentInterstitial(std::uint64_t id) {
    const GateState& state = State();
    return state.Interstitial.InProgress && state.Interstitial.Id == id;
}

// Does for interstitials what TryEndRewarded does, with no instructions to copy out.
bool TryEndInterstitial(std::uint64_t id) {
    if (!IsCurrentInterstitial(id)) {
        return false;
    }
    State().Interstitial.InProgress = false;
    TimeControl::NormalTime();
    return true;
}

// Only the bus hears of a failure. The InterstitialShowed handlers are not called, so code that
// waits for them must not expect an answer to every ShowInterstitial.
void OnInterstitialFailed(std::uint64_t id, bool isLoadFailure) {
    if (isLoadFailure && IsCurrentInterstitial(id) && State().Interstitial.Displayed) {
        Engine::Log::Info("Interstitial advertisement: a load failure after display is ignored");
        return;
    }
    if (TryEndInterstitial(id)) {
        Publish(AnalyticEvent::InterFilled, AdsResult::Failed);
        Publish(AnalyticEvent::InterWatched, AdsResult::Failed);
    }
}

void OnInterstitialDisplayed(std::uint64_t id) {
    if (!IsCurrentInterstitial(id) || State().Interstitial.Displayed) {
        return;
    }
    State().Interstitial.Displayed = true;
    Publish(AnalyticEvent::InterFilled, AdsResult::Success);
}

// Being hidden is the successful end here, while for a rewarded advertisement it means that no
// reward was earned.
void OnInterstitialHidden(std::uint64_t id) {
    if (TryEndInterstitial(id)) {
        Publish(AnalyticEvent::InterWatched, AdsResult::Success);
        InterstitialShowedList().Invoke();
    }
}

Engine::Services::InterstitialAdCallbacks InterstitialCallbacks(std::uint64_t id) {
    using Engine::Services::AdError;
    using Engine::Services::AdInfo;
    Engine::Services::InterstitialAdCallbacks callbacks;
    callbacks.LoadFailed = [id](const AdInfo&, const AdError&) {
        OnInterstitialFailed(id, true);
    };
    callbacks.DisplayFailed = [id](const AdInfo&, const AdError&) {
        OnInterstitialFailed(id, false);
    };
    callbacks.Displayed = [id](const AdInfo&) {
        OnInterstitialDisplayed(id);
    };
    callbacks.Hidden = [id](const AdInfo&) {
        OnInterstitialHidden(id);
    };
    return callbacks;
}

} // namespace

void AdsManager::ShowReward(RewardInstructions instructions) {
    if (!Engine::Runtime::HasCurrent()) {
        Engine::ContractFailed("AdsManager::ShowReward needs a running engine");
        return;
    }
    // Checked before the stored instructions are replaced, because the advertisement on screen
    // still needs its own. This refusal publishes nothing and skips the RewardNotAvailable
    // handlers, so the toast does not appear.
    if (AnyInProgress()) {
        Engine::Log::Warning("Rewarded advertisement refused: another advertisement is on screen");
        if (instructions.OnNotAvailable) {
            instructions.OnNotAvailable();
        }
        return;
    }
    GateState& state = State();
    state.Instructions = std::move(instructions);
    Publish(AnalyticEvent::RewardRequest, AdsResult::Success);
    Engine::Services::IPublisher& publisher = Engine::Services::Services::Publisher();
    // On this path no id is used and the time has not been stopped, so there is nothing to undo.
    if (!publisher.IsRewardedAdReady()) {
        RunNotAvailable(state.Instructions);
        return;
    }
    const std::uint64_t id = ++state.LastRequestId;
    // Must be in place before the show call too: a report that came inside it would otherwise
    // count as stale and be dropped.
    state.Rewarded = RewardedRequest{id, true, false};
    // Before the show call: a publisher that answers inside it must find the time
    // already stopped, so that its end brings it back.
    TimeControl::StopTime();
    publisher.ShowRewardedAd(static_cast<int>(state.Instructions.RewardType), RewardedCallbacks(id));
}

void AdsManager::ShowInterstitial() {
    if (!Engine::Runtime::HasCurrent()) {
        Engine::ContractFailed("AdsManager::ShowInterstitial needs a running engine");
        return;
    }
    // Both refusals come before InterRequest is published, so a refused call does not count as a
    // request in the funnel.
    if (!IsInterstitialCooldownOver()) {
        Engine::Log::Info("===[INTERSTITIAL SHOW FAILED: HAS COOLDOWN]===");
        return;
    }
    if (AnyInProgress()) {
        Engine::Log::Warning("Interstitial advertisement refused: another advertisement is on screen");
        return;
    }
    Publish(AnalyticEvent::InterRequest, AdsResult::Success);
    Engine::Services::IPublisher& publisher = Engine::Services::Services::Publisher();
    // The request is already counted, so the two later steps are closed as failed.
    if (!publisher.IsInterstitialAdReady()) {
        Publish(AnalyticEvent::InterFilled, AdsResult::Failed);
        Publish(AnalyticEvent::InterWatched, AdsResult::Failed);
        return;
    }
    GateState& state = State();
    const std::uint64_t id = ++state.LastRequestId;
    state.Interstitial = InterstitialRequest{id, true, false};
    TimeControl::StopTime();
    publisher.ShowInterstitialAd(InterstitialCallbacks(id));
}

// Only reports the offer: it starts no request and leaves the gate's state alone.
void AdsManager::RaiseAdOffer(AdRewardType type) {
    Engine::Log::Info("<color=#{0}> RaiseAdOffer: {1} </color>", OfferColour, AdRewardTypeName(type));
    Engine::Services::Services::Publisher().ReportAdOffer(static_cast<int>(type));
}

bool AdsManager::IsInterstitialCooldownOver() {
    const std::optional<double>& last = State().LastRewardShownTimeSinceStartup;
    // No reward granted yet in this run: nothing to cool down from, even on the very
    // first frame, when the real time is still 0.
    if (!last) {
        return true;
    }
    // With a reward granted at second 100 and a cooldown of 30, 130 < RealTime() is still false at
    // exactly 130 and true just after. The setting is read on each call.
    return *last + static_cast<double>(AdConfigs::Instance().InterstitialCooldown) < RealTime();
}

// Already false when a grant, a hide or a failure runs the request's callback, since the request
// is ended first.
bool AdsManager::IsRewardInProgress() {
    return State().Rewarded.InProgress;
}

bool AdsManager::IsInterstitialInProgress() {
    return State().Interstitial.InProgress;
}

void AdsManager::RewardNotValidated() {
    Publish(AnalyticEvent::RewardNotValidated, AdsResult::Success);
}

void AdsManager::Reward_AdAttempt() {
    Publish(AnalyticEvent::AdAttempt, AdsResult::Success);
}

AdsManager::Subscription AdsManager::AddRewardNotAvailable(std::function<void()> handler) {
    return Subscribe(RewardNotAvailableList(), std::move(handler));
}
AdsManager::Subscription AdsManager::AddRewardShowed(std::function<void(AdRewardType)> handler) {
    return Subscribe(RewardShowedList(), std::move(handler));
}
AdsManager::Subscription AdsManager::AddRewardDisplayed(std::function<void(AdRewardType)> handler) {
    return Subscribe(RewardDisplayedList(), std::move(handler));
}
AdsManager::Subscription AdsManager::AddInterstitialShowed(std::function<void()> handler) {
    return Subscribe(InterstitialShowedList(), std::move(handler));
}

// Keeps the subscriptions and LastRequestId. Because the ids go on growing, a callback left from
// before the reset cannot match a request made after it.
void AdsManager::Reset() {
    GateState& state = State();
    state.Instructions = {};
    state.Rewarded = {};
    state.Interstitial = {};
    // A time kept from the old clock would block interstitials on the new one: with 500 stored and
    // a cooldown of 30, until second 530.
    state.LastRewardShownTimeSinceStartup.reset();
}

} // namespace Rampart::App::Ads
