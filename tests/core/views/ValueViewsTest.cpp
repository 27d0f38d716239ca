/*
 * Checks that views turn a plain value into what is seen: an image's fill, a slider position, an
 * arrow angle or a text. Most tests wire a view to its component, set a value and read the
 * component back. The fill views also hide themselves when full, so those tests look at the
 * object's active state beside the fill amount. Tweened fills need frames to run before they
 * arrive, and their tests step time by hand to see when the callback comes and when it must not.
 */
#include "core/providers/TransformRoot.h"
#include "core/views/GeneralNumberFormat.h"
#include "core/views/ImageFillView.h"
#include "core/views/PercentageView.h"
#include "core/views/RangeTextView.h"
#include "core/views/SemicircleFillView.h"
#include "core/views/SemicircleWithArrowView.h"
#include "core/views/SliderView.h"
#include "core/views/TweenImageFillView.h"
#include "engine/log/Contract.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

namespace RampartTests {
namespace {

using namespace Rampart::Core::Views;
using Engine::SceneObject;

// Builds fill views of any type and reads back the two things they change, the fill amount and
// whether the view is shown.
class ValueViewsTest : public EngineFixture {
protected:
    // A view of type V on an object with its image, wired while inactive (as a
    // builder does) so that its creation sees the image; shown through a TransformRoot.
    template <class V>
    V& MakeFillView() {
        SceneObject& object = SceneObject::Create("View");
        object.SetActive(false);
        auto& view = object.AddComponent<V>();
        SceneObject& fill = SceneObject::Create("Fill", &object);
        view.FillingImage = fill.AddComponent<Engine::Image>();
        auto root = std::make_unique<Rampart::Core::Providers::TransformRoot>();
        // The root is pointed at the view's own object, so hiding the view deactivates that
        // object, which is what Shown reads.
        root->Reset(object);
        view.Root = std::move(root);
        // Creation work such as setting the image type runs on this activation, so the image and
        // the root must both be in place by now.
        object.SetActive(true);
        return view;
    }

