#include "battle/constructor/DragManager.h"

#include "combat/drag/DragObject.h"

namespace Corvane::Rampart::Core::Constructor {

void DragManager::StartDrag(DragObject& draggable) {
    _current = Engine::Ref<DragObject>(draggable);
    DragStarted.Raise(_current);
}

void DragManager::EndDrag() {
    Engine::Ref<DragObject> ended = _current;
    if (!ended) {
        _current.Reset();
        return;
    }
    DragEnded.Raise(ended);
    // A handler may already have started the next drag; that one stays current.
    if (_current == ended) {
        _current.Reset();
    }
}

} // namespace Corvane::Rampart::Core::Constructor
