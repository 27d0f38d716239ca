// Prices: what each kind asks and takes, how a price reads from an asset (its kind by
// tag, its currency by asset name), and the prices an asset cannot be allowed to hold.

#include "meta/currency/IPrice.h"

#include "app/gamestate/PlayerStats.h"
#include "engine/json/Json.h"
#include "engine/log/Contract.h"
#include "meta/currency/CurrencyPrice.h"
#include "meta/currency/Free.h"
#include "meta/currency/GameProgressionPrice.h"
#include "meta/currency/MultiplePrice.h"
#include "tests/meta/currency/CurrencyTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>

namespace RampartTests {
namespace {

using namespace Corvane::Rampart::Core::Meta::Economic::Currencies;
using Rampart::App::GameState::PlayerStats;
using PricePointer = std::shared_ptr<IPrice>;

class PriceTest : public CurrencyFixture {
protected:
    // The base fixture is built first, so the resource root already points to the test's own
    // folder when this asset is written and looked up. Prices parsed from JSON find the same asset
    // by its name.
    std::shared_ptr<Currency> money = MakeAsset("Money", 0);
};

TEST_F(PriceTest, ACurrencyPriceAsksForItsCountAndTakesItStoppingAtZero) {
    CurrencyPrice price(money, 50);
    money->SetCount(49);
    EXPECT_FALSE(price.IsCanBuy());
    money->SetCount(50);
    EXPECT_TRUE(price.IsCanBuy());
    price.Buy();
    EXPECT_EQ(money->Count(), 0);

    money->SetCount(20);
    // 20 - 50 would be -30; the currency's own floor turns it into 0. Callers that must not
    // undercharge have to ask IsCanBuy first.
    price.Buy();
    EXPECT_EQ(money->Count(), 0) << "Buy does not check: paying more than the count leaves 0";
}

TEST_F(PriceTest, FreeIsAlwaysAffordableAndTakesNothing) {
    Free free;
    money->SetCount(0);
    EXPECT_TRUE(free.IsCanBuy());
    free.Buy();
    EXPECT_EQ(money->Count(), 0);
}

TEST_F(PriceTest, AProgressionPriceCountsWinsWithoutTakingThem) {
    struct Case {
        int Requires;
        double Wins;
        bool CanBuy;
    };
    // 3.5 wins satisfy a price of 4 while 3.0 do not, so the check is not a plain "wins >=
    // required" on the raw numbers. A price of 0 is met with no wins at all.
    const Case cases[] = {{4, 3.0, false}, {4, 4.0, true}, {4, 3.5, true}, {0, 0.0, true}, {1, 0.0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Requires << " wins asked, " << c.Wins << " won");
        PlayerStats::SetWinsCount(c.Wins);
        GameProgressionPrice price(c.Requires);
        EXPECT_EQ(price.IsCanBuy(), c.CanBuy);
        // Buy runs for the unaffordable cases too: the win count has to stay as it was whether or
        // not the price is met.
        price.Buy();
        EXPECT_EQ(PlayerStats::WinsCount(), c.Wins);
    }
    EXPECT_EQ(GameProgressionPrice()._requiresVictories, 4);
}

TEST_F(PriceTest, AMultiplePriceNeedsEveryPartAndPaysEveryPart) {
    MultiplePrice empty;
    // With no parts there is nothing that can refuse, so an empty price can be bought and paying
    // it does nothing.
    EXPECT_TRUE(empty.IsCanBuy());
    empty.Buy();

    MultiplePrice both({std::make_shared<CurrencyPrice>(money, 50), std::make_shared<GameProgressionPrice>(3)});
    struct Case {
        int Money;
        double Wins;
        bool CanBuy;
    };
    // The first two cases fail one part each, money and then wins, so neither part can be skipped.
    // The last case has to stay last: its 80 money and 5 wins are what the Buy after the loop
    // starts from, leaving 80 - 50 = 30.
    const Case cases[] = {{49, 3.0, false}, {50, 2.0, false}, {50, 3.0, true}, {80, 5.0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Money << " money, " << c.Wins << " wins");
        money->SetCount(c.Money);
        PlayerStats::SetWinsCount(c.Wins);
        EXPECT_EQ(both.IsCanBuy(), c.CanBuy);
    }
    both.Buy();
    EXPECT_EQ(money->Count(), 30);
    EXPECT_EQ(PlayerStats::WinsCount(), 5.0);
}

TEST_F(PriceTest, PricesReadAsTheirTaggedKindAndWriteBackTheSame) {
    const char* json = R"({"$type": "MultiplePrice", "_prices": [)"
                       R"({"$type": "CurrencyPrice", "Currency": "Money", "Count": 50}, )"
                       R"({"$type": "GameProgressionPrice", "_requiresVictories": 3}, )"
                       R"({"$type": "Free"}]})";
    const PricePointer price = Engine::Json::Parse<PricePointer>(json, "test");
    ASSERT_NE(price, nullptr);
    // A dynamic_cast to a reference throws on the wrong kind, so a mistaken type tag fails the
    // test here instead of giving a null to check.
    const auto& multiple = dynamic_cast<const MultiplePrice&>(*price);
    ASSERT_EQ(multiple._prices.size(), 3u);
    const auto& currencyPrice = dynamic_cast<const CurrencyPrice&>(*multiple._prices[0]);
    // This compares pointers: the name in the JSON must resolve to the very object the fixture
    // holds, not to an equal copy, or paying would act on another object.
    EXPECT_EQ(currencyPrice.Currency, money);
    EXPECT_EQ(currencyPrice.Count, 50);
    EXPECT_EQ(dynamic_cast<const GameProgressionPrice&>(*multiple._prices[1])._requiresVictories, 3);
    // typeid on a reference to a polymorphic object gives its dynamic type, so this asks for
    // exactly Free; a dynamic_cast would also accept a class derived from it.
    const IPrice& last = *multiple._prices[2];
    EXPECT_EQ(typeid(last), typeid(Free));
    // The expected text is the same JSON parsed and dumped without indentation, so the spacing of
    // the literal does not matter, but a field that is lost, added or renamed in writing does.
    EXPECT_EQ(Engine::Json::Write(price, false), Engine::Json::Dump(Engine::Json::ParseValue(json, "test"), false));
}

TEST_F(PriceTest, PricesAnAssetCannotHoldAreErrorsNamingTheFieldAndTheAsset) {
    struct Case {
        const char* Json;
        const char* Message;
    };
    // A missing Currency and an explicit null are both refused, and so is a name that matches no
    // asset. For a null inside a list, the message must give the index as well, as in
    // '_prices[0]'.
    const Case cases[] = {
        {R"({"$type": "CurrencyPrice", "Currency": "Moneyy", "Count": 5})", "unknown currency asset 'Moneyy'"},
        {R"({"$type": "CurrencyPrice", "Count": 5})", "field 'Currency': a currency price names its currency asset"},
        {R"({"$type": "CurrencyPrice", "Currency": null, "Count": 5})", "names its currency asset"},
        {R"({"$type": "CurrencyPrice", "Currency": "Money", "Count": -1})", "field 'Count': a price is 0 or more"},
        {"null", "a price is never null"},
        {R"({"$type": "MultiplePrice", "_prices": [null]})", "field '_prices[0]': a price is never null"},
        {R"({"$type": "Gold"})", "unknown type tag 'Gold'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Json);
        try {
            Engine::Json::Parse<PricePointer>(c.Json, "Configs/Shop.json");
            // Reached only when Parse returns normally. An exception of another type is not caught
            // below and fails the test through the framework.
            ADD_FAILURE() << "no error";
        } catch (const Engine::JsonError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("Configs/Shop.json"), std::string::npos) << message;
            EXPECT_NE(message.find(c.Message), std::string::npos) << message;
        }
    }
}

TEST_F(PriceTest, APriceMadeInCodeThatBreaksTheRulesIsRefusedAndTakesNothing) {
    // The calls below break contracts on purpose. The suspension must live until the end of the
    // test so that each one returns and its result can be checked.
    Engine::ContractAbortSuspension suspension;
    money->SetCount(100);
    CurrencyPrice noCurrency(nullptr, 5);
    EXPECT_FALSE(noCurrency.IsCanBuy());
    noCurrency.Buy();

    CurrencyPrice negative(money, -10);
    EXPECT_FALSE(negative.IsCanBuy());
    // Taking a price of -10 would mean adding 10, so a Buy that did not refuse would leave 110
    // instead of 100.
    negative.Buy();
    EXPECT_EQ(money->Count(), 100);

    MultiplePrice withHole({std::make_shared<CurrencyPrice>(money, 10), nullptr});
    EXPECT_FALSE(withHole.IsCanBuy());
    // Only IsCanBuy refuses the whole price. Buy still pays the part that is there, 100 - 10 = 90,
    // so a caller has to ask before paying.
    withHole.Buy();
    EXPECT_EQ(money->Count(), 90);
}

} // namespace
} // namespace RampartTests
