#pragma once
// `Scrollbar`: how far a scroll view is scrolled, 0 (start) to 1 (end), and how much of
// the content the view shows (`Size`, 0 to 1), drawn as a handle that the bar places
// inside its handle area: the handle's anchors cover `Size` of the bar along its
// direction, starting at `Value` × (1 − `Size`). Setting the value clamps it to 0..1;
// `OnValueChanged` is raised once for each change of the stored value, never for a set
// that leaves it as it was.

#include "engine/objects/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace Engine {

class RectTransform;

enum class ScrollbarDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Scrollbar final : public Selectable {
public:
    UiEvent<float> OnValueChanged;

    // NaN is a broken contract: refused, nothing changes.
    float Value() const { return _value; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }

    // The shown share of the content, clamped to 0..1.
    float Size() const { return _size; }
    void SetSize(float size);

    ScrollbarDirection Direction() const { return _direction; }
    void SetDirection(ScrollbarDirection direction);

    // May be empty.
    Ref<RectTransform> HandleRect() const { return _handleRect; }
    void SetHandleRect(RectTransform* handleRect);

    std::string TypeName() const override { return "Scrollbar"; }

private:
    void Set(float input, bool notify);
    void UpdateVisuals();

    float _value = 0.0f;
    float _size = 0.2f;
    ScrollbarDirection _direction = ScrollbarDirection::LeftToRight;
    Ref<RectTransform> _handleRect;
};

} // namespace Engine
