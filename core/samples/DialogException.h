#pragma once
// Samples and diagnostics kept with the framework: `DialogException` (errors to the
// log), `Example` (the subscription-owning component pattern), `SRExample` and
// `SRPreferences` (polymorphic-reference samples), and the `AudioClipSettings`
// record. None takes part in the game's logic. Uses the engine's log and objects and
// the event disposals.

#include <string_view>

namespace Rampart::Core::Samples {

class DialogException {
public:
    DialogException() = delete;

    // Writes `message` to the log at error level.
    static void ShowError(std::string_view message);
};

} // namespace Rampart::Core::Samples
