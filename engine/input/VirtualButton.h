#pragma once
// `VirtualButton`: a name game code asks about and the controls that press it; any of
// them held holds the button (InputSettings.h reads them from the project's file).

#include "engine/input/KeyCode.h"

#include <string>
#include <vector>

namespace Engine {

struct VirtualButton {
    std::string Name;
    std::vector<KeyCode> Keys;
    std::vector<int> MouseButtons; // 0 left, 1 right, 2 middle
};

} // namespace Engine
