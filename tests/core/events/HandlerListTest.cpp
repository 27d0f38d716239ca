#include "core/events/HandlerList.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Tq::EventManager::Events::Handler::HandlerList;
using Tq::EventManager::Events::Handler::SubscriptionToken;

// Entries are pinned per call, not per walk: an entry that removes itself in a nested
// publication of its own list is still running in the outer one. Its label lives in a
// heap-allocated capture, so freeing it at the inner call's end shows up in the
// sanitizer build.
TEST(HandlerListTest, AnEntryRemovedInANestedCallLivesUntilItsOuterCallReturns) {
    HandlerList<int> list("HandlerListTest.Nested");
    std::vector<std::string> log;
    SubscriptionToken self = 0;
    self = list.Add([&list, &log, &self, label = std::string(48, 'B')](int depth) {
        if (depth == 0) {
            list.Invoke(1);
        } else {
            list.Remove(self);
        }
        log.push_back(label.substr(0, 1) + std::to_string(depth));
    });
    list.Add([&log](int depth) { log.push_back("C" + std::to_string(depth)); });

    // B removed itself while running in both walks, so each walk skips C.
    list.Invoke(0);
    EXPECT_EQ(log, (std::vector<std::string>{"B1", "B0"}));

    log.clear();
    list.Invoke(0);
    EXPECT_EQ(log, std::vector<std::string>{"C0"});
}

// The exception unwinds through the pin, which must free the removed entry then, once.
TEST(HandlerListTest, AnEntryThatRemovesItselfAndThrowsIsFreedAsTheExceptionLeaves) {
    HandlerList<> list("HandlerListTest.Throws");
    auto capture = std::make_shared<int>(0);
    const std::weak_ptr<int> watch = capture;
    SubscriptionToken self = 0;
    self = list.Add([&list, &self, capture] {
        list.Remove(self);
        throw std::runtime_error("handler failed");
    });
    capture.reset();
    int later = 0;
    list.Add([&later] { ++later; });

    EXPECT_THROW(list.Invoke(), std::runtime_error);
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(list.Count(), 1u);
    EXPECT_EQ(later, 0);

    list.Invoke();
    EXPECT_EQ(later, 1);
}

} // namespace
