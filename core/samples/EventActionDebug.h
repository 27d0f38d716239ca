#pragma once
// `EventActionDebug`: a diagnostic component for an interface element; it writes the
// name of each pointer event that reaches it to the log.

#include "engine/input/PointerEventHandlers.h"
#include "engine/objects/Behaviour.h"

#include <string>

namespace Rampart::Core::Samples {

class EventActionDebug : public Engine::Behaviour,
                         public Engine::IPointerDownHandler,
                         public Engine::IPointerUpHandler,
                         public Engine::IBeginDragHandler,
                         public Engine::IEndDragHandler,
                         public Engine::IDragHandler {
public:
    // Interface pointer events reach it only once their delivery runs.
    void Awake() override;
    void OnPointerDown(const Engine::PointerEventData& eventData) override;
    void OnPointerUp(const Engine::PointerEventData& eventData) override;
    void OnBeginDrag(const Engine::PointerEventData& eventData) override;
    void OnEndDrag(const Engine::PointerEventData& eventData) override;
    void OnDrag(const Engine::PointerEventData& eventData) override;

    std::string TypeName() const override { return "EventActionDebug"; }
};

} // namespace Rampart::Core::Samples
