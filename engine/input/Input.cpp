/*
 * Forwards static polling calls to whichever InputState is installed, through one process-wide
 * pointer that is not owned here. Reads pass through a check that reports a missing state and lets
 * the caller answer with a neutral value. Named-button reads also fill in the state's button table
 * on first need, so Install has to come before them.
 */
#include "engine/input/Input.h"

#include "engine/input/InputSettings.h"
#include "engine/input/InputState.h"
#include "engine/log/Contract.h"

#include <string>

namespace Engine {
namespace {

// Borrowed, never deleted here; null means that reads give their neutral values.
InputState* g_installed = nullptr;
// Game code polls every frame; one report per uninstalled stretch is enough, and
// the reads after it are refused silently.
bool g_reportedMissing = false;

const InputState* Require() {
    if (g_installed != nullptr) {
        return g_installed;
    }
    if (!g_reportedMissing) {
        // Set before reporting, so a read made during the report cannot start another one.
        g_reportedMissing = true;
        ContractFailed("Input: read with no InputState installed; reading as nothing pressed. The frame "
                       "loop installs one, a test installs its own with Input::Install");
    }
    return nullptr;
}

// The buttons come from the project file the first time a state is asked about one.
const InputState* RequireWithButtons() {
    // Takes the pointer directly because Require returns a const state, and setting the buttons
    // needs a mutable one.
    InputState* state = g_installed;
    if (state == nullptr) {
        return Require();
    }
    // The table is stored in the state, so a newly installed state without buttons loads its own.
    // If loading throws, nothing is set and the next named read tries again.
    if (!state->HasVirtualButtons()) {
        state->SetVirtualButtons(
            InputSettings::Load().ToButtons(std::string(InputSettings::AssetPath) + ".json"));
    }
    return state;
}

} // namespace

void Input::Install(InputState* state) {
    g_installed = state;
    // Rearms the report even when `state` is null, so a read after uninstalling is reported again.
    g_reportedMissing = false;
}

// Does not go through Require: asking whether a state is installed is legal with none, and reports
// nothing.
InputState* Input::Installed() {
    return g_installed;
}

bool Input::GetMouseButton(int button) {
    const InputState* state = Require();
    return state != nullptr && state->GetMouseButton(button);
}

bool Input::GetMouseButtonDown(int button) {
    const InputState* state = Require();
    return state != nullptr && state->GetMouseButtonDown(button);
}

bool Input::GetMouseButtonUp(int button) {
    const InputState* state = Require();
    return state != nullptr && state->GetMouseButtonUp(button);
}

Vector2 Input::MousePosition() {
    const InputState* state = Require();
    // Without a state this is the picture's bottom-left corner, which a caller cannot tell from a
    // real pointer position there.
    return state != nullptr ? state->MousePosition() : Vector2::Zero();
}

Vector2 Input::MouseScrollDelta() {
    const InputState* state = Require();
    return state != nullptr ? state->MouseScrollDelta() : Vector2::Zero();
}

int Input::TouchCount() {
    const InputState* state = Require();
    return state != nullptr ? state->TouchCount() : 0;
}

Touch Input::GetTouch(int index) {
    const InputState* state = Require();
    // The index is passed on unchecked; with no state, any index gives a default Touch.
    return state != nullptr ? state->GetTouch(index) : Touch{};
}

bool Input::GetKey(KeyCode key) {
    const InputState* state = Require();
    return state != nullptr && state->GetKey(key);
}

bool Input::GetKeyDown(KeyCode key) {
    const InputState* state = Require();
    return state != nullptr && state->GetKeyDown(key);
}

bool Input::GetKeyUp(KeyCode key) {
    const InputState* state = Require();
    return state != nullptr && state->GetKeyUp(key);
}

bool Input::MultiTouchEnabled() {
    const InputState* state = Require();
    return state != nullptr && state->MultiTouchEnabled();
}

void Input::SetMultiTouchEnabled(bool enabled) {
    // Require is called only for its report. The setting is dropped, not kept for a state
    // installed later.
    if (g_installed == nullptr) {
        Require();
        return;
    }
    g_installed->SetMultiTouchEnabled(enabled);
}

bool Input::GetButton(std::string_view name) {
    const InputState* state = RequireWithButtons();
    return state != nullptr && state->GetButton(name);
}

bool Input::GetButtonDown(std::string_view name) {
    const InputState* state = RequireWithButtons();
    return state != nullptr && state->GetButtonDown(name);
}

bool Input::GetButtonUp(std::string_view name) {
    const InputState* state = RequireWithButtons();
    return state != nullptr && state->GetButtonUp(name);
}

} // namespace Engine
