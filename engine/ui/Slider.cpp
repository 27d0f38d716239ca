/*
 * Keeps a number inside a range and turns it into anchors for a fill and a handle. Value changes
 * go through `Set`, which clamps, compares, stores, redraws and only then notifies. The range and
 * rounding setters store their setting first, then send the current value down the same path.
 * `UpdateVisuals` works the layout out afresh from the stored fields.
 */
#include "engine/ui/Slider.h"

#include "engine/log/Contract.h"
#include "engine/math/Mathf.h"
#include "engine/objects/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace Engine {
namespace {

void SetComponent(Vector2& vector, int axis, float value) {
    (axis == 0 ? vector.x : vector.y) = value;
}

} // namespace

void Slider::SetMinValue(float value) {
    if (std::isnan(value)) {
        ContractFailed("Slider minimum NaN refused on '{0}'", Name());
        return;
    }
    if (value == _minValue) {
        return;
    }
    _minValue = value;
    Set(_value, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    if (std::isnan(value)) {
        ContractFailed("Slider maximum NaN refused on '{0}'", Name());
        return;
    }
    if (value == _maxValue) {
        return;
    }
    _maxValue = value;
    Set(_value, true);
    // Needed even after `Set`, which returns early when the value still fits: 0.5 in 0..1 stays
    // 0.5 when the maximum becomes 2, but its place in the range drops from 0.5 to 0.25.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool wholeNumbers) {
    if (wholeNumbers == _wholeNumbers) {
        return;
    }
    _wholeNumbers = wholeNumbers;
    Set(_value, true);
    UpdateVisuals();
}

void Slider::SetDirection(SliderDirection direction) {
    _direction = direction;
    UpdateVisuals();
}

float Slider::ClampValue(float input) const {
    float clamped = Mathf::Clamp(input, _minValue, _maxValue);
    return _wholeNumbers ? std::nearbyint(clamped) : clamped;
}

void Slider::Set(float input, bool notify) {
    // NaN equals nothing, itself included, so it would slip past the equality test below and be
    // stored.
    if (std::isnan(input)) {
        ContractFailed("Slider value NaN refused on '{0}'", Name());
        return;
    }
    float value = ClampValue(input);
    if (value == _value) {
        return;
    }
    _value = value;
    // Done before the event, so a listener that reads the slider or sets it again finds value and
    // visuals in step.
    UpdateVisuals();
    if (notify) {
        OnValueChanged.Invoke(_value);
    }
}

float Slider::NormalizedValue() const {
    if (Mathf::Approximately(_minValue, _maxValue)) {
        return 0.0f;
    }
    return Mathf::InverseLerp(_minValue, _maxValue, _value);
}

void Slider::SetNormalizedValue(float normalized) {
    if (std::isnan(normalized)) {
        ContractFailed("Slider normalised value NaN refused on '{0}'", Name());
        return;
    }
    SetValue(Mathf::Lerp(_minValue, _maxValue, normalized));
}

void Slider::SetFillRect(RectTransform* fillRect) {
    _fillRect = fillRect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* handleRect) {
    _handleRect = handleRect;
    UpdateVisuals();
}

int Slider::Axis() const {
    return _direction == SliderDirection::LeftToRight || _direction == SliderDirection::RightToLeft ? 0 : 1;
}

bool Slider::Reversed() const {
    return _direction == SliderDirection::RightToLeft || _direction == SliderDirection::TopToBottom;
}

void Slider::UpdateVisuals() {
    float normalized = NormalizedValue();
    if (RectTransform* fill = _fillRect.Get()) {
        Vector2 anchorMin = Vector2::Zero();
        Vector2 anchorMax = Vector2::One();
        Image* image = fill->GetComponent<Image>();
        // A filled image shows the amount itself, so its rect keeps the full 0..1 anchors;
        // narrowing those too would shrink the fill twice.
        if (image && image->Type() == ImageType::Filled) {
            image->SetFillAmount(normalized);
        } else if (Reversed()) {
            // Right to left at 0.25 moves the lower anchor to 0.75, so the fill covers 0.75..1.
            SetComponent(anchorMin, Axis(), 1.0f - normalized);
        } else {
            SetComponent(anchorMax, Axis(), normalized);
        }
        fill->SetAnchors(anchorMin, anchorMax);
    }
    if (RectTransform* handle = _handleRect.Get()) {
        Vector2 anchorMin = Vector2::Zero();
        Vector2 anchorMax = Vector2::One();
        float at = Reversed() ? 1.0f - normalized : normalized;
        SetComponent(anchorMin, Axis(), at);
        SetComponent(anchorMax, Axis(), at);
        handle->SetAnchors(anchorMin, anchorMax);
    }
}

} // namespace Engine
