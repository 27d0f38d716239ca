/*
 * Checks tower presets as polymorphic objects and the reading of a catalogue entry from JSON. The
 * first tests build presets in code and work through the base class: a copy must keep its dynamic
 * type and detach its values, and the parameter lists must point at the preset's own fields. The
 * later tests wrap a preset's JSON in a small entry, parse it as a BlockConfig, and inspect either
 * the resulting preset or the text of the JsonError. Guns name their ammunition, so those cases
 * also need the shared WeaponsConfig to hold "Bullet" and "Rocket".
 */
#include "battle/tower/BlockPreset.h"

#include "battle/tower/AttackingBlockPreset.h"
#include "battle/tower/BlockConfig.h"
#include "battle/tower/BuffBlockPreset.h"
#include "battle/tower/MoneyBlockPreset.h"
#include "battle/tower/ShieldBlockPreset.h"
#include "combat/weapons/WeaponsConfig.h"
#include "engine/json/Json.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

using Rampart::Battle::Tower::AttackingBlockPreset;
using Rampart::Battle::Tower::BlockConfig;
using Rampart::Battle::Tower::BlockPreset;
using Rampart::Battle::Tower::BuffBlockPreset;
using Rampart::Battle::Tower::MoneyBlockPreset;
using Rampart::Battle::Tower::ShieldBlockPreset;
using Rampart::Combat::Weapons::WeaponsConfig;

// An enemy tower's buffs work on copies: a copy of any kind is of that kind (a money
// preset copied as a plain preset would lose its rewards), holds the same values, and
// changes apart from the shared preset.
TEST(BlockPresetTest, ACopyKeepsTheKindAndTheValuesAndChangesApart) {
    struct Kind {
        const char* Name;
        // Returns the base pointer whatever it makes, so the loop below can reach the real kind
        // only through the virtual Copy.
        std::function<std::unique_ptr<BlockPreset>()> Make;
    };
    const std::vector<Kind> kinds = {
        {"BlockPreset",
         [] {
             return std::make_unique<BlockPreset>();
         }},
        {"AttackingBlockPreset",
         [] {
             return std::make_unique<AttackingBlockPreset>();
         }},
        {"BuffBlockPreset",
         [] {
             return std::make_unique<BuffBlockPreset>();
         }},
        {"ShieldBlockPreset",
         [] {
             return std::make_unique<ShieldBlockPreset>();
         }},
        {"MoneyBlockPreset",
         [] {
             return std::make_unique<MoneyBlockPreset>();
         }},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.Name);
        std::unique_ptr<BlockPreset> original = kind.Make();
        original->Hp.ValueBase = 120;
        original->Price = 35;

        std::unique_ptr<BlockPreset> copy = original->Copy();
        // Changed after copying: the original must still read 120 afterwards, which would fail if
        // the two shared their health.
        copy->Hp.ValueBase = 999;

        // On a reference to a polymorphic object typeid gives the dynamic type. Applied to the two
        // unique_ptrs it would compare the pointer types, which are equal for every kind.
        const BlockPreset& copied = *copy;
        const BlockPreset& shared = *original;
        EXPECT_EQ(typeid(copied), typeid(shared));
        EXPECT_EQ(copy->Price, 35);
        EXPECT_EQ(original->Hp.ValueBase, 120);
    }
}

// The type check above would pass for a copy that kept its class but dropped its own fields, so
// this one looks at a field that only the derived preset has.
TEST(BlockPresetTest, AMoneyPresetsCopyKeepsItsRewards) {
    MoneyBlockPreset original;
    original.Rewards.push_back(
        {Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyType::Gems, 2, 0});

    std::unique_ptr<BlockPreset> copy = original.Copy();

    // Gives null if the copy was cut down to a plain preset; the assertion then stops the test
    // before the pointer is used.
    auto* money = dynamic_cast<MoneyBlockPreset*>(copy.get());
    ASSERT_NE(money, nullptr);
    ASSERT_EQ(money->Rewards.size(), 1u);
    EXPECT_EQ(money->Rewards[0].Amount, 2);
}

// The lists are compared as addresses, in order. They must therefore hand out pointers to the
// preset's own fields, through which a caller can change it, and not to copies. Adding, dropping
// or reordering a parameter means updating the expected list.
TEST(BlockPresetTest, BuffsChangeTheHealthOfAnyPresetAndTheShotsOfAGun) {
    BlockPreset plain;
    EXPECT_TRUE(plain.GetFloatParameters().empty());
    EXPECT_EQ(plain.GetIntParameters(),
              (std::vector<Rampart::Meta::Upgrades::IntUpgradeableParameter*>{&plain.Hp}));

    AttackingBlockPreset gun;
    const std::vector<Rampart::Meta::Upgrades::FloatUpgradeableParameter*> expected = {
        &gun.DelayBetweenShoots,      &gun.DelayBetweenShootsInCycle, &gun.AnimationSpeedBoost,
        &gun.AmmoConfig.Damage,       &gun.AmmoConfig.AOERadius,      &gun.AmmoConfig.PiercedObjects,
        &gun.AmmoConfig.MovementSpeed};
    EXPECT_EQ(gun.GetFloatParameters(), expected);
    EXPECT_EQ(gun.GetIntParameters(),
              (std::vector<Rampart::Meta::Upgrades::IntUpgradeableParameter*>{&gun.Hp}));
}

