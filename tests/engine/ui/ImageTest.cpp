/*
 * Checks the fill settings of an image and the revision number that tells when it needs redrawing.
 * Each test sets a value on a fresh image and reads back what was kept. Fill amounts are brought
 * into range silently, whereas an origin that does not fit the current fill method is logged and
 * refused. The method therefore has to be set before the origin, because changing it sets the
 * origin back to 0.
 */
#include "engine/ui/Image.h"

#include "engine/log/Contract.h"
#include "engine/log/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

namespace RampartTests {
namespace {

using namespace Engine;

class ImageFill : public EngineFixture {
protected:
    Image& image = SceneObject::Create("Bar").AddComponent<Image>();
};

TEST_F(ImageFill, AnImageBringsItsRectTransformAndStartsFull) {
    // The object was created without a RectTransform, so adding the image must have brought it
    // along.
    EXPECT_NE(image.GetSceneObject().GetComponent<RectTransform>(), nullptr);
    EXPECT_EQ(image.Type(), ImageType::Simple);
    EXPECT_FLOAT_EQ(image.FillAmount(), 1.0f);
    EXPECT_EQ(image.FillMethod(), FillMethod::Radial360);
    EXPECT_TRUE(image.FillClockwise());
}

TEST_F(ImageFill, FillAmountIsKeptBetweenEmptyAndFull) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    // Infinities go to the nearer bound, and NaN, which has none, counts as empty.
    const struct {
        float Given;
        float Kept;
    } cases[] = {{0.3f, 0.3f}, {-1.0f, 0.0f},         {1.5f, 1.0f}, {inf, 1.0f},
                 {-inf, 0.0f}, {std::nanf(""), 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}};
    for (const auto& c : cases) {
        image.SetFillAmount(c.Given);
        EXPECT_FLOAT_EQ(image.FillAmount(), c.Kept) << "given " << c.Given;
    }
}

TEST_F(ImageFill, EachMethodHasItsOwnOrigins) {
    const struct {
        FillMethod Method;
        int Origins;
    } methods[] = {{FillMethod::Horizontal, 2},
                   {FillMethod::Vertical, 2},
                   {FillMethod::Radial90, 4},
                   {FillMethod::Radial180, 4},
                   {FillMethod::Radial360, 4}};
    ContractAbortSuspension suspension;
    LogCapture log;
    for (const auto& m : methods) {
        image.SetFillMethod(m.Method);
        EXPECT_EQ(Image::FillOriginCount(m.Method), m.Origins);
        // Origins count from 0, so the last valid one is one less than the method's number of
        // origins.
        image.SetFillOrigin(m.Origins - 1);
        EXPECT_EQ(image.FillOrigin(), m.Origins - 1) << "the last origin is valid";
        image.SetFillOrigin(m.Origins);
        image.SetFillOrigin(-1);
        EXPECT_EQ(image.FillOrigin(), m.Origins - 1) << "origins past the method's are refused";
    }
    // Five methods with two refused origins each, one past the end and one below zero.
    EXPECT_EQ(log.Count(LogLevel::Error), 10);
}

TEST_F(ImageFill, ChangingTheMethodSetsTheOriginBack) {
    image.SetFillMethod(FillMethod::Radial360);
    image.SetFillOrigin(Origin360::Left);
    EXPECT_EQ(image.FillOrigin(), 3);

    // Setting the same method again must not run the reset, or the origin of 3 would be lost.
    image.SetFillMethod(FillMethod::Radial360);
    EXPECT_EQ(image.FillOrigin(), 3) << "the same method is no change";
    image.SetFillMethod(FillMethod::Horizontal);
    EXPECT_EQ(image.FillOrigin(), 0);
    image.SetFillOrigin(OriginHorizontal::Right);
    EXPECT_EQ(image.FillOrigin(), 1);
}

TEST_F(ImageFill, AnOriginOfAnotherMethodIsRefused) {
    ContractAbortSuspension suspension;
    LogCapture log;
    image.SetFillMethod(FillMethod::Vertical);
    image.SetFillOrigin(OriginVertical::Top);

    // The complaint names another fill method and not a range, so the origin's type is what
    // decides here.
    image.SetFillOrigin(Origin90::TopLeft);

    EXPECT_EQ(image.FillOrigin(), static_cast<int>(OriginVertical::Top));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "another fill method"));
}

TEST_F(ImageFill, OnlyRealChangesMoveTheRevision) {
    auto texture = std::make_shared<Texture2D>(2, 2);
    auto sprite = Sprite::Create(texture, {0, 0, 2, 2}, {0.5f, 0.5f});
    image.SetFillAmount(0.5f);
    image.SetSprite(sprite);
    // Taken after the first real changes; from here on only differences are compared, so the
    // starting number does not matter.
    uint32_t settled = image.Revision();

    image.SetFillAmount(0.5f);
    image.SetFillAmount(0.7f + 1.0f); // clamps to 1: a change
    uint32_t afterClamp = image.Revision();
    image.SetFillAmount(3.0f); // still 1
    image.SetSprite(sprite);
    image.SetColor(image.Color());

    // Of the two calls in between, setting 0.5 again adds nothing and going from 0.5 to 1 adds
    // one.
    EXPECT_EQ(afterClamp, settled + 1);
    // A value is compared after clamping, so 3 is the same as the 1 already held; the same sprite
    // and colour add nothing either.
    EXPECT_EQ(image.Revision(), afterClamp) << "re-setting what is there leaves nothing to redraw";
}

} // namespace
} // namespace RampartTests
