/*
 * Checks how an animator controller is built from a description, where names become indices and a
 * faulty description is refused with the path of the field at fault. Controllers come from JSON
 * text, from files under a temporary resource folder, or from data built in code. For the
 * refusals, one valid description is broken in a single place per table case, and the error must
 * name that place. The name hash used for the lookups is pinned down first.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/animation/AnimatorHash.h"
#include "engine/json/JsonError.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "tests/engine/animation/ControllerData.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

namespace RampartTests {
namespace {

using ::testing::HasSubstr;
using namespace Engine;
using namespace ControllerData;

// The standard check value of CRC-32: pins the hash to one algorithm, so saved or
// compiled-in hashes keep meaning the same names.
static_assert(AnimatorHash("123456789") == static_cast<int32_t>(0xCBF43926u));

// The literal and the std::string must hash alike, since lookups may be made with either. The
// names are compared in pairs because two with one hash could not be told apart by a lookup.
TEST(AnimatorHash, IsTheSameNumberForTheSameNameAndDiffersBetweenTheGamesNames) {
    EXPECT_EQ(AnimatorHash(""), 0);
    EXPECT_EQ(AnimatorHash("idle"), AnimatorHash(std::string("idle")));
    EXPECT_NE(AnimatorHash("idle"), AnimatorHash("Idle")) << "names are case sensitive";
    const char* names[] = {
        "MovementState", "idle",        "run",    "FlatImpact", "GettingUp",    "Attack",   "MolotowThrow",
        "ParashuteIdle", "FlyProgress", "GetUp",  "Fly",        "ThrowMolotov", "Fire",     "Idle",
        "Multiplier",    "Start",       "IsBlur", "Open",       "Close",        "Unlocked", "Success"};
    for (const char* a : names) {
        for (const char* b : names) {
            // Compares the text and not the pointers, so a name is skipped against itself.
            if (std::string(a) != b) {
                EXPECT_NE(AnimatorHash(a), AnimatorHash(b)) << a << " / " << b;
            }
        }
    }
}

// The order is deliberate: the default state comes second and the later event first, so that a
// builder which took the first state or kept the events as written would be caught. Idle's length
// and Fire's exit time are left out to bring in the defaults.
const char* const WeaponJson = R"({
    "Name": "Weapon",
    "Parameters": [{"Name": "Multiplier", "Type": "Float", "DefaultFloat": 1},
                   {"Name": "Shoot", "Type": "Trigger"}],
    "Layers": [{
        "Name": "Base Layer",
        "DefaultState": "Idle",
        "States": [
            {"Name": "Fire", "Length": 0.5, "SpeedParameter": "Multiplier",
             "Events": [{"Time": 0.8, "FunctionName": "Late"},
                        {"Time": 0.2, "FunctionName": "FireAnimEvent"}],
             "Transitions": [{"To": "Idle", "HasExitTime": true}]},
            {"Name": "Idle", "Loop": true}
        ],
        "AnyStateTransitions": [{"To": "Fire", "Conditions": [{"Parameter": "Shoot", "Mode": "If"}]}]
    }]
})";

// Names turn into places in the lists: Idle is state 1, Shoot parameter 1, Multiplier parameter 0.
// A state is found by its own name or with its layer's name and a dot in front, and an unknown one
// gives −1.
TEST(AnimatorController, BuildsFromJsonWithNamesResolved) {
    auto controller = AnimatorController::FromJson(WeaponJson, "Animators/Weapon.json");
    ASSERT_TRUE(controller);
    EXPECT_EQ(controller->Name(), "Weapon");
    ASSERT_EQ(controller->LayerCount(), 1);
    const auto& layer = controller->Layers()[0];
    EXPECT_EQ(layer.DefaultState, 1);
    EXPECT_EQ(controller->FindState(0, AnimatorHash("Fire")), 0);
    EXPECT_EQ(controller->FindState(0, AnimatorHash("Base Layer.Idle")), 1);
    EXPECT_EQ(controller->FindState(0, AnimatorHash("Walk")), -1);
    EXPECT_EQ(controller->FindParameter(AnimatorHash("Shoot")), 1);
    const auto& fire = layer.States[0];
    EXPECT_EQ(fire.SpeedParameter, 0);
    ASSERT_EQ(fire.Events.size(), 2u);
    EXPECT_EQ(fire.Events[0].FunctionName, "FireAnimEvent") << "events are sorted by time";
    EXPECT_EQ(layer.AnyStateTransitions[0].Destination, 0);
    EXPECT_EQ(fire.Transitions[0].ExitTime, 1.0f) << "defaults fill what the file leaves out";
}

TEST(AnimatorController, AJsonFileThatDoesNotReadOrBuildIsAnErrorNamingFileAndField) {
    try {
        // Fails while the file is being read: Loop is given a number where a boolean belongs.
        AnimatorController::FromJson(R"({"Layers": [{"States": [{"Name": "A", "Loop": 1}]}]})",
                                     "Animators/A.json");
        FAIL() << "expected a JsonError";
    } catch (const JsonError& error) {
        EXPECT_THAT(error.what(), HasSubstr("Animators/A.json: field 'Layers[0].States[0].Loop'"));
    }
    try {
        // Reads without trouble and fails in the building, where the transition's target is looked
        // up; the error still carries the file's name and the field's path.
        AnimatorController::FromJson(
            R"({"Layers": [{"States": [{"Name": "A", "Transitions": [{"To": "B", "HasExitTime": true}]}]}]})",
            "Animators/B.json");
        FAIL() << "expected a JsonError";
    } catch (const JsonError& error) {
        EXPECT_THAT(
            error.what(),
            HasSubstr("Animators/B.json: field 'Layers[0].States[0].Transitions[0].To': no state 'B'"));
    }
    EXPECT_THROW(
        AnimatorController::FromJson(R"({"Parameters": [{"Name": "P", "Type": "Double"}]})", "C.json"),
        JsonError);
}

TEST(AnimatorController, LoadsFromTheResourceFolderAndNamesTheFileItCannotBuild) {
    namespace fs = std::filesystem;
    // mkdtemp writes the folder's real name over the six X's, so the string has to be writable,
    // and root is taken from it after the call.
    std::string pattern = (fs::temp_directory_path() / "rampart-animators-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path root = pattern;
    fs::create_directories(root / "Animators");
    // The temporary stream is closed at the end of the statement, so the file is complete on disk
    // before it is loaded.
    std::ofstream(root / "Animators/Weapon.json") << WeaponJson;
    std::ofstream(root / "Animators/Broken.json") << R"({"Layers": [{"Name": "Base", "States": []}]})";
    Resources::SetRoot(root);

    // The asset is named without its extension, while the error below names the file with .json.
    auto weapon = AnimatorController::Load("Animators/Weapon");
    ASSERT_TRUE(weapon);
    EXPECT_EQ(weapon->Name(), "Weapon");
    EXPECT_FALSE(AnimatorController::Load("Animators/Missing")) << "a missing asset is empty, not an error";
    try {
        AnimatorController::Load("Animators/Broken");
        ADD_FAILURE() << "expected a JsonError";
    } catch (const JsonError& error) {
        EXPECT_THAT(error.what(), HasSubstr("Animators/Broken.json: field 'Layers[0].States'"));
    }

    // The root outlives this test, so it is set back before the folder it points to is removed.
    Resources::SetRoot({});
    fs::remove_all(root);
}

// A valid description that each case below breaks in one place.
AnimatorControllerData ValidData() {
    // One parameter of each type, so the cases that set a condition against the wrong type have
    // one to point at. The cases reach parameters, states and transitions by index, so changing an
    // order here changes what they break.
    AnimatorControllerData data;
    data.Name = "Unit";
    data.Parameters = {{"Run", AnimatorParameterType::Bool},
                       {"Attack", AnimatorParameterType::Trigger},
                       {"Speed", AnimatorParameterType::Float},
                       {"Mode", AnimatorParameterType::Int}};
    AnimatorLayerData layer;
    AnimatorStateData idle = State("idle", 1.0f, true);
    idle.Transitions.push_back(When("run", {{"Run", AnimatorConditionMode::If}}));
    AnimatorStateData run = State("run", 0.5f, true);
    run.SpeedParameter = "Speed";
    run.Events.push_back(Event(0.5f, "", "Step"));
    run.Transitions.push_back(When("idle", {{"Mode", AnimatorConditionMode::Equals, 0}}));
    // Copies both states, so their transitions and events have to be filled in before this line.
    layer.States = {idle, run};
    layer.AnyStateTransitions.push_back(When("run", {{"Attack", AnimatorConditionMode::If}}));
    data.Layers.push_back(layer);
    return data;
}

// Break spoils one place of a valid description, and Field is the path that the error must then
// give.
struct BrokenCase {
    const char* Name;
    std::function<void(AnimatorControllerData&)> Break;
    const char* Field;
};

class BrokenControllers : public ::testing::TestWithParam<BrokenCase> {};

// Builds a fresh valid description for each case, so no damage carries over to the next.
TEST_P(BrokenControllers, AreRefusedWithTheFieldNamed) {
    const BrokenCase& c = GetParam();
    AnimatorControllerData data = ValidData();
    c.Break(data);
    std::shared_ptr<const AnimatorController> controller;
    std::string error;
    EXPECT_FALSE(AnimatorController::TryBuild(data, controller, error));
    EXPECT_FALSE(controller) << "a refused build hands nothing out";
    // The closing quote is part of what is looked for: a case expecting
    // 'Layers[0].States[0].Transitions[0]' is not met by an error about a field inside that
    // transition.
    EXPECT_THAT(error, HasSubstr(std::string("field '") + c.Field + "'"));
}

// Gives the table its meaning: if the unbroken description were refused too, a case could not be
// put down to its own change.
TEST(AnimatorController, TheValidDescriptionOfTheBrokenCasesBuilds) {
    std::shared_ptr<const AnimatorController> controller;
    std::string error;
    EXPECT_TRUE(AnimatorController::TryBuild(ValidData(), controller, error)) << error;
    EXPECT_TRUE(controller);
}

// Returns a reference into the description, so that a case's change lands in the data being built;
// the index follows the order in ValidData.
AnimatorStateData& Idle(AnimatorControllerData& d) {
    return d.Layers[0].States[0];
}
AnimatorStateData& Run(AnimatorControllerData& d) {
    return d.Layers[0].States[1];
}

// Some changes break a second place as well, so the cases also fix the order of the checks.
// Renaming run to idle leaves the any-state transition without its target, yet the repeated name
// is reported; clearing Attack's name leaves a condition without its parameter, yet the parameter
// is named. Event times are fractions of a state's length: Weapon's event at 0.8 builds with a
// length of 0.5, so 1.5 lies past the end.
INSTANTIATE_TEST_SUITE_P(
    Table, BrokenControllers,
    ::testing::Values(
        BrokenCase{"NoLayer", [](auto& d) { d.Layers.clear(); }, "Layers"},
        BrokenCase{"LayerWithoutStates", [](auto& d) { d.Layers[0].States.clear(); }, "Layers[0].States"},
        BrokenCase{"SecondLayerSameName", [](auto& d) { d.Layers.push_back(d.Layers[0]); }, "Layers[1].Name"},
        BrokenCase{"UnnamedParameter", [](auto& d) { d.Parameters[1].Name = ""; }, "Parameters[1].Name"},
        BrokenCase{"RepeatedParameter", [](auto& d) { d.Parameters[2].Name = "Run"; }, "Parameters[2].Name"},
        BrokenCase{"RepeatedState", [](auto& d) { Run(d).Name = "idle"; }, "Layers[0].States[1].Name"},
        BrokenCase{"UnknownDefault", [](auto& d) { d.Layers[0].DefaultState = "walk"; },
                   "Layers[0].DefaultState"},
        BrokenCase{"NegativeLength", [](auto& d) { Run(d).Length = -1.0f; }, "Layers[0].States[1].Length"},
        BrokenCase{"InfiniteSpeed", [](auto& d) { Run(d).Speed = INFINITY; }, "Layers[0].States[1].Speed"},
        BrokenCase{"SpeedParameterNotFloat", [](auto& d) { Run(d).SpeedParameter = "Mode"; },
                   "Layers[0].States[1].SpeedParameter"},
        BrokenCase{"UnknownSpeedParameter", [](auto& d) { Run(d).SpeedParameter = "Pace"; },
                   "Layers[0].States[1].SpeedParameter"},
        BrokenCase{"EventPastTheEnd", [](auto& d) { Run(d).Events[0].Time = 1.5f; },
                   "Layers[0].States[1].Events[0].Time"},
        BrokenCase{"EventWithoutFunction", [](auto& d) { Run(d).Events[0].FunctionName = ""; },
                   "Layers[0].States[1].Events[0].FunctionName"},
        BrokenCase{"UnknownDestination", [](auto& d) { Idle(d).Transitions[0].To = "walk"; },
                   "Layers[0].States[0].Transitions[0].To"},
        BrokenCase{"UnknownConditionParameter",
                   [](auto& d) { Idle(d).Transitions[0].Conditions[0].Parameter = "Go"; },
                   "Layers[0].States[0].Transitions[0].Conditions[0].Parameter"},
        BrokenCase{
            "GreaterOnABool",
            [](auto& d) { Idle(d).Transitions[0].Conditions[0].Mode = AnimatorConditionMode::Greater; },
            "Layers[0].States[0].Transitions[0].Conditions[0].Mode"},
        BrokenCase{"EqualsOnAFloat",
                   [](auto& d) {
                       // Replaces the whole condition, since both the parameter and the mode have
                       // to change. Equals is accepted on the integer Mode, as run's own
                       // transition shows, but not on a float.
                       Idle(d).Transitions[0].Conditions[0] = {"Speed", AnimatorConditionMode::Equals, 1.0f};
                   },
                   "Layers[0].States[0].Transitions[0].Conditions[0].Mode"},
        BrokenCase{"IfNotOnATrigger",
                   [](auto& d) {
                       // Attack is a trigger, for which ValidData's If is accepted; its negation
                       // is not.
                       d.Layers[0].AnyStateTransitions[0].Conditions[0].Mode = AnimatorConditionMode::IfNot;
                   },
                   "Layers[0].AnyStateTransitions[0].Conditions[0].Mode"},
        BrokenCase{"NegativeDuration", [](auto& d) { Idle(d).Transitions[0].Duration = -0.1f; },
                   "Layers[0].States[0].Transitions[0].Duration"},
        BrokenCase{"OffsetPastTheEnd", [](auto& d) { Idle(d).Transitions[0].Offset = 2.0f; },
                   "Layers[0].States[0].Transitions[0].Offset"},
        BrokenCase{"NeitherExitTimeNorCondition", [](auto& d) { Idle(d).Transitions[0].Conditions.clear(); },
                   "Layers[0].States[0].Transitions[0]"},
        BrokenCase{"AnyStateWithoutCondition",
                   [](auto& d) { d.Layers[0].AnyStateTransitions[0].Conditions.clear(); },
                   "Layers[0].AnyStateTransitions[0]"},
        BrokenCase{"AnyStateWithExitTime",
                   [](auto& d) { d.Layers[0].AnyStateTransitions[0].HasExitTime = true; },
                   "Layers[0].AnyStateTransitions[0]"}),
    [](const auto& testInfo) { return std::string(testInfo.param.Name); });

} // namespace
} // namespace RampartTests
