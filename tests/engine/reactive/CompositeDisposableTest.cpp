/*
 * Checks how often, when and in what order Disposable handles run their ending action, alone and
 * inside a CompositeDisposable. Counted makes handles that append a label to the fixture's `ended`
 * list, and the tests compare that list after each way of ending: Dispose on a handle, or Clear,
 * Dispose and destruction of the composite. Count is checked beside it to show what the composite
 * still holds.
 */
#include "engine/reactive/Reactive.h"
#include "tests/support/EngineFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace RampartTests {
namespace {

using ::testing::ElementsAre;
using namespace Engine;

class ReactiveDisposables : public ::testing::Test {
protected:
    // The action captures the fixture by pointer. Handles kept in a test body are gone before the
    // fixture is, so `ended` outlives them.
    Disposable Counted(const std::string& label) {
        return Disposable::Create([this, label] { ended.push_back(label); });
    }
    std::vector<std::string> ended;
};

TEST_F(ReactiveDisposables, CopiesNameOneThingThatEndsOnce) {
    Disposable original = Counted("a");
    Disposable copy = original;
    EXPECT_FALSE(copy.IsDisposed());
    copy.Dispose();
    original.Dispose();
    EXPECT_TRUE(original.IsDisposed());
    EXPECT_THAT(ended, ElementsAre("a"));
    EXPECT_TRUE(Disposable().IsDisposed()) << "a default handle names nothing";
    Disposable().Dispose();
}

TEST_F(ReactiveDisposables, CompositeDisposeEndsWhatItHoldsAndWhatComesLater) {
    CompositeDisposable composite;
    Counted("a").AddTo(composite);
    Counted("b").AddTo(composite);
    // The temporary handles are already gone here, so dropping a handle does not end what it
    // names; the composite keeps both items alive.
    EXPECT_EQ(composite.Count(), 2);
    composite.Dispose();
    EXPECT_THAT(ended, ElementsAre("a", "b"));
    // The composite stays disposed, so an item added now is ended at once instead of being held.
    Counted("late").AddTo(composite);
    EXPECT_THAT(ended, ElementsAre("a", "b", "late"));
    EXPECT_TRUE(composite.IsDisposed());
    EXPECT_EQ(composite.Count(), 0);
}

TEST_F(ReactiveDisposables, CompositeClearEndsWhatItHoldsAndStaysUsable) {
    CompositeDisposable composite;
    Counted("a").AddTo(composite);
    composite.Clear();
    Disposable kept = Counted("b").AddTo(composite);
    EXPECT_THAT(ended, ElementsAre("a"));
    EXPECT_FALSE(kept.IsDisposed());
    EXPECT_EQ(composite.Count(), 1);
}

TEST_F(ReactiveDisposables, CompositeEndsItsItemsWhenDestroyed) {
    Disposable item = Counted("a");
    {
        CompositeDisposable composite;
        item.AddTo(composite);
    }
    EXPECT_TRUE(item.IsDisposed());
    EXPECT_THAT(ended, ElementsAre("a"));
}

TEST_F(ReactiveDisposables, AnItemThatClearsOrFillsTheCompositeWhileEndingIsSafe) {
    CompositeDisposable composite;
    // The nested Clear runs while the outer one is still ending items, and "second" must still end
    // exactly once. The new item is added after the nested Clear and must survive the outer one,
    // which leaves a count of 1.
    Disposable::Create([&] {
        ended.push_back("clears");
        composite.Clear();
        Counted("added while clearing").AddTo(composite);
    }).AddTo(composite);
    Counted("second").AddTo(composite);
    composite.Clear();
    EXPECT_THAT(ended, ElementsAre("clears", "second"));
    EXPECT_EQ(composite.Count(), 1) << "what an ending adds stays held";
    composite.Dispose();
    EXPECT_THAT(ended, ElementsAre("clears", "second", "added while clearing"));
}

TEST_F(ReactiveDisposables, CountLeavesOutItemsThatEndedByThemselves) {
    CompositeDisposable composite;
    Disposable done = Counted("done").AddTo(composite);
    Counted("live").AddTo(composite);
    done.Dispose();
    EXPECT_EQ(composite.Count(), 1);
    composite.Dispose();
    EXPECT_THAT(ended, ElementsAre("done", "live")) << "an ended item is not ended twice";
}

} // namespace
} // namespace RampartTests
