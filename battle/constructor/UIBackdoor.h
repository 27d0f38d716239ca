#pragma once
// `UIBackdoor`: a full-screen interface catcher (an image that takes hits, with this
// beside it) that hears every press on the backdrop, says so through `_onClicked`, and
// lets the press through to the element lying directly under it, which then hears the
// same pointer-down as if the backdrop were not there. Only the press is passed on:
// the release and the click stay the backdrop's.
//
// "Directly under it" is the element after the backdrop's own one among everything
// under the pointer, topmost first (UiRaycast.h). With the backdrop on top that is the
// second element hit; a press that reached the backdrop from elsewhere (a child, a
// second backdrop above passing its press on) still goes down, never back to the
// backdrop itself, so two stacked backdrops pass a press on once each.

#include "engine/input/PointerEventHandlers.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneObject.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/UiRaycast.h"

#include <string>
#include <vector>

namespace Corvane::Rampart::Core::Constructor {

class UIBackdoor : public Engine::Behaviour, public Engine::IPointerDownHandler {
public:
    // Wired in the editor.
    Engine::UiEvent<> _onClicked;
    // The object the last press was passed to; empty before any was.
    Engine::Ref<Engine::SceneObject> _newTarget;

    void Awake() override;
    void OnPointerDown(const Engine::PointerEventData& eventData) override;

    std::string TypeName() const override { return "UIBackdoor"; }

private:
    // The element under the backdrop's own among `_hits`, or null.
    Engine::SceneObject* ElementBelow() const;

    // Reused by every press, so a press allocates nothing once warm.
    std::vector<Engine::UiRaycastHit> _hits;
};

} // namespace Corvane::Rampart::Core::Constructor
