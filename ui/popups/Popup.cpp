#include "ui/popups/Popup.h"

#include "engine/objects/SceneObject.h"

namespace Rampart::UI::Popups {

void Popup::Close() {
    if (_isClosed) {
        return;
    }
    _isClosed = true;
    // Taken first: the handler may open another popup, which sets a new one.
    std::function<void()> closed = std::move(Closed);
    Closed = nullptr;
    if (closed) {
        closed();
    }
    Engine::Object::Destroy(GetSceneObject());
}

} // namespace Rampart::UI::Popups
