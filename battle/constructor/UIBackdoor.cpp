#include "battle/constructor/UIBackdoor.h"

#include "engine/log/Log.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiPointerEvents.h"

#include <cstddef>

namespace Corvane::Rampart::Core::Constructor {

void UIBackdoor::Awake() {
    Engine::UiPointerEvents::EnsureInstalled();
}

void UIBackdoor::OnPointerDown(const Engine::PointerEventData& eventData) {
    _onClicked.Invoke();
    if (Engine::UiRaycast::RaycastAll(eventData.Position, _hits) < 2) {
        return;
    }
    Engine::SceneObject* below = ElementBelow();
    if (below == nullptr) {
        return;
    }
    _newTarget = Engine::Ref<Engine::SceneObject>(below);
    Engine::Log::Info("Passing on click to {0}", below->Name());
    Engine::UiPointerEvents::SendPointerDown(*below, eventData);
}

Engine::SceneObject* UIBackdoor::ElementBelow() const {
    // Where the backdrop's own element is not among the hits, it stands in the topmost
    // place, so the second element is the one under it.
    std::size_t own = 0;
    for (std::size_t index = 0; index < _hits.size(); ++index) {
        if (&_hits[index].Target->GetSceneObject() == &GetSceneObject()) {
            own = index;
            break;
        }
    }
    for (std::size_t index = own + 1; index < _hits.size(); ++index) {
        Engine::SceneObject& element = _hits[index].Target->GetSceneObject();
        if (&element != &GetSceneObject()) {
            return &element;
        }
    }
    return nullptr;
}

} // namespace Corvane::Rampart::Core::Constructor
