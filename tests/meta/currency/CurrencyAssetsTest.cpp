// Currency assets by name: loaded once from their file and named after it, shared by
// every holder, refused with a message naming the asset when missing or broken.

#include "meta/currency/CurrencyAssets.h"

#include "engine/json/Json.h"
#include "meta/currency/LimitedCurrency.h"
#include "meta/currency/RuntimeCurrency.h"
#include "tests/meta/currency/CurrencyTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>

namespace RampartTests {
namespace {

using namespace Corvane::Rampart::Core::Meta::Economic::Currencies;

// Covers the way from a currency's name to its one shared object. The tests write asset files,
// look them up through CurrencyAssets::Find and compare the results by pointer, since holders of
// the same name must share one count. A name without an asset gives null, while a file that cannot
// be read as a currency throws and leaves nothing behind. The JSON tests at the end use the same
// look-up from a field's side.
class CurrencyAssetsTest : public CurrencyFixture {};

TEST_F(CurrencyAssetsTest, AnAssetIsNamedAfterItsFileReadAsItsKindAndSharedForTheRun) {
    WriteAsset("Currencies/Energy",
               R"({"$type": "LimitedCurrency", "Type": 1, "StartCount": 5, "ShopIcon": "UI/Energy", "MaxCount": 50})");
    std::shared_ptr<Currency> energy = CurrencyAssets::Find("Energy");
    ASSERT_NE(energy, nullptr);
    const Currency& asset = *energy;
    // On a reference to a polymorphic class typeid gives the dynamic type, so the tag must have
    // produced exactly this class.
    EXPECT_EQ(typeid(asset), typeid(LimitedCurrency));
    EXPECT_EQ(energy->Name(), "Energy");
    EXPECT_EQ(energy->PrefsKey(), "Currency.Energy");
    EXPECT_EQ(energy->Type, CurrencyType::Gems);
    EXPECT_EQ(energy->StartCount, 5);
    EXPECT_EQ(energy->ShopIcon, "UI/Energy");
    EXPECT_EQ(static_cast<LimitedCurrency&>(*energy).MaxCount, 50);
    // Compares the pointers: the second look-up has to return the same object, not an equal copy.
    EXPECT_EQ(CurrencyAssets::Find("Energy"), energy);
}

TEST_F(CurrencyAssetsTest, AnInFightCurrencyKeepsItsCountAcrossLookUps) {
    std::shared_ptr<Currency> fightMoney = MakeAsset("FightMoney", 0, "RuntimeCurrency");
    ASSERT_NE(fightMoney, nullptr);
    // The 33 is set on the object and not in its file, so a look-up that read the asset again
    // would lose it.
    fightMoney->SetCount(33);
    EXPECT_EQ(CurrencyAssets::Find("FightMoney")->Count(), 33);
}

TEST_F(CurrencyAssetsTest, NamesWithoutAnAssetOrThatAreNotPlainFileNamesFindNothing) {
    MakeAsset("Money", 0);
    // The two dotted paths would lead to the existing Money file if joined to the folder, so a
    // null result shows that the name itself is refused.
    for (const char* name : {"Coins", "", "./Money", "../Currencies/Money", "Sub/Money", "Money.json"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(CurrencyAssets::Find(name), nullptr);
    }
}

TEST_F(CurrencyAssetsTest, ABrokenAssetIsAnErrorNamingItsFileAndIsNotKept) {
    struct Case {
        const char* Json;
        const char* Message;
    };
    const Case cases[] = {
        {R"({"$type": "Currency", "StartCount": "many"})", "Currencies/Bad.json"},
        {R"({"StartCount": 3})", "\"$type\""},
        {R"({"$type": "Gold"})", "unknown type tag 'Gold'"},
        {"null", "the asset is null"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Json);
        // Each case overwrites the same file, so a failed load must not be remembered; otherwise
        // later cases, and the repaired asset after the loop, would never be read.
        WriteAsset("Currencies/Bad", c.Json);
        try {
            CurrencyAssets::Find("Bad");
            ADD_FAILURE() << "no error";
        } catch (const Engine::JsonError& error) {
            EXPECT_NE(std::string(error.what()).find(c.Message), std::string::npos) << error.what();
        }
    }
    WriteAsset("Currencies/Bad", R"({"$type": "Currency", "StartCount": 3})");
    ASSERT_NE(CurrencyAssets::Find("Bad"), nullptr);
    EXPECT_EQ(CurrencyAssets::Find("Bad")->StartCount, 3);
}

TEST_F(CurrencyAssetsTest, ACurrencyFieldReadsAndWritesTheAssetsName) {
    std::shared_ptr<Currency> money = MakeAsset("Money", 0);
    using Pointer = std::shared_ptr<Currency>;
    EXPECT_EQ(Engine::Json::Parse<Pointer>(R"("Money")", "test"), money);
    EXPECT_EQ(Engine::Json::Parse<Pointer>("null", "test"), nullptr);
    EXPECT_EQ(Engine::Json::Write(money, false), R"("Money")");
    try {
        // An unknown name is an error here, although Find merely returns null for it. The message
        // carries both the source being read and the misspelled name.
        Engine::Json::Parse<Pointer>(R"("Moneyy")", "Configs/Shop.json");
        ADD_FAILURE() << "no error";
    } catch (const Engine::JsonError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("Configs/Shop.json"), std::string::npos) << message;
        EXPECT_NE(message.find("unknown currency asset 'Moneyy'"), std::string::npos) << message;
    }
    // Only a string or null can stand for a currency, so a number is refused.
    EXPECT_THROW(Engine::Json::Parse<Pointer>("3", "test"), Engine::JsonError);
    EXPECT_THROW(Engine::Json::Write(std::make_shared<Currency>(), false), Engine::JsonError)
        << "a currency made in code without a name has no asset to name";
}

} // namespace
} // namespace RampartTests
