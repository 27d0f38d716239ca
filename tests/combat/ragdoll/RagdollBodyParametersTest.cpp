/*
 * Checks the table of physical values per bone in its three sources: a newly made asset, a JSON
 * text, and a load by path. Entries read from a file take the place of the built-in ones, with
 * fields left out falling back to their defaults, and Find gives the first entry of a type or
 * null. A value out of range makes parsing throw an error that names both the file and the field,
 * so whoever edits the content can find it.
 */
#include "combat/ragdoll/RagdollBodyParameters.h"

#include "engine/json/JsonError.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace Rampart::Combat::Ragdoll {
namespace {

TEST(RagdollBodyParametersTest, ANewAssetHoldsADefaultEntryForEveryBoneButTheFeet) {
    const RagdollBodyParameters fresh;
    // The order matters as well as the set, since other tests rely on Head being the last entry.
    const std::vector<BoneType> expected = {BoneType::Pelvis,      BoneType::LeftHips,  BoneType::LeftKnee,
                                            BoneType::RightHips,   BoneType::RightKnee, BoneType::LeftArm,
                                            BoneType::LeftElbow,   BoneType::RightArm,  BoneType::RightElbow,
                                            BoneType::MiddleSpine, BoneType::Head};
    ASSERT_EQ(fresh.data.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(fresh.data[i].type, expected[i]) << "entry " << i;
        EXPECT_FLOAT_EQ(fresh.data[i].mass, 3.125f);
    }
    // A null from Find means that the table has nothing to say about the bone, which is a normal
    // state for the feet.
    EXPECT_EQ(fresh.Find(BoneType::LeftFoot), nullptr);
    EXPECT_EQ(fresh.Find(BoneType::RightFoot), nullptr);
}

TEST(RagdollBodyParametersTest, AFileReplacesTheNewAssetsEntriesAndFindTakesTheFirstOfAType) {
    // Types are written as numbers: 12 is Head and 3 is LeftFoot. The two Head entries are both
    // kept in the list, and Find returns the one of mass 1.5 because it comes first.
    const auto asset = Engine::Json::Parse<RagdollBodyParameters>(
        R"({"data": [{"type": 12, "mass": 1.5}, {"type": 3}, {"type": 12, "mass": 4}]})",
        "Ragdolls/Test.json");
    ASSERT_EQ(asset.data.size(), 3u);
    ASSERT_NE(asset.Find(BoneType::Head), nullptr);
    EXPECT_FLOAT_EQ(asset.Find(BoneType::Head)->mass, 1.5f);
    EXPECT_FLOAT_EQ(asset.Find(BoneType::LeftFoot)->angularDrag, 0.05f)
        << "missing fields keep their defaults";
    // The defaults include a pelvis, so a null here shows that the file's entries replaced them
    // and were not added to them.
    EXPECT_EQ(asset.Find(BoneType::Pelvis), nullptr);
}

struct BrokenEntry {
    const char* What;
    const char* Entry;
    // The path of the field that the error text has to contain.
    const char* Named;
};

class BrokenRagdollBodyParametersTest : public ::testing::TestWithParam<BrokenEntry> {};

TEST_P(BrokenRagdollBodyParametersTest, IsRefusedNamingTheField) {
    // A valid entry goes in front, so the broken one sits at index 1 and the error must count
    // entries to name data[1].
    const std::string json = std::string(R"({"data": [{"type": 0}, )") + GetParam().Entry + "]}";
    try {
        Engine::Json::Parse<RagdollBodyParameters>(json, "Ragdolls/Test.json");
        // Reached when parsing did not throw. FAIL raises no JsonError, so the handler below does
        // not swallow it.
        FAIL() << GetParam().What << " was read";
    } catch (const Engine::JsonError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("Ragdolls/Test.json"), std::string::npos) << message;
        EXPECT_NE(message.find(GetParam().Named), std::string::npos) << message;
    }
}

// Limits are tested from just outside: 13 follows Head's 12, a mass of zero is refused, and swings
// of 190 and -5 fall outside 0 to 180. A low twist of 30 over a high one of 10 is reported against
// highTwist, although both values are fine alone.
INSTANTIATE_TEST_SUITE_P(
    Entries, BrokenRagdollBodyParametersTest,
    ::testing::Values(
        BrokenEntry{"an unknown bone type", R"({"type": 13})", "data[1].type"},
        BrokenEntry{"a negative bone type", R"({"type": -1})", "data[1].type"},
        BrokenEntry{"no mass", R"({"type": 1, "mass": 0})", "data[1].mass"},
        BrokenEntry{"a negative drag", R"({"type": 1, "drag": -0.5})", "data[1].drag"},
        BrokenEntry{"a negative angular drag", R"({"type": 1, "angularDrag": -1})", "data[1].angularDrag"},
        BrokenEntry{"a swing past half a turn", R"({"type": 1, "swing1": {"limit": 190}})", "data[1].swing1"},
        BrokenEntry{"a negative swing", R"({"type": 1, "swing2": {"limit": -5}})", "data[1].swing2"},
        BrokenEntry{"a bounce above 1", R"({"type": 1, "swing2": {"bounciness": 1.5}})", "data[1].swing2"},
        BrokenEntry{"a negative contact distance", R"({"type": 1, "lowTwist": {"contactDistance": -1}})",
                    "data[1].lowTwist"},
        BrokenEntry{"a low twist past half a turn", R"({"type": 1, "lowTwist": {"limit": -200}})",
                    "data[1].lowTwist"},
        BrokenEntry{"a low twist above the high one",
                    R"({"type": 1, "lowTwist": {"limit": 30}, "highTwist": {"limit": 10}})",
                    "data[1].highTwist"},
        BrokenEntry{"a high twist of negative bounce", R"({"type": 1, "highTwist": {"bounciness": -0.1}})",
                    "data[1].highTwist"}),
    [](const ::testing::TestParamInfo<BrokenEntry>& entry) {
        // Test names may not contain spaces, so letters and digits alone are kept: \"no mass\"
        // becomes \"nomass\". The cast is needed because isalnum is undefined for negative char
        // values.
        std::string name;
        for (const char* c = entry.param.What; *c; ++c) {
            if (std::isalnum(static_cast<unsigned char>(*c))) {
                name += *c;
            }
        }
        return name;
    });

// A path with no asset behind it gives null and does not throw, unlike a text that is there but
// broken.
TEST(RagdollBodyParametersTest, AMissingAssetLoadsAsNone) {
    EXPECT_EQ(RagdollBodyParameters::Load("Ragdolls/NoSuchBody"), nullptr);
}

} // namespace
} // namespace Rampart::Combat::Ragdoll
