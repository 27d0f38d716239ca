/*
 * Hands error messages to the engine's log; no dialog is opened.
 */
#include "core/samples/DialogException.h"

#include "engine/log/Log.h"

namespace Rampart::Core::Samples {

void DialogException::ShowError(std::string_view message) {
    Engine::Log::Error(message);
}

} // namespace Rampart::Core::Samples
