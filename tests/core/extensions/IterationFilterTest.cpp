/*
 * Checks a filter that carries a first-result flag, a shared set of items to ignore and a chain of
 * conditions. Its setters return the filter, so calls can be chained, and a new filter restricts
 * nothing.
 */
#include "core/extensions/IterationFilter.h"

#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Rampart::Core::Extensions {
namespace {

class Item : public Engine::Behaviour {};

class IterationFilterTest : public RampartTests::EngineFixture {
protected:
    Item& Make(const std::string& name) { return Engine::SceneObject::Create(name).AddComponent<Item>(); }
};

TEST_F(IterationFilterTest, StartsEmptyAndAcceptsEverything) {
    IterationFilter<Item> filter;
    Item& item = Make("A");
    EXPECT_FALSE(filter.IsFirstResult());
    EXPECT_EQ(filter.Ignoring(), nullptr);
    EXPECT_FALSE(filter.Conditions().has_value());
    EXPECT_TRUE(filter.InvokeConditions(item));
    EXPECT_FALSE(filter.IsIgnored(item));
    // First without an argument sets the flag, and First(false) clears it again.
    EXPECT_TRUE(filter.First().IsFirstResult());
    EXPECT_FALSE(filter.First(false).IsFirstResult());
}

TEST_F(IterationFilterTest, IgnoreAdoptsTheFirstSetAndAddsLaterOnesIntoIt) {
    Item& a = Make("A");
    Item& b = Make("B");
    auto first = std::make_shared<IterationFilter<Item>::ItemSet>();
    first->insert(Engine::Ref<Item>(a));
    auto second = std::make_shared<IterationFilter<Item>::ItemSet>();
    second->insert(Engine::Ref<Item>(b));

    IterationFilter<Item> filter;
    // The first set is adopted by pointer and the second is inserted into it, so the caller's own
    // set grows from one item to two. A null set changes nothing.
    filter.Ignore(first).Ignore(second).Ignore(nullptr);
    EXPECT_EQ(filter.Ignoring(), first) << "the caller's set is shared, not copied";
    EXPECT_EQ(first->size(), 2u);
    EXPECT_TRUE(filter.IsIgnored(a));
    EXPECT_TRUE(filter.IsIgnored(b));
}

TEST_F(IterationFilterTest, ConditionsRunInOrderAndStopAtTheFirstFailure) {
    Item& item = Make("A");
    std::vector<std::string> ran;
    IterationFilter<Item> filter;
    // Each condition notes its name before answering, so the log shows which ones ran and in what
    // order.
    filter
        .Where([&ran](Item&) {
            ran.push_back("first");
            return true;
        })
        .Where([&ran](Item&) {
            ran.push_back("second");
            return false;
        })
        .Where([&ran](Item&) {
            ran.push_back("third");
            return true;
        });
    // The second condition answers false, so the third must not run: a condition may rely on the
    // earlier ones having passed.
    EXPECT_FALSE(filter.InvokeConditions(item));
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
}

} // namespace
} // namespace Rampart::Core::Extensions
