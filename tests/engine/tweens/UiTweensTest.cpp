/*
 * Runs one set of checks over three tween adaptors: a canvas group's alpha, an image's fill amount
 * and the alpha of a renderer's material. A table of function pairs hides which component is in
 * play, so the loops start a tween, step frames by hand and read the value back in the same way
 * for each adaptor. Four steps of Quarter carry a tween of duration 1 to its end, which is where
 * the expected numbers come from. The other tests cover what the table cannot: when the start
 * value is read, which material is changed, and how broken calls are refused.
 */
#include "engine/tweens/UiTweens.h"

#include "engine/log/Contract.h"
#include "engine/log/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/tweens/TweenFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace RampartTests {
namespace {

using namespace Engine;

// A popup's canvas group, a progress bar's image and two walls sharing one stone look.
class UiTweensTest : public TweenFixture {
protected:
    UiTweensTest() {
        // Both walls hold the same material object, so a fade that wrote to the shared one would
        // show on the other wall too.
        wall.SetSharedMaterial(stone);
        otherWall.SetSharedMaterial(stone);
        // An image starts full, so without this a fill to 1 would have no distance to cover.
        bar.SetFillAmount(0.0f);
    }

    // One adaptor: how to start it on its component and how to read what it moves.
    struct Adaptor {
        // Goes into the trace and the callback notes, so a failure inside a loop tells which
        // adaptor it came from.
        const char* Name;
        std::function<Tween(UiTweensTest&, float to, float duration)> Start;
        // For the wall this reads through GetMaterial, the renderer's own copy, because the shared
        // material does not move.
        std::function<float(UiTweensTest&)> Read;
        // Gives the component as an Object, the form in which Tweens::Kill and Tweens::IsTweening
        // take it. The lambdas spell out the reference return type, since a deduced one would drop
        // the reference and try to return a component by value.
        std::function<Object&(UiTweensTest&)> Target;
    };
    static std::vector<Adaptor> Adaptors() {
        return {
            {"canvas group fade",
             [](UiTweensTest& t, float to, float d) { return UiTweens::Fade(t.group, to, d); },
             [](UiTweensTest& t) { return t.group.Alpha(); },
             [](UiTweensTest& t) -> Object& {
                 return t.group;
             }},
            {"image fill", [](UiTweensTest& t, float to, float d) { return UiTweens::Fill(t.bar, to, d); },
             [](UiTweensTest& t) { return t.bar.FillAmount(); },
             [](UiTweensTest& t) -> Object& {
                 return t.bar;
             }},
            {"material fade",
             [](UiTweensTest& t, float to, float d) { return UiTweens::FadeMaterial(t.wall, to, d); },
             [](UiTweensTest& t) { return t.wall.GetMaterial()->Alpha(); },
             [](UiTweensTest& t) -> Object& {
                 return t.wall;
             }},
        };
    }

