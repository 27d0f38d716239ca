/*
 * Executing the command raises the pause key on the event bus, with no arguments.
 */
#include "app/input/PauseResumeCommand.h"

#include "core/events/EventManager.h"
#include "core/events/MainEnumEvent.h"

namespace Rampart::App::Input {

void PauseResumeCommand::Execute() {
    Tq::EventManager::EventManager::Invoke(MainEnumEvent::Pause);
}

} // namespace Rampart::App::Input
