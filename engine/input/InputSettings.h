#pragma once
// `InputSettings`: the project's named virtual buttons, read from the JSON asset
// "ProjectSettings/Input" (resources/ProjectSettings/Input.json). A virtual button is
// a name that game code asks about (`Input::GetButton("Submit")`) and the keys and
// mouse buttons that press it; any of them held holds the button.
//
// In the file, keys are named as KeyNames.h names them:
//     {"Buttons": [{"Name": "Submit", "Keys": ["Return", "Space"], "MouseButtons": []}]}

#include "engine/input/VirtualButton.h"
#include "engine/json/Field.h"

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace Engine {

// One button as the file writes it.
struct VirtualButtonRecord {
    std::string Name;
    std::vector<std::string> Keys;
    std::vector<int> MouseButtons;

    static constexpr auto Fields() {
        return std::make_tuple(Field("Name", &VirtualButtonRecord::Name),
                               Field("Keys", &VirtualButtonRecord::Keys),
                               Field("MouseButtons", &VirtualButtonRecord::MouseButtons));
    }
};

struct InputSettings {
    static constexpr std::string_view AssetPath = "ProjectSettings/Input";

    std::vector<VirtualButtonRecord> Buttons;

    static constexpr auto Fields() { return std::make_tuple(Field("Buttons", &InputSettings::Buttons)); }

    // The settings asset, or no buttons when it does not exist. Throws JsonError naming
    // the file and the field when it is broken: not JSON, a value of the wrong type, an
    // empty or repeated button name, a key name KeyNames.h does not know, a mouse button
    // outside 0..2.
    static InputSettings Load();

    // The checked buttons of these settings; throws as Load does, with `source` naming
    // them in the message.
    std::vector<VirtualButton> ToButtons(std::string_view source) const;
};

} // namespace Engine
