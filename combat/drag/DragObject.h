#pragma once
// Drag: the component that lets a tower module follow the player's finger in the build
// stage.
//
// This folder owns `DragObject`. It uses the engine's objects, input and wired events,
// and the behaviour helpers. Main thread only.
//
// `DragObject`: a drag starts from `TryStartDrag` (only while `Active`) or
// `ForceStartDrag`, and ends in the frame the primary pointer is released. Start and
// end run the builder-wired events first, then the object's own events. Starting while
// already dragged reports the start again. Following the ground under the pointer and
// reporting to the drag hub come with the build stage.

#include "core/behaviours/Multicast.h"
#include "engine/objects/Behaviour.h"
#include "engine/ui/UiEvent.h"

#include <string>

namespace Rampart::Combat::Drag {

class DragObject : public Engine::Behaviour {
public:
    struct CallbackEvents {
        Engine::UiEvent<> StartDrag;
        Engine::UiEvent<> EndDrag;
    };

    // Set in the builder.
    CallbackEvents _events;

    Core::Behaviours::Multicast<DragObject> OnDragStarted;
    Core::Behaviours::Multicast<DragObject> OnDragEnded;

    // Whether TryStartDrag may start a drag; off until the builder turns it on.
    bool Active() const { return _isActive; }
    void SetActive(bool active) { _isActive = active; }
    bool IsDrag() const { return _isDrag; }

    void TryStartDrag();
    void ForceStartDrag();
    void EndDrag();

    void Update() override;

    std::string TypeName() const override { return "DragObject"; }

private:
    void StartDrag();

    bool _isDrag = false;
    bool _isActive = false;
};

} // namespace Rampart::Combat::Drag
