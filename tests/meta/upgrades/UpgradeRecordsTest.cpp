// Upgrade steps and upgrade products as records: the step kinds by tag with their fields,
// an upgrade sold for a price that buying pays, and an upgrade product that names no
// price refused when read.

#include "meta/upgrades/IUpgradeInfo.h"

#include "engine/json/Json.h"
#include "meta/currency/CurrencyPrice.h"
#include "meta/currency/Free.h"
#include "meta/upgrades/UpgradableProduct.h"
#include "meta/upgrades/UpgradeParameterInfo.h"
#include "tests/meta/currency/CurrencyTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace RampartTests {
namespace {

using namespace Rampart::Meta::Upgrades;
using Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyPrice;
using Corvane::Rampart::Core::Meta::Economic::Currencies::Free;

// A step class with one field that goes into its record. It has no tag of its own here, so it can
// be read from JSON only after the fixture below has registered one.
class DamageStep : public Upgrade {
public:
    int Damage = 0;
    static constexpr auto Fields() { return std::make_tuple(Engine::Field("Damage", &DamageStep::Damage)); }
};

// The expected text is the input parsed and dumped again, not the literal itself, so the spacing
// of the literal plays no part in the comparison.
TEST(UpgradeStepRecordsTest, StepKindsReadByTagWithTheirFieldsAndWriteBackTheSame) {
    const char* json = R"([{"$type": "FloatUpgradeParameterInfo", "Type": 2, "Mode": 1, "Value": 1.5}, )"
                       R"({"$type": "IntUpgradeParameterInfo", "Type": 4, "Mode": 0, "Value": 3}, )"
                       R"({"$type": "FloatUpgradeWithLevelParameterInfo", "Type": 1, "Mode": 2, "Value": 0.5, )"
                       R"("UpdateValue": 1.05, "NparamPrice": 2.0, "MparamPrice": 3.0, "MaxLevel": 10}, null])";
    using Steps = std::vector<std::shared_ptr<IUpgradeInfo>>;
    const Steps steps = Engine::Json::Parse<Steps>(json, "test");
    // An assertion that ends the test, because the lines below index the vector. The null element
    // counts, which makes four.
    ASSERT_EQ(steps.size(), 4u);
    // A dynamic_cast to a reference throws std::bad_cast on another class, so a tag read as the
    // wrong kind fails the test here.
    const auto& multiplier = dynamic_cast<const FloatUpgradeParameterInfo&>(*steps[0]);
    EXPECT_EQ(multiplier.Type, ParameterTypes::Damage);
    EXPECT_EQ(multiplier.Mode, UpgradeMode::Multiplier);
    EXPECT_EQ(multiplier.Value, 1.5f);
    EXPECT_EQ(dynamic_cast<const IntUpgradeParameterInfo&>(*steps[1]).Value, 3);
    const auto& levelled = dynamic_cast<const FloatUpgradeWithLevelParameterInfo&>(*steps[2]);
    EXPECT_EQ(levelled.Mode, UpgradeMode::AddTotal);
    EXPECT_EQ(levelled.UpdateValue, 1.05f);
    EXPECT_EQ(levelled.NparamPrice, 2.0f);
    EXPECT_EQ(levelled.MparamPrice, 3.0f);
    EXPECT_EQ(levelled.MaxLevel, 10);
    EXPECT_EQ(steps[3], nullptr);
    EXPECT_EQ(Engine::Json::Write(steps, false), Engine::Json::Dump(Engine::Json::ParseValue(json, "test"), false));
}

class UpgradableProductTest : public CurrencyFixture {
protected:
    // Runs before the body of each test in this fixture, so the tag is known by the time a product
    // is parsed.
    UpgradableProductTest() { Engine::PolymorphicRecords<Upgrade>::Register<DamageStep>("UpgradableProductTest.Damage"); }
};

// The first purchase takes 25 of the 30 gems and leaves 5. The second cannot be paid from 5, so it
// returns false and must leave the count alone.
TEST_F(UpgradableProductTest, BuyingAStepPaysItsPriceAndGivesNothingElse) {
    std::shared_ptr<Currency> gems = MakeAsset("Gems", 0);
    gems->SetCount(30);
    auto step = std::make_shared<DamageStep>();
    UpgradableProduct product(step, std::make_shared<CurrencyPrice>(gems, 25));
    EXPECT_TRUE(product.CanBuy());
    EXPECT_TRUE(product.TryBuy());
    EXPECT_EQ(gems->Count(), 5);
    EXPECT_FALSE(product.TryBuy());
    EXPECT_EQ(gems->Count(), 5);
}

TEST_F(UpgradableProductTest, AnAssetsUpgradeProductNamesItsStepAndItsPrice) {
    const auto product = Engine::Json::Parse<UpgradableProduct>(
        R"({"_reward": {"$type": "UpgradableProductTest.Damage", "Damage": 7}, "_price": {"$type": "Free"}})",
        "test");
    EXPECT_EQ(dynamic_cast<const DamageStep&>(*product.Reward()).Damage, 7);
    const auto* price = product.Price();
    // typeid compares the exact class, where a dynamic_cast would also accept a class derived from
    // Free.
    EXPECT_EQ(typeid(*price), typeid(Free));

    // A missing price and an explicit null must be refused alike.
    for (const char* json : {R"({"_reward": {"$type": "UpgradableProductTest.Damage"}})",
                             R"({"_reward": {"$type": "UpgradableProductTest.Damage"}, "_price": null})"}) {
        SCOPED_TRACE(json);
        try {
            Engine::Json::Parse<UpgradableProduct>(json, "Configs/Shop.json");
            ADD_FAILURE() << "no error";
        } catch (const Engine::JsonError& error) {
            // The message has to carry both the source name handed to Parse and the field at
            // fault.
            const std::string message = error.what();
            EXPECT_NE(message.find("Configs/Shop.json"), std::string::npos) << message;
            EXPECT_NE(message.find("field '_price'"), std::string::npos) << message;
        }
    }
}

} // namespace
} // namespace RampartTests
