/*
 * Checks a slider's value rules and the visuals that follow the value. A given value is rounded if
 * whole numbers are asked for and clamped to the range, and the listener hears of it only if the
 * stored value changes. Changing the range applies the same rules to the value already stored. The
 * fill and handle show the value through their anchors, except that a filled image shows it
 * through its fill amount.
 */
#include "engine/ui/Slider.h"

#include "engine/log/Contract.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace RampartTests {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace Engine;

void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-6f);
    EXPECT_NEAR(actual.y, expected.y, 1e-6f);
}

class SliderModel : public EngineFixture {
protected:
    SliderModel() {
        slider.OnValueChanged.AddListener([this](float value) { heard.push_back(value); });
    }

    // Declared before the slider, which is added to this element's object.
    RectTransform& body = RectTransform::Create("Slider");
    Slider& slider = body.GetSceneObject().AddComponent<Slider>();
    std::vector<float> heard;
};

TEST_F(SliderModel, ValuesAreClampedAndRoundedToWholeNumbersWhenAsked) {
    slider.SetMinValue(0.0f);
    slider.SetMaxValue(10.0f);
    const struct {
        float Given;
        bool Whole;
        float Kept;
    } cases[] = {{3.3f, false, 3.3f}, {-4.0f, false, 0.0f}, {12.0f, false, 10.0f}, {3.3f, true, 3.0f},
                 {3.5f, true, 4.0f},  {4.5f, true, 4.0f},   {12.7f, true, 10.0f},  {-0.4f, true, 0.0f}};
    for (const auto& c : cases) {
        slider.SetWholeNumbers(c.Whole);
        slider.SetValue(c.Given);
        EXPECT_FLOAT_EQ(slider.Value(), c.Kept) << "given " << c.Given << (c.Whole ? " whole" : "");
    }
}

TEST_F(SliderModel, TheEventComesOncePerChangeOfTheStoredValue) {
    slider.SetValue(0.5f);
    slider.SetValue(0.5f);
    slider.SetValue(2.0f);
    slider.SetValue(3.0f); // clamps to 1 again: no change
    // Stores the value silently, so the next call finds it already there and raises no event
    // either.
    slider.SetValueWithoutNotify(0.25f);
    slider.SetValue(0.25f);

    EXPECT_THAT(heard, ElementsAre(0.5f, 1.0f));
    EXPECT_FLOAT_EQ(slider.Value(), 0.25f);
}

TEST_F(SliderModel, NarrowingTheRangeReclampsAndTellsOfIt) {
    slider.SetMaxValue(10.0f);
    slider.SetValue(8.0f);
    heard.clear();

    slider.SetMaxValue(5.0f);
    slider.SetMaxValue(20.0f); // the value 5 still fits: no event
    // Raising the minimum above the stored 5 pushes the value up to 6, which counts as a change
    // like any other.
    slider.SetMinValue(6.0f);

    EXPECT_THAT(heard, ElementsAre(5.0f, 6.0f));
}

TEST_F(SliderModel, NormalisedValueMapsTheRange) {
    slider.SetMinValue(10.0f);
    slider.SetMaxValue(30.0f);
    slider.SetValue(15.0f);
    // (15 - 10) / (30 - 10) = 0.25. The way back is 10 + 0.75 · 20 = 25.
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), 0.25f);

    slider.SetNormalizedValue(0.75f);
    EXPECT_FLOAT_EQ(slider.Value(), 25.0f);
    slider.SetNormalizedValue(2.0f);
    EXPECT_FLOAT_EQ(slider.Value(), 30.0f);

    // Minimum and maximum are now both 30, so the usual division would be by zero; the result is
    // defined as 0.
    slider.SetMinValue(30.0f);
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), 0.0f) << "a range of no width";
}

TEST_F(SliderModel, NaNIsRefusedEverywhere) {
    ContractAbortSuspension suspension;
    LogCapture log;
    slider.SetValue(0.4f);
    heard.clear();
    float nan = std::nanf("");

    slider.SetValue(nan);
    slider.SetValueWithoutNotify(nan);
    slider.SetNormalizedValue(nan);
    slider.SetMinValue(nan);
    slider.SetMaxValue(nan);

    // One error for each of the five calls, with value, range and listener untouched. NaN compares
    // false with everything, so an ordinary clamp could not be relied on to stop it.
    EXPECT_EQ(log.Count(LogLevel::Error), 5);
    EXPECT_FLOAT_EQ(slider.Value(), 0.4f);
    EXPECT_FLOAT_EQ(slider.MinValue(), 0.0f);
    EXPECT_FLOAT_EQ(slider.MaxValue(), 1.0f);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(SliderModel, TheFillAndTheHandleFollowTheValue) {
    RectTransform& fill = RectTransform::Create("Fill", &body.GetSceneObject());
    RectTransform& handle = RectTransform::Create("Handle", &body.GetSceneObject());
    slider.SetFillRect(&fill);
    slider.SetHandleRect(&handle);

    slider.SetValue(0.3f);
    ExpectNear(fill.AnchorMin(), Vector2(0.0f, 0.0f));
    ExpectNear(fill.AnchorMax(), Vector2(0.3f, 1.0f));
    ExpectNear(handle.AnchorMin(), Vector2(0.3f, 0.0f));
    // The handle's two anchors meet at the value along the slider and span its full breadth, while
    // the fill stretches from the start to the value.
    ExpectNear(handle.AnchorMax(), Vector2(0.3f, 1.0f));

    slider.SetDirection(SliderDirection::TopToBottom);
    // Top to bottom, the fill hangs from the upper end, so it covers 1 - 0.3 = 0.7 up to 1.
    ExpectNear(fill.AnchorMin(), Vector2(0.0f, 0.7f));
    ExpectNear(fill.AnchorMax(), Vector2(1.0f, 1.0f));
    ExpectNear(handle.AnchorMin(), Vector2(0.0f, 0.7f));
}

TEST_F(SliderModel, AFilledImageShowsTheValueByItsFill) {
    RectTransform& fill = RectTransform::Create("Fill", &body.GetSceneObject());
    Image& image = fill.GetSceneObject().AddComponent<Image>();
    image.SetType(ImageType::Filled);
    slider.SetFillRect(&fill);

    slider.SetValue(0.6f);

    EXPECT_FLOAT_EQ(image.FillAmount(), 0.6f);
    EXPECT_EQ(fill.AnchorMax(), Vector2(1.0f, 1.0f)) << "the rect keeps the whole slider";
}

} // namespace
} // namespace RampartTests
