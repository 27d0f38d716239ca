/*
 * Pins down how an event asset calls its listeners, above all when a response changes the set in
 * the middle of a raise. Four recorders, A to D, write their name and the value into one shared
 * list, so a single comparison shows who heard what and in which order. Responses attached to a
 * recorder unregister, register, raise again, throw or release the event. The expected lists then
 * show the raise under way and often the one after it.
 */
#include "core/scriptable/GameEventBase.h"

#include "core/scriptable/IntEvent.h"
#include "core/scriptable/VoidEvent.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Rampart::Core::Scriptable::IGameEventListener;
using Rampart::Core::Scriptable::IntEvent;

// A listener that notes what it heard and then runs an optional response.
class Recorder final : public IGameEventListener<int> {
public:
    // Holds the list by reference, so the list must outlive the recorder.
    Recorder(std::string name, std::vector<std::string>& heard) : _name(std::move(name)), _heard(heard) {}

    std::function<void()> Response;

    void OnEventInvoked(int item) override {
        _heard.push_back(_name + std::to_string(item));
        if (Response) {
            Response();
        }
    }

private:
    std::string _name;
    std::vector<std::string>& _heard;
};

// The members are public because the change cases reach them from lambdas outside the class.
class GameEventBaseTest : public ::testing::Test {
public:
    GameEventBaseTest() {
        for (const char* name : {"A", "B", "C", "D"}) {
            // Each recorder has its own allocation, so its address stays valid for the event while
            // the vector grows.
            listeners.push_back(std::make_unique<Recorder>(name, heard));
            event->RegisterListener(*listeners.back());
        }
    }

    Recorder& At(int index) { return *listeners[static_cast<std::size_t>(index)]; }

    // Starts from an empty list and returns a copy. A response that raises again calls Invoke
    // directly, since this would wipe what the outer raise has noted.
    std::vector<std::string> Raise(int value) {
        heard.clear();
        event->Invoke(value);
        return heard;
    }

    std::shared_ptr<IntEvent> event = std::make_shared<IntEvent>();
    // Declared before the recorders, which refer to it, so it is destroyed after them.
    std::vector<std::string> heard;
    std::vector<std::unique_ptr<Recorder>> listeners;
    Recorder late{"E", heard};
};

TEST_F(GameEventBaseTest, RaisesEveryListenerOnceWithTheValueAndIgnoresDuplicateRegistration) {
    // B is already registered. The lists below still show it once per raise, in its old place, and
    // the count stays at 4.
    event->RegisterListener(At(1));
    event->Value = 5;
    // Without an argument the event passes on its Value, here 5.
    event->Invoke();
    event->Invoke();
    EXPECT_EQ(heard, (std::vector<std::string>{"A5", "B5", "C5", "D5", "A5", "B5", "C5", "D5"}));
    EXPECT_EQ(event->ListenerCount(), 4);

    event->UnregisterListener(At(2));
    // Removing a listener again, or one that was never registered, changes nothing.
    event->UnregisterListener(At(2));
    event->UnregisterListener(late);
    EXPECT_EQ(Raise(1), (std::vector<std::string>{"A1", "B1", "D1"}));
}

TEST(GameEventBaseEmptyTest, RaisingWithoutListenersDoesNothing) {
    // This event lives on the stack, so raising must also work for an event that no shared_ptr
    // owns.
    Rampart::Core::Scriptable::VoidEvent event;
    event.Invoke();
    EXPECT_EQ(event.ListenerCount(), 0);
}

// What B's response does to the set while the event is raised, and who hears the raise
// and the one after it. Listeners still registered are never skipped.
struct ChangeCase {
    const char* Name;
    std::function<void(GameEventBaseTest&)> Change;
    std::vector<std::string> FirstRaise;
    std::vector<std::string> SecondRaise;
};

class GameEventBaseChangeTest : public GameEventBaseTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(GameEventBaseChangeTest, ChangesDuringARaiseNeitherAbortItNorSkipRegisteredListeners) {
    // Limits the change to B's first call. Without it the case that raises from inside would call
    // itself without end.
    bool once = false;
    At(1).Response = [this, &once] {
        if (!once) {
            once = true;
            GetParam().Change(*this);
        }
    };
    EXPECT_EQ(Raise(1), GetParam().FirstRaise);
    EXPECT_EQ(Raise(2), GetParam().SecondRaise);
}

