// The delayed showing of a popup's objects, in game time for the component and in real
// time for the result popups.

#include "ui/results/ShowingWithDelay.h"

#include "engine/time/Time.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace RampartTests {
namespace {

using Rampart::UI::Results::DelayClock;
using Rampart::UI::Results::ShowingWithDelay;

// Checks that objects are hidden at once and shown after a delay, first through the component and
// its enabling, then through the bare coroutine run by an owner. The time scale tells the two
// clocks apart: at 0 the game clock stands still while the real one goes on.
class ShowingWithDelayTest : public EngineFixture {
protected:
    // The time scale is global, so a test that ends with it at 0 would freeze game time for the
    // next.
    ~ShowingWithDelayTest() override { Engine::Time::SetTimeScale(1.0f); }

    Engine::SceneObject& holder = Engine::SceneObject::Create("Holder");
    Engine::SceneObject& buttons = Engine::SceneObject::Create("Buttons", &holder);
};

TEST_F(ShowingWithDelayTest, OnEnableItHidesTheObjectsAndShowsThemAfterItsDelayOfGameTime) {
    // Kept inactive until the fields are set, so that enabling finds the list and the flag filled
    // in.
    holder.SetActive(false);
    auto& showing = holder.AddComponent<ShowingWithDelay>();
    showing._objectForShowing = {Engine::Ref<Engine::SceneObject>(buttons)};
    showing._activateOnEnable = true;
    holder.SetActive(true);
    EXPECT_FALSE(buttons.ActiveSelf());
    Engine::Time::SetTimeScale(0.0f);
    // Three seconds of frames pass, but no game time.
    Frames(12, 0.25f);
    EXPECT_FALSE(buttons.ActiveSelf()) << "a paused game holds them back";
    Engine::Time::SetTimeScale(1.0f);
    Frames(9, 0.25f);
    EXPECT_TRUE(buttons.ActiveSelf());
}

TEST_F(ShowingWithDelayTest, TheRealTimeShowingGoesOnWhileTheGameIsPausedAndNotAfterItsOwnerIsGone) {
    auto& owner = holder.AddComponent<Probe>();
    owner.StartCoroutine(Rampart::UI::Results::ShowObjectsAfter({Engine::Ref<Engine::SceneObject>(buttons)}, 2.0f,
                                                                DelayClock::Real));
    EXPECT_FALSE(buttons.ActiveSelf());
    Engine::Time::SetTimeScale(0.0f);
    // 9 frames of 0.25 are 2.25 seconds, just past the delay of 2.
    Frames(9, 0.25f);
    EXPECT_TRUE(buttons.ActiveSelf());

    buttons.SetActive(false);
    Engine::SceneObject& other = Engine::SceneObject::Create("Other");
    auto& gone = other.AddComponent<Probe>();
    gone.StartCoroutine(Rampart::UI::Results::ShowObjectsAfter({Engine::Ref<Engine::SceneObject>(buttons)}, 1.0f,
                                                               DelayClock::Real));
    Engine::Object::Destroy(other);
    // Two seconds, twice the delay, so a coroutine still alive would have shown the buttons.
    Frames(8, 0.25f);
    EXPECT_FALSE(buttons.ActiveSelf()) << "its owner went: the showing never resumed";
}

} // namespace
} // namespace RampartTests
