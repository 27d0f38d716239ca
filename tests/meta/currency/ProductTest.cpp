// Products: bought as a unit (the price asked first, then paid, then the reward), free
// unless priced, and the scene component's three event lists.

#include "meta/currency/Product.h"

#include "engine/json/Json.h"
#include "engine/log/Contract.h"
#include "engine/loop/Runtime.h"
#include "engine/objects/SceneObject.h"
#include "engine/scenes/SceneManager.h"
#include "meta/currency/CurrencyPrice.h"
#include "meta/currency/CustomEventReward.h"
#include "meta/currency/Free.h"
#include "meta/currency/KineProduct.h"
#include "tests/meta/currency/CurrencyTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace RampartTests {
namespace {

using namespace Corvane::Rampart::Core::Meta::Economic::Currencies;

// Counts how often it was taken, so a test notices a reward given twice as well as one not given.
// Fields() is empty, which keeps the counter out of the fields the type lists.
class CountingReward : public IReward {
public:
    void TakeReward() override { ++Taken; }
    static constexpr auto Fields() { return std::make_tuple(); }
    int Taken = 0;
};

// Says no whatever its price says, to show that buying asks through the virtual slot.
class ClosedProduct : public Product {
public:
    using Product::Product;
    bool CanBuy() const override { return false; }
};

class ProductTest : public CurrencyFixture {
protected:
    std::shared_ptr<Currency> money = MakeAsset("Money", 0);
    // Shared with the products under test, which hold the same object, so its counter can be read
    // from outside after a purchase.
    std::shared_ptr<CountingReward> reward = std::make_shared<CountingReward>();
};

TEST_F(ProductTest, BuyingAsksThePriceThenPaysItAndTakesTheReward) {
    struct Case {
        const char* Name;
        int Held;
        bool Bought;
        int Left;
        int Taken;
    };
    const Case cases[] = {
        {"affordable", 80, true, 30, 1},
        {"exactly affordable", 50, true, 0, 1},
        {"not affordable changes nothing", 49, false, 49, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        money->SetCount(c.Held);
        // The reward outlives the product of each case, so without this reset the second case
        // would find 2 instead of 1.
        reward->Taken = 0;
        Product product(reward, std::make_shared<CurrencyPrice>(money, 50));
        // CanBuy has to be asked before TryBuy. In the "exactly affordable" case the purchase
        // leaves 0, and asking afterwards would say no.
        EXPECT_EQ(product.CanBuy(), c.Bought);
        EXPECT_EQ(product.TryBuy(), c.Bought);
        EXPECT_EQ(money->Count(), c.Left);
        EXPECT_EQ(reward->Taken, c.Taken);
    }
}

TEST_F(ProductTest, AProductIsFreeUnlessPricedAndMayGiveNothing) {
    Product product;
    const IPrice* price = product.Price();
    // Stops the test on a null price, because typeid on a dereferenced null pointer throws
    // std::bad_typeid.
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(typeid(*price), typeid(Free));
    EXPECT_EQ(product.Reward(), nullptr);
    EXPECT_TRUE(product.TryBuy());

    money->SetCount(10);
    // A null reward is allowed, unlike a null price: the purchase succeeds and takes 4 of the 10.
    Product unrewarded(nullptr, std::make_shared<CurrencyPrice>(money, 4));
    EXPECT_TRUE(unrewarded.TryBuy()) << "a product without a reward takes the price";
    EXPECT_EQ(money->Count(), 6);
}

TEST_F(ProductTest, BuyingAsksThroughTheVirtualSlot) {
    // The price is Free, which never refuses, so the refusal can only come from the override. If
    // TryBuy asked the price directly, the reward would be taken once.
    ClosedProduct closed(reward, std::make_shared<Free>());
    EXPECT_FALSE(closed.TryBuy());
    EXPECT_EQ(reward->Taken, 0);
}

TEST_F(ProductTest, AProductWithoutAPriceCannotBeBought) {
    Engine::ContractAbortSuspension suspension;
    // An explicit null price is not the same as leaving the price out: the default product gets
    // Free, while this one is refused and gives no reward.
    Product product(reward, nullptr);
    EXPECT_FALSE(product.CanBuy());
    EXPECT_FALSE(product.TryBuy());
    EXPECT_EQ(reward->Taken, 0);
}

TEST_F(ProductTest, AProductReadsItsRewardAndPriceAndStaysFreeWhenTheAssetSetsNoPrice) {
    const auto priced = Engine::Json::Parse<Product>(
        R"({"_reward": {"$type": "CustomEventReward", "_eventName": "Bonus"},)"
        R"( "_price": {"$type": "CurrencyPrice", "Currency": "Money", "Count": 5}})",
        "test");
    ASSERT_NE(priced.Price(), nullptr);
    EXPECT_EQ(dynamic_cast<const CurrencyPrice&>(*priced.Price()).Count, 5);
    EXPECT_EQ(dynamic_cast<const CustomEventReward&>(*priced.Reward())._eventName, "Bonus");

    // Leaving "_price" out keeps the default Free, but writing it as null is an error. A "_reward"
    // of null is accepted, since a product may give nothing.
    const auto unpriced = Engine::Json::Parse<Product>(R"({"_reward": null})", "test");
    const IPrice* unpricedPrice = unpriced.Price();
    ASSERT_NE(unpricedPrice, nullptr);
    EXPECT_EQ(typeid(*unpricedPrice), typeid(Free));
    EXPECT_THROW(Engine::Json::Parse<Product>(R"({"_price": null})", "test"), Engine::JsonError);
}

// Adds a running engine and a shop component to the product fixture. The base members exist before
// this constructor runs, so the component's product can use the same money and reward that the
// tests check.
class KineProductTest : public ProductTest {
protected:
    KineProductTest() {
        // The scene must be registered before it can be loaded by name, and it is loaded before
        // the shop object is created. Its builder adds nothing.
        runtime.Scenes().RegisterScene("Test", 0, [](Engine::Scene&) {});
        runtime.Scenes().LoadSceneNow("Test");
        kine = &Engine::SceneObject::Create("Shop").AddComponent<KineProduct>();
        kine->Product = Product(reward, std::make_shared<CurrencyPrice>(money, 50));
        // All three listeners write into one list, so a test can check the order of events as well
        // as the absence of the others.
        kine->Events.Buy.AddPersistentListener([this] { events.push_back("Buy"); });
        kine->Events.CanBuy.AddPersistentListener([this] { events.push_back("CanBuy"); });
        kine->Events.CannotBuy.AddPersistentListener([this] { events.push_back("CannotBuy"); });
    }

    Engine::Runtime runtime;
    KineProduct* kine = nullptr;
    std::vector<std::string> events;
};

TEST_F(KineProductTest, AskingRaisesCanBuyOrCannotBuy) {
    money->SetCount(49);
    EXPECT_FALSE(kine->CanBuy());
    money->SetCount(50);
    EXPECT_TRUE(kine->CanBuy());
    // The 49 held at the first question is 1 short of the price and gives "CannotBuy"; the 50 at
    // the second gives "CanBuy". Each question raises exactly one event.
    EXPECT_EQ(events, (std::vector<std::string>{"CannotBuy", "CanBuy"}));
    EXPECT_EQ(money->Count(), 50) << "asking takes nothing";
}

TEST_F(KineProductTest, BuyingAnUnaffordableProductRaisesNothingAndTakesNothing) {
    money->SetCount(49);
    kine->Buy();
    // Not even "CannotBuy" is raised: that event belongs to asking through CanBuy, and a refused
    // Buy stays silent.
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(money->Count(), 49);
    EXPECT_EQ(reward->Taken, 0);
}

TEST_F(KineProductTest, BuyingPaysGivesAndThenRaisesBuy) {
    money->SetCount(70);
    kine->Buy();
    // "CanBuy" is absent although the purchase has to be affordable, so the check inside Buy
    // raises no event of its own. The price takes 70 - 50 = 20 and the reward is given once.
    EXPECT_EQ(events, std::vector<std::string>{"Buy"});
    EXPECT_EQ(money->Count(), 20);
    EXPECT_EQ(reward->Taken, 1);
}

} // namespace
} // namespace RampartTests
