/*
 * Checks the step from the input settings file to the button table. Parsing only fills the
 * settings; the contents are checked in ToButtons, which either returns the buttons or throws a
 * JsonError naming the file and the exact field. The tests feed it a good text, the project's own
 * file and a table of broken texts.
 */
#include "engine/input/InputSettings.h"

#include "engine/json/Json.h"
#include "engine/json/JsonError.h"

#include <gtest/gtest.h>

#include <string>

namespace Engine {
namespace {

// Only reads the JSON into the settings. Faulty button names or keys get through here and come to
// light in ToButtons.
InputSettings Parse(const std::string& text) {
    return Json::Parse<InputSettings>(text, "Input.json");
}

TEST(InputSettingsTest, ReadsButtonsWithTheirKeysAndMouseButtons) {
    InputSettings settings = Parse(R"({"Buttons": [
        {"Name": "Submit", "Keys": ["Return", "Space"], "MouseButtons": []},
        {"Name": "Fire1", "Keys": [], "MouseButtons": [0, 2]}]})");
    std::vector<VirtualButton> buttons = settings.ToButtons("Input.json");
    // Stops the test on a wrong count, since the lines below index both entries.
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0].Name, "Submit");
    EXPECT_EQ(buttons[0].Keys, (std::vector<KeyCode>{KeyCode::Return, KeyCode::Space}));
    EXPECT_EQ(buttons[1].MouseButtons, (std::vector<int>{0, 2}));
}

// Runs the shipped settings through the same checks, so a bad edit to that file fails here.
TEST(InputSettingsTest, TheProjectFileLoadsAndIsSound) {
    InputSettings settings = InputSettings::Load();
    EXPECT_FALSE(settings.ToButtons("Input.json").empty());
}

// A settings text with one fault, and the path of the field that the error has to name.
struct BrokenCase {
    const char* Json;
    const char* Field;
};

class InputSettingsBrokenTest : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(InputSettingsBrokenTest, IsRefusedNamingTheField) {
    // Kept outside the try block, so that an error thrown while parsing fails the test and cannot
    // pass for the expected refusal.
    InputSettings settings = Parse(GetParam().Json);
    try {
        settings.ToButtons("Input.json");
        // Reached only when ToButtons accepts the broken text.
        FAIL() << "accepted " << GetParam().Json;
    } catch (const JsonError& error) {
        std::string message = error.what();
        EXPECT_NE(message.find("Input.json"), std::string::npos) << message;
        // Looks for the path within the message, leaving the rest of the wording free to change.
        EXPECT_NE(message.find(GetParam().Field), std::string::npos) << message;
    }
}

// The paths count from zero and point at the culprit: of two buttons named "A" the second is
// blamed, and in ["Space", "Enter"] the fault is Keys[1], as "Space" is a known name. "None" is
// refused as a key, and mouse buttons 3 and -1 lie just outside the range 0 to 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, InputSettingsBrokenTest,
    ::testing::Values(
        BrokenCase{R"({"Buttons": [{"Name": "", "Keys": ["A"]}]})", "Buttons[0].Name"},
        BrokenCase{R"({"Buttons": [{"Name": "A"}, {"Name": "A"}]})", "Buttons[1].Name"},
        BrokenCase{R"({"Buttons": [{"Name": "A", "Keys": ["Space", "Enter"]}]})", "Buttons[0].Keys[1]"},
        BrokenCase{R"({"Buttons": [{"Name": "A", "Keys": ["None"]}]})", "Buttons[0].Keys[0]"},
        BrokenCase{R"({"Buttons": [{"Name": "A", "MouseButtons": [3]}]})", "Buttons[0].MouseButtons[0]"},
        BrokenCase{R"({"Buttons": [{"Name": "A", "MouseButtons": [-1]}]})", "Buttons[0].MouseButtons[0]"}));

} // namespace
} // namespace Engine