    CanvasGroup& group = RectTransform::Create("Popup").GetSceneObject().AddComponent<CanvasGroup>();
    Image& bar = RectTransform::Create("Bar").GetSceneObject().AddComponent<Image>();
    // Red, green and blue differ from one another and from the alpha, so a fade that touched or
    // swapped a channel would be noticed.
    std::shared_ptr<Material> stone = std::make_shared<Material>("Stone", Color(0.5f, 0.25f, 0.75f, 1.0f));
    MeshRenderer& wall = SceneObject::Create("Wall").AddComponent<MeshRenderer>();
    MeshRenderer& otherWall = SceneObject::Create("OtherWall").AddComponent<MeshRenderer>();
};

TEST_F(UiTweensTest, EachAdaptorMovesItsValueFromWhereItIsAtTheFirstStep) {
    // Group and wall start opaque and fade to 0.2; the bar starts empty and fills.
    struct Expected {
        float To;
        float AtQuarters[4];
    };
    // The rows are matched to Adaptors() by index, so both lists must keep the same order and
    // length. With linear easing a fade from 1 to 0.2 loses 0.8 × 0.25 = 0.2 at each quarter.
    const Expected expected[] = {{0.2f, {0.8f, 0.6f, 0.4f, 0.2f}},
                                 {1.0f, {0.25f, 0.5f, 0.75f, 1.0f}},
                                 {0.2f, {0.8f, 0.6f, 0.4f, 0.2f}}};
    const std::vector<Adaptor> adaptors = Adaptors();
    for (size_t i = 0; i < adaptors.size(); ++i) {
        SCOPED_TRACE(adaptors[i].Name);
        // A fresh list for each adaptor, so one tween's completion cannot be taken for another's.
        std::vector<std::string> heard;
        Tween tween = adaptors[i]
                          .Start(*this, expected[i].To, 1.0f)
                          .SetEase(Ease::Linear)
                          .OnComplete(Note(heard, "done"));
        ASSERT_TRUE(tween.IsActive());
        for (float at : expected[i].AtQuarters) {
            // Checked before each step, so it also proves that the third quarter has not completed
            // the tween; only the fourth may.
            EXPECT_TRUE(heard.empty());
            Frames(1, Quarter);
            EXPECT_FLOAT_EQ(adaptors[i].Read(*this), at);
        }
        EXPECT_EQ(heard, std::vector<std::string>{"done"});
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST_F(UiTweensTest, TheStartIsReadAtTheFirstStepNotAtTheCall) {
    // As a show fade does: start the tween, then put the group at 0 before the frame.
    UiTweens::Fade(group, 1.0f, 1.0f).SetEase(Ease::Linear);
    // The group was at 1 when Fade was called. Had the start been taken then, the tween would run
    // from 1 to 1 and read 1 after two quarters; taken at the first step it runs from 0 to 1 and
    // reads 0.5.
    group.SetAlpha(0.0f);
    Frames(2, Quarter);
    EXPECT_FLOAT_EQ(group.Alpha(), 0.5f);
}

TEST_F(UiTweensTest, TheMaterialFadeChangesOnlyTheRenderersOwnCopyAndOnlyItsAlpha) {
    UiTweens::FadeMaterial(wall, 0.0f, 1.0f).SetEase(Ease::Linear);
    // Fetched after the fade has started and before any frame, so this must be the very material
    // the tween writes to. The later colour check through the same pointer relies on that.
    std::shared_ptr<Material> own = wall.GetMaterial();
    ASSERT_NE(own, stone) << "the fade works on a copy made at the call";
    Frames(2, Quarter);
    EXPECT_TRUE(Near(own->Color(), Color(0.5f, 0.25f, 0.75f, 0.5f)));
    EXPECT_FLOAT_EQ(stone->Alpha(), 1.0f);
    EXPECT_EQ(otherWall.SharedMaterial(), stone);
}

TEST_F(UiTweensTest, KillByTheComponentFindsTheTweenAndLeavesOrCompletesTheValue) {
    const std::vector<Adaptor> adaptors = Adaptors();
    for (const Adaptor& adaptor : adaptors) {
        SCOPED_TRACE(adaptor.Name);
        // The component itself is the key by which a tween is found, so no Tween handle has to be
        // kept.
        Object& target = adaptor.Target(*this);
        adaptor.Start(*this, 0.6f, 1.0f).SetEase(Ease::Linear);
        Frames(2, Quarter);
        // Half of the way from the current value to 0.6: 0.8 for the group and the wall, which
        // start at 1, and 0.3 for the bar, which starts at 0.
        const float halfway = adaptor.Read(*this);
        EXPECT_TRUE(Tweens::IsTweening(target));
        // Kill returns how many tweens it ended.
        EXPECT_EQ(Tweens::Kill(target), 1);
        Frames(2, Quarter);
        EXPECT_FLOAT_EQ(adaptor.Read(*this), halfway) << "a killed tween stays where it was";

        // No easing is set here because the value is only read after Kill has put it at the end,
        // where the curve no longer matters.
        adaptor.Start(*this, 0.3f, 1.0f);
        Frames(1, Quarter);
        EXPECT_EQ(Tweens::Kill(target, true), 1);
        EXPECT_FLOAT_EQ(adaptor.Read(*this), 0.3f) << "killed with complete: at the end value";
    }
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(UiTweensTest, ATweenEndsQuietlyWithItsComponent) {
    // Taking the pointer before the tween starts keeps the material alive after its renderer is
    // gone, so its alpha can still be read at the end.
    std::shared_ptr<Material> own = wall.GetMaterial();
    const std::vector<Adaptor> adaptors = Adaptors();
    std::vector<Tween> tweens;
    for (const Adaptor& adaptor : adaptors) {
        tweens.push_back(adaptor.Start(*this, 0.5f, 1.0f)
                             .OnComplete(Note(calls, std::string(adaptor.Name) + " complete"))
                             .OnKill(Note(calls, std::string(adaptor.Name) + " kill")));
    }
    // One step first, so the tweens are under way when their components go.
    Frames(1, Quarter);
    // The components go, their objects stay; a destroyed component lives to the end of
    // its frame.
    Object::Destroy(group);
    Object::Destroy(bar);
    Object::Destroy(wall);
    Frames(1, Quarter);
    // Read only after the frame in which the components die, since the tween may still move the
    // value during that frame.
    const float wallAlpha = own->Alpha();
    // More time than the tweens had left, so one that survived would have moved the alpha and
    // reported completion.
    Frames(5, Quarter);
    // Neither callback runs: losing the component counts neither as completing nor as being
    // killed.
    EXPECT_TRUE(calls.empty());
    for (const Tween& tween : tweens) {
        EXPECT_FALSE(tween.IsActive());
    }
    EXPECT_FLOAT_EQ(own->Alpha(), wallAlpha) << "the copy the dead renderer held is no longer touched";
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(UiTweensTest, BrokenStartsAreRefusedAndChangeNothing) {
    // While this lives, a broken contract is logged and the call returns, so the test can go on to
    // inspect the result.
    ContractAbortSuspension suspension;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    struct Bad {
        float To;
        float Duration;
        const char* Fragment;
    };
    // Each fragment names the argument at fault, so a refusal for the wrong reason fails the test
    // as well.
    const Bad bads[] = {{nan, 1.0f, "end value"},
                        {infinity, 1.0f, "end value"},
                        {-infinity, 1.0f, "end value"},
                        {0.5f, -1.0f, "duration"},
                        {0.5f, nan, "duration"}};
    const std::vector<Adaptor> adaptors = Adaptors();
    for (const Adaptor& adaptor : adaptors) {
        for (const Bad& bad : bads) {
            SCOPED_TRACE(std::string(adaptor.Name) + " to " + std::to_string(bad.To) + " over " +
                         std::to_string(bad.Duration));
            const float before = adaptor.Read(*this);
            // Made anew for each case, so an error logged by an earlier one cannot satisfy the
            // check below.
            LogCapture log;
            Tween tween = adaptor.Start(*this, bad.To, bad.Duration);
            EXPECT_FALSE(tween.IsActive());
            EXPECT_TRUE(log.Contains(LogLevel::Error, bad.Fragment));
            // Frames run after the refusal to show that nothing was queued to start later.
            Frames(2, Quarter);
            EXPECT_FLOAT_EQ(adaptor.Read(*this), before);
            EXPECT_FALSE(Tweens::IsTweening(adaptor.Target(*this)));
        }
    }
}

TEST_F(UiTweensTest, AMaterialFadeOfARendererWithoutAMaterialIsRefused) {
    ContractAbortSuspension suspension;
    LogCapture log;
    MeshRenderer& bare = SceneObject::Create("Bare").AddComponent<MeshRenderer>();
    EXPECT_FALSE(UiTweens::FadeMaterial(bare, 0.0f, 1.0f).IsActive());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "has no material"));
    // The refused call must not give the renderer a material of its own making.
    EXPECT_TRUE(bare.SharedMaterials().empty());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

} // namespace
} // namespace RampartTests
