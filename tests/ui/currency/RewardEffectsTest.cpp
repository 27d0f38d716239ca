// The reward effects: a flying gain always completes exactly once with its full amount,
// however many particles arrive and however many steps it is cut into; a gain cut short
// lands its rest; stars fly one by one into the stars counter.

#include "core/screen/GameCanvas.h"
#include "engine/camera/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scenes/TemplateRegistry.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "meta/currency/CurrenciesManager.h"
#include "tests/meta/currency/HubTestSupport.h"
#include "ui/currency/CollectedStar.h"
#include "ui/currency/CurrencyGainParticle.h"
#include "ui/currency/CurrencyHudBuilder.h"
#include "ui/currency/DigitalCounter.h"
#include "ui/currency/StarsCollectingHandler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace RampartTests {
namespace {

using namespace Rampart::UI::Economic;
using Corvane::Rampart::Core::Meta::Economic::Currencies::CurrenciesManager;
using Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyRewardData;

// The tests measure time in frames of this length: 26 of them are about 0.43 s and 60 are one
// second.
constexpr float Frame = 1.0f / 60.0f;

class RewardEffectsTest : public HubFixture {
protected:
    // The hub is built under a canvas of 540 by 960, which makes (270, 480), where the gains
    // start, its middle. One frame then passes so that the new objects have been through an update
    // before a test claims anything.
    RewardEffectsTest() {
        Engine::Screen::SetSize(540, 960);
        Engine::SceneObject& canvas = Engine::SceneObject::Create("GameCanvas");
        Rampart::Core::Screen::GameCanvas::AddTo(canvas);
        hub = &BuildCurrencyHub(canvas);
        Engine::SceneObject& text = Engine::SceneObject::Create("Amount", &canvas);
        amountText = &text.AddComponent<Engine::Text>();
        Frames(1, Frame);
    }

    // A gain template of `particles` particles cut into `steps` steps.
    void UseGain(int particles, int steps) {
        // Both numbers go into the name, so each combination has a template of its own and a gain
        // is never built with another case's steps.
        const std::string name = "TestGain." + std::to_string(particles) + "." + std::to_string(steps);
        // Several cases share 12 particles and 10 steps, so the name may be registered already;
        // then only the hub is pointed at it.
        if (Engine::TemplateRegistry::Get().Has(name)) {
            hub->_currencyGainParticleBlueprint = {name};
            return;
        }
        // The numbers are captured by value because the builder runs later, when a gain is made
        // and this call has long returned.
        Engine::TemplateRegistry::Get().Register(name, [particles, steps]() -> Engine::SceneObject& {
            Engine::SceneObject& gain = BuildCurrencyGain(particles);
            gain.GetComponent<CurrencyGainParticle>()->_stepsCount = steps;
            return gain;
        });
        hub->_currencyGainParticleBlueprint = {name};
    }

    // The name has to be that of a digital counter under the hub, since the result is not checked
    // for null. The text can lag behind the currency while the counter is still counting.
    std::string CounterText(const char* name) {
        Engine::SceneObject* counter = hub->GetSceneObject().FindChild(name);
        return counter->GetComponent<DigitalCounter>()->_target->GetText();
    }

