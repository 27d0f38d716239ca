#pragma once
// `ViewPopupData`: the payload of the view popup that can stand before a fight: what to
// run when the player closes it (the level starts the fight then).

#include <functional>

namespace Corvane::Rampart::Core::Data {

struct ViewPopupData {
    // Run once when the popup closes; may be empty.
    std::function<void()> CloseAction;
};

} // namespace Corvane::Rampart::Core::Data