// An entry with one preset of the given JSON, around it what every entry needs.
std::string EntryWithPreset(const std::string& preset) {
    // The text goes between the array brackets unchanged: "null" makes an array with one null
    // preset, and an empty string makes an empty array.
    return R"({"Name": "Test", "SaveKey": "Blocks.Test", "Presets": [)" + preset + "]}";
}

TEST(BlockPresetTest, PresetsReadAsTheKindTheirTagNames) {
    struct Case {
        const char* Tag;
        // A reference, because type_info cannot be copied; typeid results live until the program
        // ends.
        const std::type_info& Type;
    };
    const std::vector<Case> cases = {
        {"BlockPreset", typeid(BlockPreset)},
        {"AttackingBlockPreset", typeid(AttackingBlockPreset)},
        {"BuffBlockPreset", typeid(BuffBlockPreset)},
        {"ShieldBlockPreset", typeid(ShieldBlockPreset)},
        {"MoneyBlockPreset", typeid(MoneyBlockPreset)},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Tag);
        // A gun without ammunition is refused, as ABrokenEntryIsRefusedNamingTheField shows, so
        // only that tag gets the extra field. The money case, for example, reads {"$type":
        // "MoneyBlockPreset", "Price": 7}.
        const std::string extra =
            std::string(test.Tag) == "AttackingBlockPreset" ? R"(, "AmmoConfig": "Bullet")" : "";
        BlockConfig entry = Engine::Json::Parse<BlockConfig>(
            EntryWithPreset(R"({"$type": ")" + std::string(test.Tag) + R"(", "Price": 7)" + extra + "}"),
            "test");

        ASSERT_EQ(entry.Presets.size(), 1u);
        const BlockPreset& preset = *entry.Presets[0];
        EXPECT_EQ(typeid(preset), test.Type);
        EXPECT_EQ(preset.Price, 7);
        EXPECT_EQ(preset.DPSForTTK, 1) << "every kind starts with a weight of 1";
    }
}

TEST(BlockPresetTest, AGunPresetTakesACopyOfTheAmmunitionItNames) {
    BlockConfig entry = Engine::Json::Parse<BlockConfig>(
        EntryWithPreset(R"({"$type": "AttackingBlockPreset", "AmmoConfig": "Rocket"})"), "test");

    // The cast to a reference throws if the preset is of another kind, which fails the test at
    // this point.
    const auto& gun = dynamic_cast<const AttackingBlockPreset&>(*entry.Presets[0]);
    const Rampart::Combat::Ammo::AmmoConfig* shipped = WeaponsConfig::Instance().FindAmmo("Rocket");
    ASSERT_NE(shipped, nullptr);
    EXPECT_EQ(gun.AmmoName, "Rocket");
    EXPECT_EQ(gun.AmmoConfig.Name, "Rocket");
    EXPECT_EQ(gun.AmmoConfig.Damage.ValueBase, shipped->Damage.ValueBase);
    EXPECT_NE(&gun.AmmoConfig, shipped) << "the preset owns its ammunition";
}

// The game does not start on a broken catalogue: each of these names what is wrong.
TEST(BlockPresetTest, ABrokenEntryIsRefusedNamingTheField) {
    struct Case {
        const char* Name;
        std::string Text;
        // A fragment to find in the message, not the whole of it. Where it starts inside a field
        // path, the closing quote still pins the end of that path, so the error must name the
        // exact field.
        const char* Expected;
    };
    const std::vector<Case> cases = {
        {"unknown ammunition",
         EntryWithPreset(R"({"$type": "AttackingBlockPreset", "AmmoConfig": "Pebble"})"),
         "Presets[0].AmmoConfig': no ammunition 'Pebble'"},
        {"gun without ammunition", EntryWithPreset(R"({"$type": "AttackingBlockPreset"})"),
         "no ammunition ''"},
        {"null preset", EntryWithPreset("null"), "Presets[0]': a preset is null"},
        {"no presets", EntryWithPreset(""), "'Presets': the entry has no presets"},
        {"no save key", R"({"Name": "Test", "Presets": [{"$type": "BlockPreset"}]})", "'SaveKey'"},
        {"unknown kind", EntryWithPreset(R"({"$type": "LaserPreset"})"), "unknown type tag 'LaserPreset'"},
        {"null price", R"({"SaveKey": "k", "Presets": [{"$type": "BlockPreset"}], "Prices": [null]})",
         "Prices[0]"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        try {
            (void)Engine::Json::Parse<BlockConfig>(test.Text, "Blocks/Test.json");
            // Reached only when the parse returned normally. It records the failure without
            // leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "read without complaint";
        } catch (const Engine::JsonError& error) {
            EXPECT_NE(std::string(error.what()).find(test.Expected), std::string::npos) << error.what();
            // The source name handed to Parse must come back in the message, so that whoever reads
            // it knows which file to mend.
            EXPECT_NE(std::string(error.what()).find("Blocks/Test.json"), std::string::npos) << error.what();
        }
    }
}

} // namespace
