/*
 * Pins down how UiEvent orders, removes and calls its listeners, above all when the list changes
 * while an invoke is running. Listeners write short marks into a vector or bump a counter, and the
 * tests compare these with the expected order. The parameterized suite sets up the same three
 * listeners for each case, lets the middle one make a single change, and then invokes twice. The
 * remaining tests cover a listener that throws and listeners that are empty.
 */
#include "engine/ui/UiEvent.h"

#include "engine/log/Contract.h"
#include "engine/log/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace RampartTests {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using namespace Engine;

TEST(UiEvent, PersistentListenersRunFirstAndEachKindInOrderWithTheArgument) {
    UiEvent<int> event;
    std::vector<std::string> heard;
    // Code and wired listeners are added alternately, so plain insertion order would give code1
    // first and fail the check below.
    event.AddListener([&](int value) { heard.push_back("code1:" + std::to_string(value)); });
    event.AddPersistentListener([&](int value) { heard.push_back("wired1:" + std::to_string(value)); });
    event.AddListener([&](int value) { heard.push_back("code2:" + std::to_string(value)); });
    event.AddPersistentListener([&](int value) { heard.push_back("wired2:" + std::to_string(value)); });

    event.Invoke(7);

    EXPECT_THAT(heard, ElementsAre("wired1:7", "wired2:7", "code1:7", "code2:7"));
}

TEST(UiEvent, RemoveAllListenersKeepsTheWiredOnes) {
    UiEvent<> event;
    int wired = 0;
    int code = 0;
    event.AddPersistentListener([&] { ++wired; });
    UiListenerId codeId = event.AddListener([&] { ++code; });
    // Removal comes before the only invoke, so code stays 0. The id kept in codeId is then stale,
    // and removing it again must leave the wired listener in place.
    event.RemoveAllListeners();
    event.Invoke();
    event.RemoveListener(codeId); // already gone: ignored

    EXPECT_EQ(wired, 1);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(event.ListenerCount(), 1);
    EXPECT_EQ(event.PersistentListenerCount(), 1);
}

// Listener "B" changes the list while the event runs; the table says who runs in
// that invoke and in the next. "A" is wired (persistent), "B" and "C" are from code.
struct ChangeDuringInvoke {
    const char* Name;
    // The ids are passed by value when the change runs, by which time all three have been
    // assigned.
    std::function<void(UiEvent<>&, std::vector<std::string>&, UiListenerId a, UiListenerId b, UiListenerId c)>
        Change;
    std::vector<std::string> First;
    std::vector<std::string> Second;
};

// Failures name the case, not its bytes.
void PrintTo(const ChangeDuringInvoke& c, std::ostream* os) {
    *os << c.Name;
}

class UiEventChanges : public ::testing::TestWithParam<ChangeDuringInvoke> {};

TEST_P(UiEventChanges, AreSafeAndFollowTheRules) {
    const ChangeDuringInvoke& param = GetParam();
    UiEvent<> event;
    std::vector<std::string> heard;
    // The persistent listener gets an id as well, which is what lets the RemovesAnEarlierOne case
    // take it out with RemoveListener.
    UiListenerId a = event.AddPersistentListener([&] { heard.push_back("A"); });
    UiListenerId b = 0;
    // Declared ahead of B's lambda, which captures it by reference. C is added after B, so a copy
    // taken there would still be 0.
    UiListenerId c = 0;
    bool changed = false;
    b = event.AddListener([&] {
        heard.push_back("B");
        // Limits the change to the first time B runs. Without the flag InvokesItselfAgain would
        // recurse without end, and the second invoke would repeat the change instead of showing
        // its result.
        if (!changed) {
            changed = true;
            param.Change(event, heard, a, b, c);
        }
    });
    c = event.AddListener([&] { heard.push_back("C"); });

    event.Invoke();
    EXPECT_THAT(heard, ElementsAreArray(param.First)) << "during the change";
    heard.clear();
    event.Invoke();
    EXPECT_THAT(heard, ElementsAreArray(param.Second)) << "on the next invoke";
}

