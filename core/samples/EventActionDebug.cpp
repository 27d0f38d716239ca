/*
 * Logs a fixed name for each pointer callback and ignores the event data, so the log shows which
 * events arrive and in what order.
 */
#include "core/samples/EventActionDebug.h"

#include "engine/log/Log.h"
#include "engine/ui/UiPointerEvents.h"

namespace Rampart::Core::Samples {

void EventActionDebug::Awake() {
    Engine::UiPointerEvents::EnsureInstalled();
}

void EventActionDebug::OnPointerDown(const Engine::PointerEventData&) {
    Engine::Log::Info("OnPointerDown");
}

void EventActionDebug::OnPointerUp(const Engine::PointerEventData&) {
    Engine::Log::Info("OnPointerUp");
}

void EventActionDebug::OnBeginDrag(const Engine::PointerEventData&) {
    Engine::Log::Info("OnBeginDrag");
}

void EventActionDebug::OnEndDrag(const Engine::PointerEventData&) {
    Engine::Log::Info("OnEndDrag");
}

void EventActionDebug::OnDrag(const Engine::PointerEventData&) {
    // Written on each call without merging, so repeated drag events repeat this line.
    Engine::Log::Info("OnDrag");
}

} // namespace Rampart::Core::Samples
