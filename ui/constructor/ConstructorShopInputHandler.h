#pragma once
// `ConstructorShopInputHandler`: the shop strip's gesture reader. A press accepted by a
// shop button arms a gesture; once the pointer has been dragged for longer than the
// hold time, the gesture is judged once, by the direction from where the drag began:
// mostly upward drags a module out of the strip (OnDragBlock), mostly sideways turns
// the page (a swipe to the right shows the previous page, to the left the next), and
// anything else, or a drag too short when judged, does nothing for the rest of the
// gesture. A release that was never judged is a tap (OnClickedBlock).
//
// Distances are screen pixels, the hold time seconds of game time. One gesture at a
// time; a new press or drag start resets it, and the end of a drag ends it, so that a
// later drag that no button accepted (over the strip's background, or from a button
// that cannot let a module out) never acts for the button of an earlier one.
// Main thread only.

#include "core/behaviours/Multicast.h"
#include "engine/input/PointerEventHandlers.h"
#include "engine/math/Vector2.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <string>

namespace Engine {
class HorizontalScrollSnap;
}

namespace Rampart::UI::Constructor {

class ShopModuleButton;

class ConstructorShopInputHandler final : public Engine::Behaviour,
                                          public Engine::IBeginDragHandler,
                                          public Engine::IDragHandler,
                                          public Engine::IEndDragHandler {
public:
    using ButtonEvent = Core::Behaviours::Multicast<ConstructorShopInputHandler, ShopModuleButton&>;

    // Set in the editor.
    float _holdTimeThreshold = 0.0f;
    Engine::Ref<Engine::HorizontalScrollSnap> _horizontalScrollSnap;
    float _dragThreshold = 0.2f;
    float _dotForDrag = 0.5f;
    float _dotForScroll = 0.1f;
    float _scrollThreshold = 0.8f;

    ButtonEvent OnDragBlock;
    ButtonEvent OnClickedBlock;

    // The buttons' press and click, handed to them by the strip.
    void OnButtonPointerDown(ShopModuleButton& button);
    void OnButtonPointerUp(ShopModuleButton& button);

    void OnBeginDrag(const Engine::PointerEventData& eventData) override;
    void OnDrag(const Engine::PointerEventData& eventData) override;
    void OnEndDrag(const Engine::PointerEventData& eventData) override;

    std::string TypeName() const override { return "ConstructorShopInputHandler"; }

private:
    void Judge(Engine::Vector2 pointer);

    Engine::Ref<ShopModuleButton> _selectedButton;
    Engine::Vector2 _startDragPos;
    bool _actionPerformed = false;
    float _holdingTime = 0.0f;
    bool _isHold = false;
    bool _isPointerDown = false;
};

} // namespace Rampart::UI::Constructor
