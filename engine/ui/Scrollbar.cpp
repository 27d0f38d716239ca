/*
 * Keeps a clamped value and size and turns them into the handle's anchors along the bar's
 * direction. A changed value goes through UpdateVisuals before listeners are told, so they see the
 * handle in its new place.
 */
#include "engine/ui/Scrollbar.h"

#include "engine/log/Contract.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace Engine {

void Scrollbar::Set(float input, bool notify) {
    if (std::isnan(input)) {
        ContractFailed("Scrollbar value NaN refused on '{0}'", Name());
        return;
    }
    float value = Mathf::Clamp01(input);
    // Compared after clamping: setting 1.5 on a bar already at 1 changes nothing and raises
    // nothing.
    if (value == _value) {
        return;
    }
    _value = value;
    UpdateVisuals();
    if (notify) {
        OnValueChanged.Invoke(_value);
    }
}

void Scrollbar::SetSize(float size) {
    if (std::isnan(size)) {
        ContractFailed("Scrollbar size NaN refused on '{0}'", Name());
        return;
    }
    _size = Mathf::Clamp01(size);
    UpdateVisuals();
}

void Scrollbar::SetDirection(ScrollbarDirection direction) {
    _direction = direction;
    UpdateVisuals();
}

void Scrollbar::SetHandleRect(RectTransform* handleRect) {
    _handleRect = handleRect;
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = _handleRect.Get();
    if (handle == nullptr) {
        return;
    }
    const bool horizontal =
        _direction == ScrollbarDirection::LeftToRight || _direction == ScrollbarDirection::RightToLeft;
    const bool reversed =
        _direction == ScrollbarDirection::RightToLeft || _direction == ScrollbarDirection::TopToBottom;
    float low = _value * (1.0f - _size);
    // With value 0.25 and size 0.2 the handle starts at 0.2; reversed, it starts at 1 - 0.2 - 0.2
    // = 0.6, the same gap measured from the other end.
    if (reversed) {
        low = 1.0f - _size - low;
    }
    Vector2 anchorMin = Vector2::Zero();
    Vector2 anchorMax = Vector2::One();
    (horizontal ? anchorMin.x : anchorMin.y) = low;
    (horizontal ? anchorMax.x : anchorMax.y) = low + _size;
    handle->SetAnchors(anchorMin, anchorMax);
}

} // namespace Engine
