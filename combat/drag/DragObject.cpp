#include "combat/drag/DragObject.h"

#include "engine/input/Input.h"

namespace Rampart::Combat::Drag {

void DragObject::Update() {
    if (_isDrag && Engine::Input::GetMouseButtonUp(0)) {
        EndDrag();
    }
}

void DragObject::TryStartDrag() {
    if (!_isActive) {
        return;
    }
    StartDrag();
}

void DragObject::ForceStartDrag() {
    StartDrag();
}

void DragObject::StartDrag() {
    _isDrag = true;
    _events.StartDrag.Invoke();
    OnDragStarted.Raise();
}

void DragObject::EndDrag() {
    _isDrag = false;
    _events.EndDrag.Invoke();
    OnDragEnded.Raise();
}

} // namespace Rampart::Combat::Drag
