// The currency configuration: the money first, the in-fight currencies picked by their
// exact kind, and a list the game could not run on refused when read.

#include "meta/currency/CurrencyConfig.h"

#include "engine/json/Json.h"
#include "engine/resources/Resources.h"
#include "meta/currency/LimitedCurrency.h"
#include "meta/currency/RuntimeCurrency.h"
#include "tests/meta/currency/CurrencyTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace RampartTests {
namespace {

using namespace Corvane::Rampart::Core::Meta::Economic::Currencies;

// Checks how the list of used currencies is interpreted and validated. Its entries are asset names
// resolved through CurrencyAssets, so most tests create the assets before parsing a list. The
// first entry serves as the global currency, and the in-fight ones are filtered out of the same
// list. A list that is empty or has an entry without a currency fails while being read, so such a
// config never reaches its user.
class CurrencyConfigTest : public CurrencyFixture {};

// A kind that only an in-fight currency's exact class counts for.
class BonusRuntimeCurrency : public RuntimeCurrency {};

TEST_F(CurrencyConfigTest, InGameCurrenciesAreTheExactInFightKindInListOrder) {
    CurrencyConfig config;
    auto first = std::make_shared<RuntimeCurrency>("FightMoney");
    auto second = std::make_shared<RuntimeCurrency>("FightGems");
    // Only first and second are expected back. The bonus currency derives from RuntimeCurrency, so
    // a filter by dynamic_cast would wrongly let it in as a third.
    config.UsedInGame = {std::make_shared<Currency>("Money"), first, std::make_shared<LimitedCurrency>("Energy"),
                         std::make_shared<BonusRuntimeCurrency>(), second};
    EXPECT_EQ(config.Global(), config.UsedInGame[0]);
    EXPECT_EQ(config.InGameCurrencies(), (std::vector<std::shared_ptr<RuntimeCurrency>>{first, second}));
    // A config made in code skips the checks done on reading, so an empty list must give null here
    // instead of touching a first entry.
    EXPECT_EQ(CurrencyConfig().Global(), nullptr);
}

TEST_F(CurrencyConfigTest, TheListNamesItsAssetsAndRefusesWhatTheGameCannotRunOn) {
    MakeAsset("Money", 0);
    MakeAsset("FightMoney", 0, "RuntimeCurrency");
    const auto config =
        Engine::Json::Parse<CurrencyConfig>(R"({"UsedInGame": ["Money", "FightMoney"]})", "Configs/CurrencyConfig.json");
    // The list holds the shared asset itself, so a count changed through the config is seen by
    // every other holder.
    EXPECT_EQ(config.Global(), CurrencyAssets::Find("Money"));
    ASSERT_EQ(config.InGameCurrencies().size(), 1u);
    EXPECT_EQ(config.InGameCurrencies()[0]->Name(), "FightMoney");

    struct Case {
        const char* Json;
        const char* Message;
    };
    // A missing field is treated like an empty list. The index in the message counts from 0, so
    // the null in second place is reported as UsedInGame[1].
    const Case cases[] = {
        {R"({"UsedInGame": []})", "at least one currency"},
        {"{}", "at least one currency"},
        {R"({"UsedInGame": ["Money", null]})", "UsedInGame[1]"},
        {R"({"UsedInGame": ["Money", "Coins"]})", "unknown currency asset 'Coins'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Json);
        try {
            Engine::Json::Parse<CurrencyConfig>(c.Json, "Configs/CurrencyConfig.json");
            ADD_FAILURE() << "no error";
        } catch (const Engine::JsonError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("Configs/CurrencyConfig.json"), std::string::npos) << message;
            EXPECT_NE(message.find(c.Message), std::string::npos) << message;
        }
    }
}

// The shipped list starts with the money, so that the first modules can be bought.
TEST_F(CurrencyConfigTest, TheShippedCurrenciesAreMoneyGemsAndStarsWithMoneyToStartWith) {
    Engine::Resources::SetRoot({});
    // Assets stay loaded for the run, so a Money kept from a test folder would otherwise stand in
    // for the shipped one.
    CurrencyAssets::ForgetForTests();
    const auto config = Engine::Resources::LoadJson<CurrencyConfig>("Configs/CurrencyConfig");
    ASSERT_TRUE(config);
    // Stops the test on a wrong size, because the loop below indexes three entries unchecked.
    ASSERT_EQ(config->UsedInGame.size(), 3u);
    const CurrencyType types[] = {CurrencyType::Money, CurrencyType::Gems, CurrencyType::Stars};
    const char* names[] = {"Money", "Gems", "Stars"};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(config->UsedInGame[i]->Name(), names[i]);
        EXPECT_EQ(config->UsedInGame[i]->Type, types[i]);
    }
    EXPECT_GT(config->Global()->StartCount, 0);
    EXPECT_TRUE(config->InGameCurrencies().empty());
}

} // namespace
} // namespace RampartTests
