#pragma once
// The names of keys as settings files write them: the KeyCode enumerator's own name
// ("Return", "LeftArrow", "Alpha1"), compared exactly.

#include "engine/input/KeyCode.h"

#include <optional>
#include <string_view>

namespace Engine {

// The name of a real key; "None" for KeyCode::None and for values outside the enumeration.
std::string_view KeyCodeName(KeyCode key);

// The key named `name`, or empty when no key has that name ("None" included: a
// settings file that binds nothing leaves the key out).
std::optional<KeyCode> TryParseKeyCode(std::string_view name);

} // namespace Engine
