/*
 * Checks what a tween handle can do to its tween: loops, pausing, rewinding, completing, killing
 * and callbacks. Most tests start a linear move or scale, advance it by quarter-second frames and
 * compare the target's value with one worked out by hand. Callbacks write into the fixture's
 * shared `calls` journal, which shows both their order and their number. Misuse is checked through
 * captured error logs, with contract aborts suspended where a refusal is expected.
 */
#include "engine/tweens/Tween.h"

#include "engine/log/Contract.h"
#include "engine/log/Log.h"
#include "tests/engine/tweens/TweenFixture.h"

#include <array>

namespace RampartTests {
namespace {

using Engine::Ease;
using Engine::LoopType;
using Engine::Transform;
using Engine::Tween;
using Engine::Tweens;
using Engine::Vector3;

class TweenTest : public TweenFixture {};

struct LoopCase {
    const char* Name;
    LoopType Type;
    // x after each half second of a two-loop move from 0 to 4 lasting a second a loop.
    std::array<float, 4> Expected;
};

TEST_F(TweenTest, LoopsRestartYoyoAndIncrement) {
    // At one second Restart already reads 0, since the boundary belongs to the next loop, yet at
    // two seconds it reads 4, as no loop follows. Incremental starts its second loop from 4 and
    // adds 4 again, giving 6 and then 8.
    const LoopCase cases[] = {
        {"Restart", LoopType::Restart, {2, 0, 2, 4}},
        {"Yoyo", LoopType::Yoyo, {2, 4, 2, 0}},
        {"Incremental", LoopType::Incremental, {2, 4, 6, 8}},
    };
    for (const LoopCase& loop : cases) {
        SCOPED_TRACE(loop.Name);
        Transform& target = MakeObject(loop.Name);
        int steps = 0;
        int completes = 0;
        Tween tween = Tweens::MoveX(target, 4.0f, 1.0f)
                          .SetEase(Ease::Linear)
                          .SetLoops(2, loop.Type)
                          .OnStepComplete([&steps] { ++steps; })
                          .OnComplete([&completes] { ++completes; });
        for (size_t half = 0; half < loop.Expected.size(); ++half) {
            Frames(2, Quarter);
            EXPECT_FLOAT_EQ(target.Position().x, loop.Expected[half]) << "after half second " << half + 1;
        }
        // The last loop counts as a step too, so two loops give two step callbacks beside the
        // single completion.
        EXPECT_EQ(steps, 2);
        EXPECT_EQ(completes, 1);
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST_F(TweenTest, EndlessRelativeSpinRestartsEachTurnAndNeverCompletes) {
    // A turntable: by 360 degrees about y every 5 seconds, for ever.
    Transform& target = MakeObject();
    Tween spin = Tweens::LocalRotate(target, {0, 360, 0}, 5.0f, Engine::RotateMode::Beyond360)
                     .SetRelative()
                     .SetEase(Ease::Linear)
                     .SetLoops(-1, LoopType::Restart)
                     .OnComplete(Note(calls, "complete"));
    // Five frames are 1.25 seconds, a quarter of the five-second turn: 90 degrees about y, which
    // takes forward to right.
    Frames(5, Quarter);
    EXPECT_TRUE(Near(target.LocalRotation() * Vector3::Forward(), Vector3::Right()));
    Frames(20, Quarter);
    EXPECT_TRUE(Near(target.LocalRotation() * Vector3::Forward(), Vector3::Right())) << "one turn later";
    EXPECT_EQ(spin.CompletedLoops(), 1);
    EXPECT_TRUE(spin.IsPlaying());
    EXPECT_TRUE(calls.empty());

    // An endless tween has no final loop to jump to, so completing it goes to the end of the turn
    // under way. That is 360 degrees, which faces forward again.
    spin.Complete();
    EXPECT_EQ(calls, std::vector<std::string>{"complete"});
    EXPECT_TRUE(Near(target.LocalRotation() * Vector3::Forward(), Vector3::Forward())) << "at the turn's end";
    EXPECT_FALSE(spin.IsActive());
}

TEST_F(TweenTest, PauseRewindAndRestartDriveAPulseThatIsKeptAlive) {
    // A merge-target pulse: played, then stopped and reset, then played again.
    Transform& target = MakeObject();
    Tween pulse = Tweens::Scale(target, 1.5f, 1.0f)
                      .SetEase(Ease::Linear)
                      .SetLoops(-1, LoopType::Yoyo)
                      .SetAutoKill(false);
    // Half of the way from 1 to 1.5 is 1.25.
    Frames(2, Quarter);
    EXPECT_FLOAT_EQ(target.LocalScale().x, 1.25f);

    pulse.Pause();
    Frames(2, Quarter);
    EXPECT_FLOAT_EQ(target.LocalScale().x, 1.25f);
    EXPECT_FALSE(pulse.IsPlaying());

    pulse.Play();
    // Play goes on from 0.5 to 1.5 seconds: up to 1.5 at the loop's end, then half of the way down
    // to 1.25. Had the paused frames counted, the scale would read 1.25 only at another phase of
    // the pulse.
    Frames(4, Quarter);
    EXPECT_FLOAT_EQ(target.LocalScale().x, 1.25f) << "half way back on the yoyo";

    pulse.Rewind();
    EXPECT_FLOAT_EQ(target.LocalScale().x, 1.0f);
    Frames(2, Quarter);
    EXPECT_FLOAT_EQ(target.LocalScale().x, 1.0f) << "rewound is paused";
    EXPECT_EQ(pulse.Elapsed(), 0.0);

    pulse.Restart();
    // A quarter of the way from 1 to 1.5 is 1.125, so the restarted pulse runs from the beginning
    // and is no longer paused.
    Frames(1, Quarter);
    EXPECT_FLOAT_EQ(target.LocalScale().x, 1.125f);
}

TEST_F(TweenTest, WithoutAutoKillACompletedTweenWaitsForRestart) {
    Transform& target = MakeObject();
    Tween tween = Tweens::MoveX(target, 2.0f, 0.5f)
                      .SetEase(Ease::Linear)
                      .SetAutoKill(false)
                      .OnComplete(Note(calls, "complete"))
                      .OnKill(Note(calls, "kill"));
    // The move is over after two frames. The third shows that a kept tween does not complete again
    // while it waits.
    Frames(3, Quarter);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_EQ(calls, std::vector<std::string>{"complete"});

    tween.Play(); // nothing left to play
    Frames(1, Quarter);
    EXPECT_EQ(calls.size(), 1u);

    // Moving the target away from 0 tells the two possible starts apart: a start read afresh would
    // leave it at 3.
    target.SetPosition({3, 0, 0});
    tween.Restart();
    EXPECT_FLOAT_EQ(target.Position().x, 0.0f) << "the start read at the first step is kept";
    Frames(2, Quarter);
    EXPECT_EQ(calls, (std::vector<std::string>{"complete", "complete"}));
    tween.Kill();
    EXPECT_EQ(calls.back(), "kill");
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, CallsOnAnEndedTweenDoNothing) {
    Transform& target = MakeObject();
    Tween tween = Tweens::MoveX(target, 1.0f, Quarter).OnComplete(Note(calls, "complete"));
    Frames(1, Quarter);
    EXPECT_FALSE(tween.IsActive());
    Engine::LogCapture log;
    // As an owner that keeps "its" tween does when it starts the next one.
    tween.Kill();
    tween.Complete();
    tween.Restart();
    tween.SetEase(Ease::InQuad).OnComplete(Note(calls, "again"));
    // Started after the first tween ended, this one can take over its record. The next `Kill` then
    // tests whether the stale handle still reaches that record.
    Tween fresh = Tweens::MoveX(target, 2.0f, Quarter);
    tween.Kill();
    EXPECT_TRUE(fresh.IsActive()) << "a record's next tween is not reached by an old handle";
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
    EXPECT_EQ(calls, std::vector<std::string>{"complete"});
}

TEST_F(TweenTest, OptionsThatShapeTheTimelineAreRefusedOnceItHasBegun) {
    Transform& target = MakeObject();
    Tween tween = Tweens::MoveX(target, 4.0f, 1.0f).SetEase(Ease::Linear);
    Frames(1, Quarter);
    // Lets the test run on past a broken contract, so that each refusal can be counted as an error
    // in the log.
    Engine::ContractAbortSuspension suspension;
    Engine::LogCapture log;
    // Each of the three options is refused on its own and logs one error, and the chain still
    // carries on through the returned handle.
    tween.SetDelay(1.0f).SetLoops(3).SetRelative();
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 3);
    Tween bad = Tweens::MoveX(MakeObject("Other"), 1.0f, 1.0f);
    // Four more errors make seven: no loops, a negative count other than the endless -1, a
    // negative delay and an ease outside the enum.
    bad.SetLoops(0).SetLoops(-2).SetDelay(-1.0f).SetEase(static_cast<Ease>(200));
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 7);
    Tweens::MoveX(MakeObject("Instant"), 1.0f, 0.0f).SetLoops(-1);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "never end"));

