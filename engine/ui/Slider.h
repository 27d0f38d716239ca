#pragma once
// `Slider`: a value between `MinValue` and `MaxValue`, shown by a fill and a handle
// that the slider places along its direction. Setting the value clamps it to the
// range (and rounds it to whole numbers when asked, halves to even); `OnValueChanged`
// is raised once for each change of the stored value, never for a set that leaves
// it as it was. Changing the range or the rounding re-clamps the value and raises
// the event when that changes it.
//
// The visuals: the fill rect's anchors span the slider from its start to the
// normalised value (or, when the fill rect carries a filled image, the image's fill
// amount shows it); the handle rect's anchors sit at the normalised value.

#include "engine/objects/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace Engine {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider final : public Selectable {
public:
    UiEvent<float> OnValueChanged;

    // NaN for any of the three is a broken contract: refused, nothing changes.
    float MinValue() const { return _minValue; }
    void SetMinValue(float value);
    float MaxValue() const { return _maxValue; }
    void SetMaxValue(float value);
    float Value() const { return _value; }
    void SetValue(float value) { Set(value, true); }
    // For code that mirrors a value it already knows of (a view showing a model).
    void SetValueWithoutNotify(float value) { Set(value, false); }

    bool WholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool wholeNumbers);

    // Where the value lies in the range, 0..1; 0 for a range of (nearly) no width.
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);

    SliderDirection Direction() const { return _direction; }
    void SetDirection(SliderDirection direction);

    // The child rects the slider places; either may be empty.
    Ref<RectTransform> FillRect() const { return _fillRect; }
    void SetFillRect(RectTransform* fillRect);
    Ref<RectTransform> HandleRect() const { return _handleRect; }
    void SetHandleRect(RectTransform* handleRect);

    std::string TypeName() const override { return "Slider"; }

private:
    void Set(float input, bool notify);
    float ClampValue(float input) const;
    void UpdateVisuals();
    int Axis() const;
    bool Reversed() const;

    float _minValue = 0.0f;
    float _maxValue = 1.0f;
    float _value = 0.0f;
    bool _wholeNumbers = false;
    SliderDirection _direction = SliderDirection::LeftToRight;
    Ref<RectTransform> _fillRect;
    Ref<RectTransform> _handleRect;
};

} // namespace Engine