// The expected lists set the rules for a raise under way. A listener removed before its turn is
// not called, and one added waits for the next raise. A nested raise runs to its end before the
// outer one goes on, so A9 to D9 stand between B1 and C1.
INSTANTIATE_TEST_SUITE_P(
    Changes, GameEventBaseChangeTest,
    ::testing::Values(ChangeCase{"UnregisterLaterOne",
                                 [](auto& fixture) { fixture.event->UnregisterListener(fixture.At(2)); },
                                 {"A1", "B1", "D1"},
                                 {"A2", "B2", "D2"}},
                      ChangeCase{"UnregisterItself",
                                 [](auto& fixture) { fixture.event->UnregisterListener(fixture.At(1)); },
                                 {"A1", "B1", "C1", "D1"},
                                 {"A2", "C2", "D2"}},
                      ChangeCase{"UnregisterEarlierOne",
                                 [](auto& fixture) { fixture.event->UnregisterListener(fixture.At(0)); },
                                 {"A1", "B1", "C1", "D1"},
                                 {"B2", "C2", "D2"}},
                      ChangeCase{"RegisterNewOne",
                                 [](auto& fixture) { fixture.event->RegisterListener(fixture.late); },
                                 {"A1", "B1", "C1", "D1"},
                                 {"A2", "B2", "C2", "D2", "E2"}},
                      ChangeCase{"UnregisterAndRegisterAgain",
                                 [](auto& fixture) {
                                     // D is out and back before its turn comes, and still hears
                                     // the raise exactly once.
                                     fixture.event->UnregisterListener(fixture.At(3));
                                     fixture.event->RegisterListener(fixture.At(3));
                                 },
                                 {"A1", "B1", "C1", "D1"},
                                 {"A2", "B2", "C2", "D2"}},
                      ChangeCase{"RaiseAgainFromInside",
                                 [](auto& fixture) { fixture.event->Invoke(9); },
                                 {"A1", "B1", "A9", "B9", "C9", "D9", "C1", "D1"},
                                 {"A2", "B2", "C2", "D2"}},
                      ChangeCase{"UnregisterInsideANestedRaise",
                                 [](auto& fixture) {
                                     // A has already heard 1, so this first runs at A9, inside the
                                     // nested raise. D is then missing from both the nested and
                                     // the outer raise, and removing it again at A2 has no effect.
                                     fixture.At(0).Response = [&fixture] {
                                         fixture.event->UnregisterListener(fixture.At(3));
                                     };
                                     fixture.event->Invoke(9);
                                 },
                                 {"A1", "B1", "A9", "B9", "C9", "C1"},
                                 {"A2", "B2", "C2"}}),
    [](const ::testing::TestParamInfo<ChangeCase>& testInfo) { return std::string(testInfo.param.Name); });

TEST_F(GameEventBaseTest, AnExceptionEndsTheRaiseAndReachesTheRaiserLeavingTheSetSound) {
    At(1).Response = [this] {
        // The removal happens before the throw and must last: A is gone from the next raise and
        // the count is 3.
        event->UnregisterListener(At(0));
        throw std::runtime_error("response failed");
    };
    EXPECT_THROW(event->Invoke(1), std::runtime_error);
    EXPECT_EQ(heard, (std::vector<std::string>{"A1", "B1"}));

    // Cleared so that B does not throw again in the next raise.
    At(1).Response = nullptr;
    EXPECT_EQ(Raise(2), (std::vector<std::string>{"B2", "C2", "D2"}));
    EXPECT_EQ(event->ListenerCount(), 3);
}

TEST_F(GameEventBaseTest, AResponseThatDropsTheLastOwnerOfTheAssetDoesNotEndIt) {
    At(1).Response = [this] {
        event.reset();
    };
    std::shared_ptr<IntEvent> raised = event;
    IntEvent* asset = raised.get();
    // From here the fixture's pointer is the only owner, and B's response drops it in the middle
    // of the raise. C and D must still be called, so the raise itself has to keep the event alive.
    // The raw pointer is not used after Invoke, when the event may be gone.
    raised.reset();
    heard.clear();
    asset->Invoke(3);
    EXPECT_EQ(heard, (std::vector<std::string>{"A3", "B3", "C3", "D3"}));
}

} // namespace