    CurrenciesManager* hub = nullptr;
    Engine::Text* amountText = nullptr;
};

TEST_F(RewardEffectsTest, AGainAlwaysArrivesOnceAndInFull) {
    struct Case {
        const char* Name;
        int Particles;
        int Steps;
        int Amount;
        // True: the arrivals cover the amount before the emitter ends.
        bool ByArrivals;
        // Claimed while the game stands still (a popup's pause).
        bool Paused = false;
    };
    // Where the particles are fewer than the steps, as with 4 for 10, the arrivals cannot finish
    // the gain and the emitter's end lands the rest. The huge amount still fits an int with the
    // 100 already there: 2,000,000,100 is below 2,147,483,647.
    const Case cases[] = {
        {"enough particles for the steps", 12, 10, 75, true},
        {"an amount below the steps", 12, 10, 4, true},
        {"a single step", 12, 1, 9, true},
        {"no steps at all", 12, 0, 75, true},
        {"fewer particles than steps", 4, 10, 75, false},
        {"no particles", 0, 10, 30, false},
        {"a huge amount", 12, 10, 2'000'000'000, true},
        {"claimed while the game is paused", 12, 10, 75, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        UseGain(c.Particles, c.Steps);
        // With the scale at 0 the paused case has to end as early as the others, so the effect
        // must not depend on scaled time.
        Engine::Time::SetTimeScale(c.Paused ? 0.0f : 1.0f);
        // The count goes back to 100 for each case, as the gain of the case before is still in it.
        money->SetCount(100);
        int ended = 0;
        std::vector<int> fieldTexts;
        EXPECT_TRUE(CurrenciesManager::AddCurrency(
            {CurrencyType::Money, c.Amount, amountText, {270.0f, 480.0f, 0.0f}, false, [&] { ++ended; }}));
        EXPECT_EQ(money->Count(), 100 + c.Amount) << "credited at once";

        // The count already holds the whole amount, but the shown number leaves out what is
        // flying. It is the starting point for the check that it never falls.
        int shown = CurrencyInFlight::Shown(*money);
        float seconds = 0.0f;
        float endedAt = -1.0f;
        // Six seconds reach past the 4 s time-out, and the loop does not stop at the first end, so
        // a second end or a late landing would still be seen.
        for (; seconds < 6.0f; seconds += Frame) {
            Frames(1, Frame);
            const int now = CurrencyInFlight::Shown(*money);
            EXPECT_GE(now, shown) << "the counter only counts up";
            EXPECT_LE(now, money->Count());
            shown = now;
            fieldTexts.push_back(std::stoi(amountText->GetText()));
            // Only the first end is timed. If none came, endedAt stays at -1 and would pass the
            // limits below, so the check that ended is 1 has to stay with them.
            if (ended > 0 && endedAt < 0.0f) {
                endedAt = seconds;
            }
        }
        EXPECT_EQ(ended, 1);
        EXPECT_EQ(money->Count(), 100 + c.Amount) << "nothing is credited twice";
        EXPECT_EQ(CurrencyInFlight::Amount(*money), 0);
        EXPECT_EQ(fieldTexts.back(), 0);
        for (int text : fieldTexts) {
            EXPECT_GE(text, 0) << "the amount text never shows a negative number";
        }
        // The emitter lives 0.5 s and its particles 2.5 s more; the time-out is 4 s.
        if (c.ByArrivals) {
            EXPECT_LT(endedAt, 2.0f);
        } else {
            // The emitter and its last particles are done after 0.5 + 2.5 = 3 s. A limit of 3.5 s
            // leaves some slack and still lies below the time-out.
            EXPECT_LT(endedAt, 3.5f) << "the emitter's end, not the time-out, finished it";
        }
        EXPECT_EQ(hub->GetSceneObject().GetComponentInChildren<CurrencyGainParticle>(true), nullptr)
            << "the copy removes itself";
        // The target is compared and not the text, because the counter moves step by step and may
        // still be on its way.
        EXPECT_EQ(hub->GetSceneObject().FindChild("Money Counter")->GetComponent<DigitalCounter>()->TargetValue(),
                  100 + c.Amount)
            << "the counter heads for the whole count";
    }
    // The time scale is shared by the whole engine, so it is put back for the tests that follow.
    Engine::Time::SetTimeScale(1.0f);
}

TEST_F(RewardEffectsTest, AGainCutShortLandsItsRestWithoutItsEnd) {
    UseGain(12, 10);
    int ended = 0;
    CurrenciesManager::AddCurrency({CurrencyType::Gems, 50, {}, {270.0f, 480.0f, 0.0f}, false, [&] { ++ended; }});
    // Three frames are 0.05 s, enough for the gain to be under way and far less than the emitter's
    // half second.
    Frames(3, Frame);
    auto* gain = hub->GetSceneObject().GetComponentInChildren<CurrencyGainParticle>();
    ASSERT_NE(gain, nullptr);
    ASSERT_TRUE(gain->InProgress());
    // Destroying the gain in flight must release the part that has not landed, or the counter
    // would stay below the count for good. The gems were credited at the claim, so they stay at
    // 60, and the end callback is not run.
    Engine::Object::Destroy(gain->GetSceneObject());
    Frames(1, Frame);
    EXPECT_EQ(CurrencyInFlight::Amount(*gems), 0);
    EXPECT_EQ(gems->Count(), 60);
    EXPECT_EQ(ended, 0);
    // The counter counts up a step per frame, so the text needs time: from 10 to 60 is at most 50
    // frames.
    Frames(120, Frame);
    EXPECT_EQ(CounterText("Gems Counter"), "60");
}

// Stars start at an object in the world and fly to a counter on the canvas, so these tests add a
// main camera to turn one position into the other, and an enemy 10 units along z as the starting
// point.
class StarsTest : public RewardEffectsTest {
protected:
    StarsTest() {
        Engine::SceneObject& eye = Engine::SceneObject::Create("Main Camera");
        eye.SetTag(Engine::Camera::MainCameraTag);
        eye.AddComponent<Engine::Camera>();
        MakeContext(1);
        handler = hub->GetSceneObject().GetComponentInChildren<StarsCollectingHandler>();
        enemy = &Engine::SceneObject::Create("Enemy");
        enemy->GetTransform().SetPosition({0.0f, 0.0f, 10.0f});
    }

    StarsCollectingHandler* handler = nullptr;
    Engine::SceneObject* enemy = nullptr;
};

TEST_F(StarsTest, EachArrivingStarLandsOne) {
    // At this speed a flight takes half a second: after 26 frames (0.43 s) the star is still
    // flying, and after 36 (0.6 s) it has landed.
    handler->_speed = 2.0f;
    // The star is in the count at once, and only the amount in flight holds it back from the
    // counter.
    CurrenciesManager::ReceiveCurrency(CurrencyRewardData{CurrencyType::Stars, 1, 0}, &enemy->GetTransform());
    EXPECT_EQ(stars->Count(), 1);
    EXPECT_EQ(CurrencyInFlight::Amount(*stars), 1);
    Frames(26, Frame);
    EXPECT_EQ(CurrencyInFlight::Amount(*stars), 1) << "not there before half a second";
    Frames(10, Frame);
    EXPECT_EQ(CurrencyInFlight::Amount(*stars), 0);
    EXPECT_EQ(handler->Flying(), 0);

    // All three stars count as flying as soon as they are received. The full second that follows
    // leaves more time than a single flight takes.
    CurrenciesManager::ReceiveCurrency(CurrencyRewardData{CurrencyType::Stars, 3, 0}, &enemy->GetTransform());
    EXPECT_EQ(handler->Flying(), 3);
    Frames(60, Frame);
    EXPECT_EQ(stars->Count(), 4);
    EXPECT_EQ(CurrencyInFlight::Amount(*stars), 0);
    Frames(10, Frame);
    EXPECT_EQ(CounterText("Stars Counter"), "4");
}

TEST_F(StarsTest, StarsStillFlyingLandWhenTheHandlerGoes) {
    CurrenciesManager::ReceiveCurrency(CurrencyRewardData{CurrencyType::Stars, 5, 0}, &enemy->GetTransform());
    Frames(5, Frame);
    // Switching the handler off lands its stars within the call, with no frame in between;
    // otherwise they would be held back from the counter with nothing left to bring them in.
    handler->GetSceneObject().SetActive(false);
    EXPECT_EQ(CurrencyInFlight::Amount(*stars), 0);
    EXPECT_EQ(stars->Count(), 5);
    // Switched on again, the handler must not take up the old flights. The 1.5 s would be enough
    // for a second landing to show.
    handler->GetSceneObject().SetActive(true);
    Frames(90, Frame);
    EXPECT_EQ(stars->Count(), 5) << "nothing lands twice";
    EXPECT_EQ(CounterText("Stars Counter"), "5");
}

// Draws the given floats in turn, whatever the range.
class ScriptedRandom : public Engine::RandomSource {
public:
    explicit ScriptedRandom(std::vector<float> draws) : _draws(std::move(draws)) { Engine::Random::SetSource(this); }
    // Whole-number draws return the lower bound and use up nothing, so they do not shift the
    // scripted order.
    int Range(int minInclusive, int) override { return minInclusive; }
    // A draw past the end of the list makes at() throw, so code that draws more often than the
    // script foresees fails the test.
    float Range(float, float) override { return _draws.at(_next++); }
    float Value() override { return 0.0f; }
    void InitState(std::uint32_t) override {}

private:
    std::vector<float> _draws;
    std::size_t _next = 0;
};

TEST_F(StarsTest, EachStarStartsFromThePreviousStartPlusANewOffset) {
    // Offsets per star along x, y, z; with a range of (1, 0, 0) only x moves.
    ScriptedRandom random({0.5f, 0.0f, 0.0f, -1.0f, 0.0f, 0.0f, 0.25f, 0.0f, 0.0f});
    // The script holds nine draws, three axes for each of three stars. The draws for y and z are
    // used up too, although their range is zero.
    handler->_range = {1.0f, 0.0f, 0.0f};
    // So slow that the stars are still where they started.
    handler->_speed = 1e-6f;
    CurrenciesManager::ReceiveCurrency(CurrencyRewardData{CurrencyType::Stars, 3, 0}, &enemy->GetTransform());

    std::vector<Engine::Vector3> starts;
    hub->GetSceneObject().VisitHierarchy([&starts](Engine::SceneObject& object) {
        if (object.GetComponent<CollectedStar>() != nullptr && object.ActiveSelf()) {
            starts.push_back(object.GetTransform().Position());
        }
        return true;
    });
    ASSERT_EQ(starts.size(), 3u);
    const Engine::Camera& camera = *Engine::Camera::Main();
    // The offsets add up: 0.5, then 0.5 - 1 = -0.5, then -0.5 + 0.25 = -0.25. Measured from the
    // enemy each time, they would give 0.5, -1 and 0.25 instead.
    const float expectedX[] = {0.5f, -0.5f, -0.25f};
    std::vector<float> expected;
    for (float x : expectedX) {
        // The stars lie on the canvas in screen coordinates, so each expected place goes through
        // the camera at the enemy's depth of 10.
        expected.push_back(camera.WorldToScreenPoint({x, 0.0f, 10.0f}).x);
    }
    std::vector<float> shown;
    for (const Engine::Vector3& start : starts) {
        shown.push_back(start.x);
    }
    // The walk through the hierarchy need not meet the stars in the order they started, so both
    // lists are sorted and compared as sets of places.
    std::sort(expected.begin(), expected.end());
    std::sort(shown.begin(), shown.end());
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(shown[i], expected[i], 0.01f);
    }
}

} // namespace
} // namespace RampartTests