    // With the first frame this makes exactly one second. A delay or further loops, had they been
    // taken, would leave the tween active here.
    Frames(3, Quarter);
    EXPECT_FLOAT_EQ(target.Position().x, 4.0f) << "the running tween kept its timeline";
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, CallbacksMayStartAndKillTweensDuringTheWalk) {
    Transform& first = MakeObject("First");
    Transform& second = MakeObject("Second");
    Transform& third = MakeObject("Third");
    Tween firstTween = Tweens::MoveX(first, 4.0f, 1.0f).SetEase(Ease::Linear);
    Tween secondTween =
        Tweens::MoveX(second, 4.0f, 1.0f).SetEase(Ease::Linear).OnUpdate(Note(calls, "second"));
    Tween started;
    // The lambda holds the handles by reference, so it is attached once `secondTween` exists, and
    // the variables have to outlive the frames below.
    firstTween.OnUpdate([&] {
        calls.push_back("first");
        secondTween.Kill(); // further on in this walk
        firstTween.Kill();  // itself, from its own callback
        started = Tweens::MoveX(third, 4.0f, 1.0f).SetEase(Ease::Linear).OnUpdate(Note(calls, "third"));
    });
    Frames(1, Quarter);
    EXPECT_EQ(calls, std::vector<std::string>{"first"}) << "the killed tween is skipped, the new one waits";
    EXPECT_FALSE(firstTween.IsActive());
    EXPECT_FALSE(secondTween.IsActive());
    EXPECT_TRUE(started.IsActive());
    calls.clear();
    Frames(1, Quarter);
    EXPECT_EQ(calls, std::vector<std::string>{"third"});
    // The position is written before the update callback runs, so the first target keeps its step
    // to 1 though its tween was killed within that callback. The second was killed before its turn
    // and never moved.
    EXPECT_FLOAT_EQ(first.Position().x, 1.0f);
    EXPECT_FLOAT_EQ(second.Position().x, 0.0f);
    EXPECT_FLOAT_EQ(third.Position().x, 1.0f);
    EXPECT_EQ(Tweens::ActiveCount(), 1);
}