    static float Fill(ImageFillView& view) { return view.FillingImage.Get()->FillAmount(); }
    static bool Shown(const ViewBase& view) { return view.GetSceneObject().ActiveSelf(); }
};

// No value is set here: the fill type and, for the semicircle, the radial method must already be
// there once the view is active.
TEST_F(ValueViewsTest, FillViewsPrepareTheirImageAtCreation) {
    auto& plain = MakeFillView<ImageFillView>();
    auto& semicircle = MakeFillView<SemicircleFillView>();
    EXPECT_EQ(plain.FillingImage.Get()->Type(), Engine::ImageType::Filled);
    EXPECT_EQ(semicircle.FillingImage.Get()->Type(), Engine::ImageType::Filled);
    EXPECT_EQ(semicircle.FillingImage.Get()->FillMethod(), Engine::FillMethod::Radial180);
}

// A value put into the view, with or without inversion, and the fill and visibility expected from
// it.
struct FillCase {
    bool Inverted;
    float Value;
    float Fill;
    bool Hidden;
};

TEST_F(ValueViewsTest, ImageFillNormalisesAndHidesWhenFull) {
    // Values are clamped to 0 to 1 and then inverted if asked: 1.5 gives 1, -1 gives 0, and an
    // inverted 0.2 gives 0.8. Hiding goes by the resulting fill, so an inverted 0 hides. "Full"
    // allows for float error: 0.9999999 counts as full, 0.99999 does not.
    const FillCase cases[] = {
        {false, 0.4f, 0.4f, false},
        {false, 1.5f, 1.0f, true},
        {false, -1.0f, 0.0f, false},
        {true, 0.2f, 0.8f, false},
        {true, 0.0f, 1.0f, true},
        {false, 1.0f, 1.0f, true},
        {false, 0.9999999f, 0.9999999f, true},
        {false, 0.99999f, 0.99999f, false},
    };
    for (const FillCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "inverted " << c.Inverted << " value " << c.Value);
        // A new view for each case, so that one hidden by an earlier case does not affect the
        // next.
        auto& view = MakeFillView<ImageFillView>();
        view._invertDirection = c.Inverted;
        view.SetValue(c.Value);
        EXPECT_FLOAT_EQ(Fill(view), c.Fill);
        EXPECT_EQ(Shown(view), !c.Hidden);
    }
}

// Clearing means a value of 0, which inversion turns into a fill of 1, and a full view hides.
TEST_F(ValueViewsTest, ClearOnAnInvertedFillShowsItFullAndHidesIt) {
    auto& view = MakeFillView<ImageFillView>();
    view._invertDirection = true;
    view.SetValue(0.7f);
    view.Clear();
    EXPECT_EQ(Fill(view), 1.0f);
    EXPECT_FALSE(Shown(view));
}

TEST_F(ValueViewsTest, NaNIsRefusedAndChangesNothing) {
    // Refusing NaN breaks a contract, which would otherwise abort the test. While this is in scope
    // the failure is only logged, and the capture counts it.
    Engine::ContractAbortSuspension suspension;
    Engine::LogCapture capture;
    auto& view = MakeFillView<ImageFillView>();
    view.SetValue(0.25f);
    int raised = 0;
    // Added after the first value is set, so the count covers the NaN call alone.
    view.Events._onValueChanged.AddListener([&]() { ++raised; });
    view.SetValue(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(Fill(view), 0.25f);
    EXPECT_EQ(raised, 0);
    EXPECT_TRUE(Shown(view));
    EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 1);
}

TEST_F(ValueViewsTest, SecondTweenedFillStopsTheFirstWhereItIs) {
    auto& view = MakeFillView<TweenImageFillView>();
    view.SetValueInstantly(0.0f);
    int first = 0;
    int second = 0;
    view.SetValue(1.0f, 0.4f, [&]() { ++first; });
    Frames(1, 0.1f);
    // About a quarter of the first tween's 0.4 s has passed, so the fill is on its way but not at
    // its end.
    const float reached = Fill(view);
    EXPECT_GT(reached, 0.0f);
    view.SetValue(0.5f, 0.2f, [&]() { ++second; });
    EXPECT_EQ(Fill(view), reached) << "the first tween stops where it is";
    Frames(1, 0.1f);
    EXPECT_EQ(second, 0);
    Frames(1, 0.1f); // the 0.2 s of the second tween
    EXPECT_EQ(second, 1);
    // Half a second more, longer than the first tween had left, so its callback would have come by
    // now if it were still running.
    Frames(5, 0.1f);
    EXPECT_EQ(first, 0);
    EXPECT_FLOAT_EQ(Fill(view), 0.5f);
    EXPECT_TRUE(Shown(view));
}

TEST_F(ValueViewsTest, TweenedFillToFullHidesOnlyWhenItEnds) {
    auto& view = MakeFillView<TweenImageFillView>();
    view.SetValueInstantly(0.0f);
    bool shownAtCallback = false;
    // Records visibility at the moment of the callback, which shows whether hiding came before or
    // after it.
    view.SetValue(1.0f, [&]() { shownAtCallback = Shown(view); });
    Frames(2, 0.1f);
    EXPECT_TRUE(Shown(view));
    Frames(1, 0.1f); // 0.3 s, the default duration
    EXPECT_FALSE(Shown(view));
    EXPECT_FALSE(shownAtCallback) << "the view hides before the caller hears the end";
}

TEST_F(ValueViewsTest, DestroyedTweenedFillNeverCallsBack) {
    auto& view = MakeFillView<TweenImageFillView>();
    int calls = 0;
    view.SetValue(0.5f, [&]() { ++calls; });
    SceneObject::Destroy(view);
    // Runs 0.5 s, past the default duration of 0.3 s, so a tween that outlived its view would have
    // called back.
    Frames(5, 0.1f);
    EXPECT_EQ(calls, 0);
}

TEST_F(ValueViewsTest, SliderAndArrowShowTheNormalisedValue) {
    SceneObject& object = SceneObject::Create("Gauge");
    object.SetActive(false);
    auto& slider = object.AddComponent<SliderView>();
    slider._slider = SceneObject::Create("Slider").AddComponent<Engine::Slider>();
    slider._invertDirection = true;
    auto& arrowView = object.AddComponent<SemicircleWithArrowView>();
    Engine::Transform& arrow = SceneObject::Create("Arrow").GetTransform();
    // Starts the arrow off zero, so the test can tell a swing around its starting rotation from
    // one that overwrites it.
    arrow.SetLocalRotation(Engine::Quaternion::Euler(0.0f, 0.0f, 10.0f));
    arrowView._arrow = arrow;
    object.SetActive(true);

    slider.SetValue(0.25f);
    // 0.25 inverted is 0.75.
    EXPECT_FLOAT_EQ(slider._slider.Get()->Value(), 0.75f);

    // The angle is the starting 10 degrees plus 90 minus 180 times the value: 0 gives 100, 0.5
    // gives 10, and 1 gives -80, which reads back as 280.
    const float expected[][2] = {{0.0f, 100.0f}, {0.5f, 10.0f}, {1.0f, 280.0f}};
    for (const auto& c : expected) {
        arrowView.SetValue(c[0]);
        EXPECT_NEAR(arrow.LocalRotation().EulerAngles().z, c[1], 0.01f) << "value " << c[0];
    }
}

TEST_F(ValueViewsTest, TextViewsFormatUnroundedGeneralNumbers) {
    SceneObject& object = SceneObject::Create("Texts");
    auto& percentage = object.AddComponent<PercentageView>();
    percentage._textComponent = SceneObject::Create("Text").AddComponent<Engine::Text>();
    percentage.SetValue(0.25f);
    EXPECT_EQ(percentage._textComponent.Get()->GetText(), "25%");
    percentage.SetValue(1.0f / 3.0f);
    // The float nearest a third, times 100, is written with all its significant digits and not cut
    // to whole percents.
    EXPECT_EQ(percentage._textComponent.Get()->GetText(), "33.333336%");

    // Negative zero loses its sign. Small numbers keep decimal form at 0.00015 but switch to an
    // exponent at 0.00001, and exponents carry a sign and at least two digits.
    const std::pair<float, const char*> formats[] = {
        {0.0f, "0"},      {-0.0f, "0"},         {1.0f, "1"},     {0.25f, "0.25"},  {100.0f, "100"},
        {1e-5f, "1E-05"}, {1.5e-4f, "0.00015"}, {-2.5f, "-2.5"}, {1e20f, "1E+20"},
    };
    for (const auto& [value, text] : formats) {
        EXPECT_EQ(FormatGeneral(value), text) << value;
    }
}

// The limit event is raised at the limit and beyond it, while the change event comes once in every
// case. The text is not clamped, so 12 of 10 reads "12/10".
TEST_F(ValueViewsTest, RangeRaisesTheLimitEventFromTheLimitOn) {
    const struct {
        int Current;
        int Limit;
        bool Reached;
    } cases[] = {{9, 10, false}, {10, 10, true}, {12, 10, true}};
    for (const auto& c : cases) {
        auto& view = SceneObject::Create("Range").AddComponent<RangeTextView>();
        view._textComponent = SceneObject::Create("Text").AddComponent<Engine::Text>();
        int changed = 0;
        int reached = 0;
        view._events._onValueChanged.AddListener([&]() { ++changed; });
        view._events._onLimitReached.AddListener([&]() { ++reached; });
        view.SetValues(c.Current, c.Limit);
        EXPECT_EQ(changed, 1);
        EXPECT_EQ(reached, c.Reached ? 1 : 0) << c.Current << "/" << c.Limit;
        EXPECT_EQ(view._textComponent.Get()->GetText(),
                  std::to_string(c.Current) + "/" + std::to_string(c.Limit));
    }
}

} // namespace
} // namespace RampartTests
