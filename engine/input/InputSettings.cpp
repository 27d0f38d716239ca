/*
 * Loads the virtual button records from the JSON asset and turns them into checked buttons with
 * real key codes. Load runs ToButtons only for its checks and drops the result, so whoever needs
 * the buttons calls ToButtons again on the returned settings. Problems with a record go through
 * Fail, which throws, so a caller gets the whole list or none of it.
 */
#include "engine/input/InputSettings.h"

#include "engine/input/InputState.h"
#include "engine/input/KeyNames.h"
#include "engine/json/JsonError.h"
#include "engine/resources/Resources.h"

#include <fmt/format.h>

#include <optional>

namespace Engine {
namespace {

[[noreturn]] void Fail(std::string_view source, std::string_view field, std::string_view problem) {
    throw JsonError(fmt::format("{0}: field '{1}': {2}", source, field, problem));
}

} // namespace

InputSettings InputSettings::Load() {
    std::optional<InputSettings> loaded = Resources::LoadJson<InputSettings>(AssetPath);
    if (!loaded) {
        return InputSettings{};
    }
    // Checked here, at load, so that a broken file stops the game at start and not at
    // the first press of the broken button.
    loaded->ToButtons(fmt::format("{0}.json", AssetPath));
    // Dereferencing the optional gives an lvalue, so without the move the records would be copied.
    return std::move(*loaded);
}

std::vector<VirtualButton> InputSettings::ToButtons(std::string_view source) const {
    std::vector<VirtualButton> buttons;
    buttons.reserve(Buttons.size());
    for (size_t i = 0; i < Buttons.size(); ++i) {
        const VirtualButtonRecord& record = Buttons[i];
        if (record.Name.empty()) {
            Fail(source, fmt::format("Buttons[{0}].Name", i), "a button needs a name");
        }
        // Only earlier records are compared, so the later of two equal names is the one reported:
        // with "Fire" at 0 and 2, the error is on Buttons[2].Name and points back to Buttons[0].
        for (size_t j = 0; j < i; ++j) {
            if (Buttons[j].Name == record.Name) {
                Fail(source, fmt::format("Buttons[{0}].Name", i),
                     fmt::format("\"{0}\" already names Buttons[{1}]", record.Name, j));
            }
        }
        VirtualButton button{record.Name, {}, {}};
        for (size_t k = 0; k < record.Keys.size(); ++k) {
            std::optional<KeyCode> key = TryParseKeyCode(record.Keys[k]);
            if (!key) {
                Fail(source, fmt::format("Buttons[{0}].Keys[{1}]", i, k),
                     fmt::format("\"{0}\" names no key", record.Keys[k]));
            }
            button.Keys.push_back(*key);
        }
        for (size_t m = 0; m < record.MouseButtons.size(); ++m) {
            int mouseButton = record.MouseButtons[m];
            // The message below spells out 0..2 by hand, so it must change together with
            // MouseButtonCount.
            if (mouseButton < 0 || mouseButton >= InputState::MouseButtonCount) {
                Fail(source, fmt::format("Buttons[{0}].MouseButtons[{1}]", i, m),
                     fmt::format("{0} is outside 0..2", mouseButton));
            }
            button.MouseButtons.push_back(mouseButton);
        }
        buttons.push_back(std::move(button));
    }
    return buttons;
}

} // namespace Engine
