// The actors' configurations: what the buff system sees of each kind, private copies,
// and the refusal of broken assets.

#include "combat/actors/ActorsConfig.h"
#include "combat/actors/BossConfig.h"
#include "combat/actors/FiringActorConfig.h"
#include "combat/actors/HelicopterConfig.h"
#include "combat/actors/SkydiverConfig.h"
#include "engine/json/JsonError.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Rampart::Combat::Actors {
namespace {

class ActorConfigTest : public RampartTests::EngineFixture {
protected:
    // Returns the shared asset itself, as const; a test that changes parameters takes a GetCopy
    // first.
    static const ActorConfig& Shipped(const char* name) {
        const ActorConfig* config = ActorsConfig::Instance().Find(name);
        EXPECT_NE(config, nullptr) << name;
        return *config;
    }
};

TEST_F(ActorConfigTest, TheShippedAssetReadsEveryKindWithItsAmmunitionFilledIn) {
    // A cast to a reference throws when the type does not fit, so the casts here also check the
    // kind each entry was read as.
    const auto& helicopter = dynamic_cast<const HelicopterConfig&>(Shipped("Helicopter"));
    EXPECT_EQ(helicopter.Type, ActorConfig::UnitType::Helicopter);
    EXPECT_EQ(helicopter.AmmoConfig.Name, "EnemyRocket") << "the entry of WeaponsConfig it names";
    EXPECT_GT(helicopter.AmmoConfig.Damage.Value(), 0.0f);
    EXPECT_GT(dynamic_cast<const SkydiverConfig&>(Shipped("Skydiver")).ParachuteHP, 0);
    // Compares the exact dynamic type: a Marauder is a plain firing actor, not one of the kinds
    // derived from it, as the helicopter is.
    EXPECT_EQ(typeid(Shipped("Marauder")), typeid(FiringActorConfig));
    EXPECT_GT(dynamic_cast<const BossConfig&>(Shipped("Boss")).AttackRadius, 0.0f);
    // An unknown name is answered with null and not with an exception.
    EXPECT_EQ(ActorsConfig::Instance().Find("Nobody"), nullptr);
}

TEST_F(ActorConfigTest, FiringActorsListSevenFloatParametersInOrderPlainActorsNoneBothListTheirHealth) {
    std::unique_ptr<ActorConfig> boss = Shipped("Boss").GetCopy();
    EXPECT_TRUE(boss->GetFloatParameters().empty());
    ASSERT_EQ(boss->GetIntParameters().size(), 1u);
    // Addresses are compared, not values: the list must point into this very copy, so that a buff
    // written through it reaches the copy's own health. The pointers are good only while the copy
    // lives.
    EXPECT_EQ(boss->GetIntParameters()[0], &boss->HP);

    std::unique_ptr<ActorConfig> copy = Shipped("Skydiver").GetCopy();
    auto& skydiver = dynamic_cast<FiringActorConfig&>(*copy);
    // The order is part of the contract, since callers may pick a parameter by its index; the
    // first one is the ammunition's damage.
    const std::vector<Meta::Upgrades::FloatUpgradeableParameter*> expected{
        &skydiver.AmmoConfig.Damage,   &skydiver.AmmoConfig.AOERadius, &skydiver.AmmoConfig.PiercedObjects,
        &skydiver.AmmoConfig.MovementSpeed, &skydiver.DelayBetweenShoots, &skydiver.ViewRadius,
        &skydiver.MovementSpeed};
    EXPECT_EQ(skydiver.GetFloatParameters(), expected);
    ASSERT_EQ(skydiver.GetIntParameters().size(), 1u);
    EXPECT_EQ(skydiver.GetIntParameters()[0], &skydiver.HP);
}

TEST_F(ActorConfigTest, CopiesKeepTheirKindAndABuffOnOneChangesNeitherTheOtherNorTheAsset) {
    const auto& asset = dynamic_cast<const HelicopterConfig&>(Shipped("Helicopter"));
    const float damage = asset.AmmoConfig.Damage.Value();
    const int hp = asset.HP.Value();
    std::unique_ptr<ActorConfig> first = asset.GetCopy();
    std::unique_ptr<ActorConfig> second = asset.GetCopy();
    // Copied through the base type, the configuration must still be a whole helicopter and not be
    // cut down to its base part.
    ASSERT_EQ(typeid(*first), typeid(HelicopterConfig));
    EXPECT_EQ(dynamic_cast<HelicopterConfig&>(*first).AngularSpeed, asset.AngularSpeed);

    // What the buff system does: change the listed parameters of the copy.
    for (Meta::Upgrades::FloatUpgradeableParameter* parameter : first->GetFloatParameters()) {
        parameter->AdditionalMultiplier = 2.0f;
    }
    // The amount is added to the health as it is, so the copy ends at hp + 10.
    first->GetIntParameters()[0]->AdditionalTotalAmount = 10.0f;

    const auto& boosted = dynamic_cast<const FiringActorConfig&>(*first);
    const auto& other = dynamic_cast<const FiringActorConfig&>(*second);
    EXPECT_FLOAT_EQ(boosted.AmmoConfig.Damage.Value(), 2.0f * damage);
    EXPECT_EQ(boosted.HP.Value(), hp + 10);
    // The ammunition is nested in the configuration, so it has to be copied with it; if the copies
    // shared it, the doubled damage would show here.
    EXPECT_FLOAT_EQ(other.AmmoConfig.Damage.Value(), damage) << "the other actor's ammunition";
    EXPECT_EQ(other.HP.Value(), hp);
    EXPECT_FLOAT_EQ(asset.AmmoConfig.Damage.Value(), damage) << "the asset";
    EXPECT_EQ(asset.HP.Value(), hp);
}

TEST_F(ActorConfigTest, IntParametersWorkInFloatsAndTruncateTowardZero) {
    Meta::Upgrades::IntUpgradeableParameter hp(3);
    EXPECT_EQ(hp.Value(), 3) << "a multiplier never set reads as 1";
    hp.AdditionalMultiplier = 1.5f;
    EXPECT_EQ(hp.Value(), 4);
    hp.AdditionalTotalAmount = -5.2f;
    EXPECT_EQ(hp.Value(), -0);
    hp.AdditionalTotalAmount = -6.0f;
    EXPECT_EQ(hp.Value(), -1);
}

// What describes the case in a failure message, and Named is the text that the error must contain,
// so that whoever edits the asset can find the bad entry.
struct BrokenAsset {
    const char* What;
    const char* Json;
    const char* Named;
};

class BrokenActorsConfigTest : public ActorConfigTest, public ::testing::WithParamInterface<BrokenAsset> {};

TEST_P(BrokenActorsConfigTest, IsRefusedNamingTheEntry) {
    try {
        Engine::Json::Parse<ActorsConfig>(GetParam().Json, "Configs/ActorsConfig");
        // Reached only when the parse did not throw. An exception of another type than JsonError
        // is not caught below and fails the test as well.
        FAIL() << GetParam().What << " was read";
    } catch (const Engine::JsonError& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().Named), std::string::npos) << error.what();
    }
}

// A repeated name is reported at the second entry, Actors[1], as the first one was fine when it
// was read. The unknown kind is reported by the type name written in the asset.
INSTANTIATE_TEST_SUITE_P(
    Entries, BrokenActorsConfigTest,
    ::testing::Values(
        BrokenAsset{"a null entry", R"({"Actors": [null]})", "Actors[0]"},
        BrokenAsset{"a nameless entry", R"({"Actors": [{"$type": "ActorConfig"}]})", "Name"},
        BrokenAsset{"a repeated name",
                    R"({"Actors": [{"$type": "ActorConfig", "Name": "A"}, {"$type": "BossConfig", "Name": "A"}]})",
                    "Actors[1]"},
        BrokenAsset{"unknown ammunition",
                    R"({"Actors": [{"$type": "FiringActorConfig", "Name": "A", "AmmoConfig": "Nope"}]})",
                    "AmmoConfig"},
        BrokenAsset{"an unknown kind", R"({"Actors": [{"$type": "Dragon", "Name": "A"}]})", "Dragon"}));

} // namespace
} // namespace Rampart::Combat::Actors
