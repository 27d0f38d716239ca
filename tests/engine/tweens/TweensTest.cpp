/*
 * Checks the functions that start tweens, and how those tweens are stepped, timed, killed and
 * recycled. A table of cases runs the transform tweens through one shared loop, while separate
 * tests cover float tweens, delays, eases, update phases and zero durations. Each test starts
 * tweens, advances the engine by frames of known length and compares values or the `calls` journal
 * with hand-worked results. The last tests look at destroyed targets, the reuse of records and
 * starts that are refused.
 */
#include "engine/tweens/Tweens.h"

#include "engine/log/Contract.h"
#include "engine/log/Log.h"
#include "tests/engine/tweens/TweenFixture.h"

#include <array>
#include <cmath>
#include <functional>

namespace RampartTests {
namespace {

using Engine::Ease;
using Engine::Quaternion;
using Engine::Transform;
using Engine::Tween;
using Engine::Tweens;
using Engine::Vector3;

class TweensTest : public TweenFixture {};

// One kind of tween, one second long and linear, read after each quarter second.
struct KindCase {
    const char* Name;
    // Runs before the tween is made, so what it sets is where the tween starts from.
    std::function<void(Transform&)> Prepare;
    std::function<Tween(Transform&)> Start;
    // Reduces the result to one vector, so that moves, scales and rotations share the same
    // comparison.
    std::function<Vector3(Transform&)> Read;
    std::array<Vector3, 4> Expected;
};

// A direction compares more simply than a quaternion, whose negation is the same rotation. It
// cannot show a roll about the forward axis, and the cases here turn about y.
Vector3 ForwardOf(Transform& t) {
    return t.LocalRotation() * Vector3::Forward();
}

// Without vibrato a punch is a single half sine wave. A quarter through it gives 1 + 0.5 × sin
// 45°, about 1.354, and three quarters through gives the same on the way back.
const float PunchAtQuarter = 1.0f + 0.5f * std::sin(Engine::Mathf::Pi * 0.25f);

// The expected vectors stand for 0.25, 0.5, 0.75 and 1 second. They assume the linear ease that
// the test sets on the returned tween.
std::vector<KindCase> KindCases() {
    auto none = [](Transform&) {
    };
    auto position = [](Transform& t) {
        return t.Position();
    };
    auto scale = [](Transform& t) {
        return t.LocalScale();
    };
    return {
        {"Move",
         none,
         [](Transform& t) {
             return Tweens::Move(t, {4, 8, 0}, 1.0f);
         },
         position,
         {{{1, 2, 0}, {2, 4, 0}, {3, 6, 0}, {4, 8, 0}}}},
        {"MoveRelative",
         [](Transform& t) {
             t.SetPosition({1, 1, 1});
         },
         [](Transform& t) {
             // Relative makes the end an offset: from x = 1 by 4 ends at 5, with one unit covered
             // in each quarter.
             return Tweens::Move(t, {4, 0, 0}, 1.0f).SetRelative();
         },
         position,
         {{{2, 1, 1}, {3, 1, 1}, {4, 1, 1}, {5, 1, 1}}}},
        {"MoveYKeepsTheOtherAxes",
         [](Transform& t) {
             t.SetPosition({3, 0, 5});
         },
         [](Transform& t) { return Tweens::MoveY(t, 4.0f, 1.0f); },
         position,
         {{{3, 1, 5}, {3, 2, 5}, {3, 3, 5}, {3, 4, 5}}}},
        {"Scale",
         none,
         [](Transform& t) { return Tweens::Scale(t, 3.0f, 1.0f); },
         scale,
         {{{1.5f, 1.5f, 1.5f}, {2, 2, 2}, {2.5f, 2.5f, 2.5f}, {3, 3, 3}}}},
        {"RotateShortest",
         none,
         [](Transform& t) {
             // A quarter of 90 degrees is 22.5, the step between the expected directions.
             return Tweens::LocalRotate(t, {0, 90, 0}, 1.0f);
         },
         ForwardOf,
         {{Quaternion::Euler(0, 22.5f, 0) * Vector3::Forward(),
           Quaternion::Euler(0, 45, 0) * Vector3::Forward(),
           Quaternion::Euler(0, 67.5f, 0) * Vector3::Forward(), Vector3::Right()}}},
        {"RotatePast360",
         none,
         [](Transform& t) {
             // Two whole turns in a second are 180 degrees a quarter, so the object faces back,
             // forward, back and forward.
             return Tweens::LocalRotate(t, {0, 720, 0}, 1.0f, Engine::RotateMode::Beyond360);
         },
         ForwardOf,
         {{Vector3::Back(), Vector3::Forward(), Vector3::Back(), Vector3::Forward()}}},
        {"RotateShortestNeverTurnsFully",
         none,
         [](Transform& t) {
             // 720 degrees is the same orientation as the start, so the shortest way there is not
             // to turn at all.
             return Tweens::LocalRotate(t, {0, 720, 0}, 1.0f);
         },
         ForwardOf,
         {{Vector3::Forward(), Vector3::Forward(), Vector3::Forward(), Vector3::Forward()}}},
        {"PunchScaleReturnsToItsStart",
         none,
         [](Transform& t) {
             // The zero in the punch leaves the z scale at 1 throughout.
             return Tweens::PunchScale(t, {0.5f, 0.5f, 0}, 1.0f, 0, 1.0f);
         },
         scale,
         {{{PunchAtQuarter, PunchAtQuarter, 1},
           {1.5f, 1.5f, 1},
           {PunchAtQuarter, PunchAtQuarter, 1},
           {1, 1, 1}}}},
        {"LinearPathAtAnEvenPace",
         none,
         [](Transform& t) {
             // The path begins at the object's own position, here the origin, and has two legs of
             // length 2. An even pace over the total of 4 is one unit a quarter, with the corner
             // reached half way.
             static const Vector3 points[] = {{2, 0, 0}, {2, 2, 0}};
             return Tweens::Path(t, points, 1.0f, Engine::PathType::Linear);
         },
         position,
         {{{1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {2, 2, 0}}}},
        {"LocalMoveUnderAParent",
         [](Transform& t) {
             Engine::SceneObject& parent = Engine::SceneObject::Create("Parent");
             parent.GetTransform().SetPosition({10, 0, 0});
             // The `false` keeps the local position rather than the world one, so the child lands
             // at x = 10. The case then reads world positions, which shows that the tween moves it
             // in the parent's space.
             t.SetParent(&parent.GetTransform(), false);
         },
         [](Transform& t) {
             return Tweens::LocalMove(t, {0, 2, 0}, 1.0f);
         },
         position,
         {{{10, 0.5f, 0}, {10, 1, 0}, {10, 1.5f, 0}, {10, 2, 0}}}},
    };
}

TEST_F(TweensTest, EachKindOfTransformTweenIsWhereItShouldBeAtEachQuarter) {
    for (const KindCase& kind : KindCases()) {
        SCOPED_TRACE(kind.Name);
        Transform& target = MakeObject(kind.Name);
        kind.Prepare(target);
        // The default ease is not linear, so without this the quarter values would not be even
        // fractions of the way.
        Tween tween = kind.Start(target).SetEase(Ease::Linear);
        for (size_t quarter = 0; quarter < kind.Expected.size(); ++quarter) {
            Frames(1, Quarter);
            EXPECT_TRUE(Near(kind.Read(target), kind.Expected[quarter], 1e-4f))
                << "after quarter " << quarter + 1;
        }
        EXPECT_FALSE(tween.IsActive()) << "a tween with auto-kill ends at its end";
    }
}

TEST_F(TweensTest, FloatValueAndComponentTweensWriteThroughTheirSetters) {
    // The tween reads and writes this local through references, so it has to outlive the tween.
    float field = 10.0f;
    Tween floatTween =
        Tweens::Float([&field] { return field; }, [&field](float v) { field = v; }, 20.0f, 1.0f)
            .SetEase(Ease::Linear);
    std::vector<float> values;
    // This tween has no target, only a setter. It is called once a step and not at the start, so
    // the first value recorded is 2, not 0.
    Tweens::Value(0.0f, 8.0f, 1.0f, [&values](float v) { values.push_back(v); }).SetEase(Ease::Linear);
    Dial& dial = MakeObject("Dial").GetSceneObject().AddComponent<Dial>();
    dial.SetLevel(1.0f);
    // Tied to the component itself, which is handed to both lambdas, so neither needs to capture
    // it. The level goes from 1 down to 0.
    Tween fade =
        Tweens::FloatOn(
            dial, [](Dial& d) { return d.Level(); }, [](Dial& d, float v) { d.SetLevel(v); }, 0.0f, 1.0f)
            .SetEase(Ease::Linear);

    Frames(2, Quarter);
    EXPECT_FLOAT_EQ(field, 15.0f);
    EXPECT_FLOAT_EQ(dial.Level(), 0.5f);
    Frames(2, Quarter);
    EXPECT_FLOAT_EQ(field, 20.0f);
    EXPECT_FLOAT_EQ(dial.Level(), 0.0f);
    EXPECT_EQ(values, (std::vector<float>{2.0f, 4.0f, 6.0f, 8.0f}));
    EXPECT_FALSE(floatTween.IsActive());
    EXPECT_FALSE(fade.IsActive());
}

TEST_F(TweensTest, TheStartValueIsReadAtTheFirstStepAfterTheDelay) {
    Transform& target = MakeObject();
    // The delay covers two frames, so the target can be moved after the first while the start is
    // still unread.
    Tweens::MoveX(target, 10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    Frames(1, Quarter);
    target.SetPosition({6, 0, 0}); // moved by something else during the delay
    Frames(1, Quarter);
    EXPECT_FLOAT_EQ(target.Position().x, 6.0f) << "the delay's end reads the start: no step yet";
    // Half a second in, the move from the new start of 6 to 10 has gone half of the way, to 8. A
    // start read when the tween was made would give 5.
    Frames(2, Quarter);
    EXPECT_FLOAT_EQ(target.Position().x, 8.0f);
    Frames(2, Quarter);
    EXPECT_FLOAT_EQ(target.Position().x, 10.0f);
}

TEST_F(TweensTest, DefaultEaseIsOutQuadAndAnEaseChangesTheMiddleNotTheEnds) {
    Transform& eased = MakeObject("Eased");
    Transform& back = MakeObject("Back");
    Tweens::MoveX(eased, 4.0f, 1.0f);
    Tweens::MoveX(back, 4.0f, 1.0f).SetEase(Ease::OutBack);
    Frames(2, Quarter);
    EXPECT_FLOAT_EQ(eased.Position().x, 3.0f); // 4 × (1 - 0.5²)
    Frames(1, Quarter);
    EXPECT_GT(back.Position().x, 4.0f) << "OutBack overshoots before it settles";
    Frames(1, Quarter);
    EXPECT_FLOAT_EQ(eased.Position().x, 4.0f);
    EXPECT_FLOAT_EQ(back.Position().x, 4.0f);
}

TEST_F(TweensTest, ScaledTweensStopAtTimeScaleZeroAndRealTimeOnesGoOn) {
    Transform& scaled = MakeObject("Scaled");
    Transform& real = MakeObject("Real");
    Tweens::MoveX(scaled, 4.0f, 1.0f).SetEase(Ease::Linear);
    // With `true` the tween goes by real time instead of scaled time.
    Tweens::MoveX(real, 4.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
    Frames(1, Quarter);
    Engine::Time::SetTimeScale(0.0f);
    // The two frozen frames add nothing to the scaled tween's 1, but take the real one from 1 to
    // 3.
    Frames(2, Quarter);
    EXPECT_FLOAT_EQ(scaled.Position().x, 1.0f);
    EXPECT_FLOAT_EQ(real.Position().x, 3.0f);
    Engine::Time::SetTimeScale(1.0f);
    Frames(1, Quarter);
    EXPECT_FLOAT_EQ(scaled.Position().x, 2.0f);
    EXPECT_FLOAT_EQ(real.Position().x, 4.0f);
}

TEST_F(TweensTest, FixedTweensStepWithThePhysicsAndStopWithIt) {
    Transform& target = MakeObject();
    Tween tween =
        Tweens::MoveX(target, 1.0f, 0.1f).SetEase(Ease::Linear).SetUpdate(Engine::TweenUpdate::Fixed);
    // Frames as long as the fixed step run one physics step each. Two steps cover 0.4 of the
    // 0.1-second move, and the three after the pause finish it. Such steps are not exact in
    // binary, hence the tolerance.
    const float step = runtime.Clock().FixedDeltaTime;
    Frames(2, step);
    EXPECT_NEAR(target.Position().x, 0.4f, 1e-4f);
    Engine::Time::SetTimeScale(0.0f);
    Frames(3, step);
    EXPECT_NEAR(target.Position().x, 0.4f, 1e-4f) << "no fixed steps while the game is paused";
    Engine::Time::SetTimeScale(1.0f);
    Frames(3, step);
    EXPECT_NEAR(target.Position().x, 1.0f, 1e-4f);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweensTest, LateTweensStepAfterTheNormalOnesOfTheFrame) {
    // The late tween is made first on purpose: if order of creation decided, the journal would
    // read the other way round.
    Tweens::MoveX(MakeObject("Late"), 1.0f, 1.0f)
        .SetUpdate(Engine::TweenUpdate::Late)
        .OnUpdate(Note(calls, "late"));
    Tweens::MoveX(MakeObject("Normal"), 1.0f, 1.0f).OnUpdate(Note(calls, "normal"));
    Frames(1, Quarter);
    EXPECT_EQ(calls, (std::vector<std::string>{"normal", "late"}));
}

TEST_F(TweensTest, TweenStartedDuringAFrameBeginsWithTheNextFrame) {
    Transform& target = MakeObject();
    Tween tween;
    Probe& probe = MakeProbe("Starter");
    probe.OnUpdateDo = [&](Probe& self) {
        // Without this check each later update would start another tween and replace the handle.
        if (self.Updates == 1) {
            tween = Tweens::MoveX(target, 1.0f, 1.0f).SetEase(Ease::Linear).OnComplete(Note(calls, "done"));
        }
    };
    Frames(1, Quarter); // the probe starts and updates: the tween is made mid-frame
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FLOAT_EQ(target.Position().x, 0.0f) << "not stepped in the frame that made it";
    // Three more frames give 0.75. Had the first frame counted, the tween would be complete here.
    Frames(3, Quarter);
    EXPECT_FLOAT_EQ(target.Position().x, 0.75f);
    EXPECT_TRUE(calls.empty());
    Frames(1, Quarter);
    EXPECT_EQ(calls, std::vector<std::string>{"done"}) << "a second of game time after it was started";
}

TEST_F(TweensTest, ZeroDurationCompletesAtTheNextStep) {
    Transform& target = MakeObject();
    // Even with no duration nothing happens inside the call itself, so options can still be
    // chained before the first step.
    Tweens::MoveY(target, 2.0f, 0.0f).OnComplete(Note(calls, "done"));
    EXPECT_TRUE(calls.empty());
    Frames(1, Quarter);
    EXPECT_EQ(calls, std::vector<std::string>{"done"});
    EXPECT_FLOAT_EQ(target.Position().y, 2.0f);
}

TEST_F(TweensTest, DelayCallsBackOnceItsTimeHasPassed) {
    Tweens::Delay(0.5f, Note(calls, "later"));
    Frames(1, Quarter);
    EXPECT_TRUE(calls.empty());
    Frames(1, Quarter);
    EXPECT_EQ(calls, std::vector<std::string>{"later"});
    // Further frames show that the delay calls back once and does not repeat.
    Frames(2, Quarter);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(TweensTest, KillByTargetStopsOnlyThatTargetsTweens) {
    Transform& first = MakeObject("First");
    Transform& second = MakeObject("Second");
    Tweens::MoveX(first, 4.0f, 1.0f).SetEase(Ease::Linear).OnComplete(Note(calls, "first complete"));
    Tweens::Scale(first, 2.0f, 1.0f).OnKill(Note(calls, "first scale killed"));
    Tween other = Tweens::MoveX(second, 4.0f, 1.0f).SetEase(Ease::Linear);
    Frames(1, Quarter);

    EXPECT_TRUE(Tweens::IsTweening(first));
    // The count covers both the move and the scale on this target. Of the two, the scale alone has
    // a kill callback, so one entry follows.
    EXPECT_EQ(Tweens::Kill(first), 2);
    EXPECT_FALSE(Tweens::IsTweening(first));
    EXPECT_EQ(calls, std::vector<std::string>{"first scale killed"}) << "killing does not complete";
    Frames(1, Quarter);
    EXPECT_FLOAT_EQ(first.Position().x, 1.0f) << "a killed tween stays where it was";
    EXPECT_FLOAT_EQ(second.Position().x, 2.0f);
    EXPECT_TRUE(other.IsActive());
}

TEST_F(TweensTest, KillWithCompleteJumpsToTheEndAndRunsCompleteThenKill) {
    Transform& target = MakeObject();
    Tweens::MoveX(target, 4.0f, 1.0f)
        .OnComplete(Note(calls, "complete"))
        .OnKill(Note(calls, "kill"))
        .OnUpdate(Note(calls, "update"));
    Frames(1, Quarter);
    // Drops the ordinary update of the frame just run, so that the journal holds what the kill
    // itself causes.
    calls.clear();
    EXPECT_EQ(Tweens::Kill(target, true), 1);
    EXPECT_FLOAT_EQ(target.Position().x, 4.0f);
    // The jump to the end is a step like others and so raises an update first, before completion
    // and the kill.
    EXPECT_EQ(calls, (std::vector<std::string>{"update", "complete", "kill"}));
}

TEST_F(TweensTest, KillWithCompleteOfAPingPongEndsWithoutCatchingItsSuccessors) {
    // Each end starts the next leg on the same target, as a bobbing object does.
    Transform& target = MakeObject();
    int legs = 0;
    // The function starts itself again through a reference, so it has to be a named variable that
    // outlives the tweens. Odd legs go to 1 and even ones back to 0.
    std::function<void()> leg = [&] {
        ++legs;
        Tweens::MoveY(target, legs % 2 == 0 ? 0.0f : 1.0f, 1.0f).OnComplete([&] { leg(); });
    };
    leg();
    Frames(1, Quarter);
    // The kill has to leave out tweens started during it. Each completion here starts another leg
    // on the same target, so catching those too would go on without end.
    EXPECT_EQ(Tweens::Kill(target, true), 1);
    EXPECT_EQ(legs, 2) << "the completed leg started its successor, which is left alone";
    EXPECT_TRUE(Tweens::IsTweening(target));
}

TEST_F(TweensTest, ADestroyedTargetStopsItsTweenWithoutCallbacks) {
    Transform& target = MakeObject();
    Dial& dial = MakeObject("Dial").GetSceneObject().AddComponent<Dial>();
    Tween move = Tweens::MoveX(target, 4.0f, 1.0f)
                     .OnUpdate(Note(calls, "update"))
                     .OnComplete(Note(calls, "complete"))
                     .OnKill(Note(calls, "kill"));
    Tween fade =
        Tweens::FloatOn(
            dial, [](Dial& d) { return d.Level(); }, [](Dial& d, float v) { d.SetLevel(v); }, 1.0f, 1.0f)
            .OnComplete(Note(calls, "fade complete"));
    // One tween loses its whole object and the other just the component it is tied to, while the
    // object of the dial lives on.
    Engine::Object::Destroy(target.GetSceneObject());
    Engine::Object::Destroy(dial);
    Frames(1, Quarter); // destroyed objects live to the end of the frame
    calls.clear();
    // Five frames are longer than either tween's second, so a survivor would have completed and
    // left an entry.
    Frames(5, Quarter);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(fade.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweensTest, RecordsAreReusedOnceTheirTweensEnd) {
    Transform& target = MakeObject();
    for (int round = 0; round < 5; ++round) {
        for (int i = 0; i < 8; ++i) {
            Tweens::MoveX(target, 1.0f, Quarter);
        }
        // The duration is one frame, so all eight tweens end here and free their records before
        // the next round. Forty tweens in total then need no more than eight records.
        Frames(1, Quarter);
    }
    EXPECT_EQ(Tweens::PooledRecordCount(), 8);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweensTest, BrokenStartsAreRefusedWithAnInactiveHandle) {
    Engine::ContractAbortSuspension suspension;
    Engine::LogCapture log;
    Transform& target = MakeObject();
    const float nan = std::nanf("");
    // Four different faults, each logged once: a negative duration, one that is not a number, a
    // path without points and a negative vibrato.
    EXPECT_FALSE(Tweens::MoveX(target, 1.0f, -1.0f).IsActive());
    EXPECT_FALSE(Tweens::Scale(target, 1.0f, nan).IsActive());
    EXPECT_FALSE(Tweens::Path(target, {}, 1.0f).IsActive());
    EXPECT_FALSE(Tweens::PunchScale(target, Vector3::One(), 1.0f, -1).IsActive());
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 4);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "must be finite and not negative"));
    // Calls on the refused handles do nothing and say nothing more.
    Tweens::MoveX(target, 1.0f, -1.0f).SetEase(Ease::InQuad).OnComplete(Note(calls, "never")).Kill(true);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 5);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    Frames(2, Quarter);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(Near(target.LocalScale(), Vector3::One()));
}

} // namespace
} // namespace RampartTests