// A removed listener that has not run yet is skipped at once, as when B removes C, while one added
// during an invoke waits for the next. In InvokesItselfAgain the outer invoke runs A and B, the
// nested one runs A, B and C in full, and then the outer one finishes with its own C, which gives
// A B A B C C.
INSTANTIATE_TEST_SUITE_P(
    UiEvent, UiEventChanges,
    ::testing::Values(ChangeDuringInvoke{"RemovesItself",
                                         [](auto& e, auto&, auto, auto b, auto) { e.RemoveListener(b); },
                                         {"A", "B", "C"},
                                         {"A", "C"}},
                      ChangeDuringInvoke{"RemovesALaterOne",
                                         [](auto& e, auto&, auto, auto, auto c) { e.RemoveListener(c); },
                                         {"A", "B"},
                                         {"A", "B"}},
                      ChangeDuringInvoke{"RemovesAnEarlierOne",
                                         [](auto& e, auto&, auto a, auto, auto) { e.RemoveListener(a); },
                                         {"A", "B", "C"},
                                         {"B", "C"}},
                      ChangeDuringInvoke{"AddsOne",
                                         [](auto& e, auto& heard, auto, auto, auto) {
                                             e.AddListener([&heard] { heard.push_back("D"); });
                                         },
                                         {"A", "B", "C"},
                                         {"A", "B", "C", "D"}},
                      ChangeDuringInvoke{"AddsManyMovingTheList",
                                         [](auto& e, auto& heard, auto, auto, auto) {
                                             for (int i = 0; i < 64; ++i) {
                                                 e.AddListener([&heard, i] {
                                                     // All 64 listeners are called on the second invoke,
                                                     // but only the last added writes a mark, so the
                                                     // expected list stays short and still shows that the
                                                     // end of the list was reached.
                                                     if (i == 63) {
                                                         heard.push_back("last");
                                                     }
                                                 });
                                             }
                                         },
                                         {"A", "B", "C"},
                                         {"A", "B", "C", "last"}},
                      ChangeDuringInvoke{"RemovesAllFromCode",
                                         [](auto& e, auto&, auto, auto, auto) { e.RemoveAllListeners(); },
                                         {"A", "B"},
                                         {"A"}},
                      ChangeDuringInvoke{"InvokesItselfAgain",
                                         [](auto& e, auto&, auto, auto, auto) { e.Invoke(); },
                                         {"A", "B", "A", "B", "C", "C"},
                                         {"A", "B", "C"}}),
    [](const ::testing::TestParamInfo<ChangeDuringInvoke>& testInfo) {
        // The name becomes part of the test's name, so it must be unique in the table and hold
        // only letters, digits or underscores.
        return std::string(testInfo.param.Name);
    });

TEST(UiEvent, AThrowingListenerEndsTheInvokeAndLeavesTheListSound) {
    UiEvent<> event;
    std::vector<std::string> heard;
    // Captured by reference, because the id is known only once AddListener has returned.
    UiListenerId thrower = 0;
    thrower = event.AddListener([&] {
        // Removes itself while the invoke is running and then leaves by an exception, so the
        // removal has to hold even though the invoke never reaches its normal end.
        event.RemoveListener(thrower);
        throw std::runtime_error("boom");
    });
    event.AddListener([&] { heard.push_back("after"); });

    EXPECT_THROW(event.Invoke(), std::runtime_error);
    EXPECT_TRUE(heard.empty());
    event.Invoke();
    EXPECT_THAT(heard, ElementsAre("after")) << "the thrower's removal took effect";
    EXPECT_EQ(event.ListenerCount(), 1);
}

TEST(UiEvent, AnEmptyListenerIsRefused) {
    ContractAbortSuspension suspension;
    LogCapture log;
    UiEvent<float> event;

    // An id of 0 means that nothing was added. Each of the two refused calls logs one error, hence
    // the count of 2 below.
    EXPECT_EQ(event.AddListener(nullptr), 0u);
    EXPECT_EQ(event.AddPersistentListener({}), 0u);
    EXPECT_EQ(event.ListenerCount(), 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    // With both listeners refused there is nothing to call, so this has to return quietly.
    event.Invoke(1.0f);
}

} // namespace
} // namespace RampartTests