TEST_F(TweenTest, ACallbackThatReplacesItselfOrThrowsLeavesTheWalkSound) {
    Engine::LogCapture log;
    Transform& target = MakeObject();
    Tween tween = Tweens::MoveX(target, 1.0f, 1.0f).SetAutoKill(false);
    // The callback replaces itself while it is running. The running one has to finish intact, and
    // its replacement waits for the next completion.
    tween.OnComplete([&] {
        calls.push_back("first");
        tween.OnComplete(Note(calls, "second"));
    });
    Tweens::MoveY(MakeObject("Thrower"), 1.0f, Quarter).OnComplete([] { throw std::runtime_error("boom"); });
    Tweens::MoveZ(MakeObject("After"), 1.0f, 0.5f).OnComplete(Note(calls, "after"));
    // The thrower ends in the first frame, `After` in the second and `tween` in the fourth. An
    // exception that broke off the walk would show as missing entries.
    Frames(4, Quarter);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "boom"));
    EXPECT_EQ(calls, (std::vector<std::string>{"after", "first"}));
    tween.Restart();
    Frames(4, Quarter);
    EXPECT_EQ(calls.back(), "second");
}

TEST_F(TweenTest, ControlOfATweenInsideASequenceIsRefused) {
    Transform& target = MakeObject();
    Tween inner = Tweens::MoveX(target, 4.0f, 1.0f).SetEase(Ease::Linear);
    // The sequence's handle is dropped at once, but the sequence plays on and drives `inner`: half
    // a second later the target is half of the way to 4.
    Tweens::MakeSequence().Append(inner);
    Engine::ContractAbortSuspension suspension;
    Engine::LogCapture log;
    inner.Kill();
    inner.Pause();
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "inside a sequence"));
    Frames(2, Quarter);
    EXPECT_FLOAT_EQ(target.Position().x, 2.0f);
    EXPECT_TRUE(inner.IsActive());
}

} // namespace
} // namespace RampartTests
