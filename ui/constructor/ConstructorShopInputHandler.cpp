/*
 * Turns pointer events into at most one action per gesture. A press stores its button and clears
 * the gesture's state, drag events add up time until a single judgement, and the release or the
 * drag's end disarms it. These steps share the stored button and the flags, so a press has to
 * arrive before its drag starts.
 */
#include "ui/constructor/ConstructorShopInputHandler.h"

#include "engine/time/Time.h"
#include "engine/ui/HorizontalScrollSnap.h"
#include "ui/constructor/ShopModuleButton.h"

namespace Rampart::UI::Constructor {
namespace {

// Below this length a direction has none.
constexpr float NoDirection = 0.00001f;

} // namespace

void ConstructorShopInputHandler::OnButtonPointerDown(ShopModuleButton& button) {
    _selectedButton = button;
    _actionPerformed = false;
    _holdingTime = 0.0f;
    _isHold = false;
    _isPointerDown = true;
}

void ConstructorShopInputHandler::OnBeginDrag(const Engine::PointerEventData& eventData) {
    // With no accepted press the old button is dropped: such a drag can still turn a page but has
    // no module to hand out.
    if (!_isPointerDown) {
        _selectedButton.Reset();
    }
    _startDragPos = eventData.Position;
    _actionPerformed = false;
    _holdingTime = 0.0f;
    _isHold = false;
}

void ConstructorShopInputHandler::OnDrag(const Engine::PointerEventData& eventData) {
    if (_actionPerformed) {
        return;
    }
    _holdingTime += Engine::Time::DeltaTime();
    if (!_isHold && _holdingTime > _holdTimeThreshold) {
        _isHold = true;
        Judge(eventData.Position);
    }
}

void ConstructorShopInputHandler::Judge(Engine::Vector2 pointer) {
    const Engine::Vector2 travel = pointer - _startDragPos;
    const float length = travel.Magnitude();
    // Too short when judged: this gesture does nothing more, however far it goes.
    if (length < _dragThreshold) {
        return;
    }
    const Engine::Vector2 direction = length > NoDirection ? travel / length : Engine::Vector2{};
    // The cosine of the angle from straight up. With the default limits a travel of (30, 40) gives
    // 0.8 and drags out, (-100, 5) gives about 0.05 and shows the next page, (40, 20) gives about
    // 0.45 and does nothing.
    const float up = direction.y;
    if (up > _dotForDrag) {
        if (ShopModuleButton* button = _selectedButton.Get()) {
            OnDragBlock.Raise(*button);
        }
        _actionPerformed = true;
        return;
    }
    if (up <= -_dotForScroll || up >= _dotForScroll) {
        return;
    }
    Engine::HorizontalScrollSnap* pages = _horizontalScrollSnap.Get();
    const float right = direction.x;
    if (right > _scrollThreshold) {
        if (pages != nullptr) {
            pages->PreviousScreen();
        }
        _actionPerformed = true;
    } else if (right < -_scrollThreshold) {
        if (pages != nullptr) {
            pages->NextScreen();
        }
        _actionPerformed = true;
    }
}

void ConstructorShopInputHandler::OnEndDrag(const Engine::PointerEventData&) {
    _selectedButton.Reset();
    _isPointerDown = false;
}

void ConstructorShopInputHandler::OnButtonPointerUp(ShopModuleButton&) {
    if (_actionPerformed) {
        return;
    }
    // Judging sets _isHold even when nothing came of it, so that release is no tap.
    if (_isPointerDown && !_isHold) {
        if (ShopModuleButton* button = _selectedButton.Get()) {
            OnClickedBlock.Raise(*button);
        }
    }
    _selectedButton.Reset();
    _isPointerDown = false;
}

} // namespace Rampart::UI::Constructor
