/*
 * Checks how a sequence lays tweens, pauses and callbacks on one timeline and plays them as frames
 * pass. Append adds at the end, Join runs beside the tween appended before it, and InsertCallback
 * takes an explicit time. The tests advance in quarter-second frames, so positions follow from
 * simple fractions, and Note writes callbacks into the shared calls list to show their order.
 * Loops, kills, destroyed targets and refused additions are covered as well.
 */
#include "engine/tweens/Sequence.h"

#include "engine/log/Contract.h"
#include "engine/log/Log.h"
#include "tests/engine/tweens/TweenFixture.h"

namespace RampartTests {
namespace {

using Engine::Ease;
using Engine::LoopType;
using Engine::Sequence;
using Engine::Transform;
using Engine::Tween;
using Engine::Tweens;
using Engine::Vector3;

class SequenceTest : public TweenFixture {
protected:
    Tween MoveX(Transform& target, float to, float duration) {
        // Linear easing keeps the expected positions simple: halfway in time is halfway in
        // distance.
        return Tweens::MoveX(target, to, duration).SetEase(Ease::Linear);
    }
};

TEST_F(SequenceTest, JoinRunsBesideTheAppendedTweenAndTheSequenceEndsWithBoth) {
    // A loot box icon flies to its slot while it shrinks.
    Transform& icon = MakeObject();
    Sequence sequence = Tweens::MakeSequence()
                            .Append(Tweens::Move(icon, {4, 0, 0}, 1.0f).SetEase(Ease::Linear))
                            .Join(Tweens::Scale(icon, 0.6f, 1.0f).SetEase(Ease::Linear));
    sequence.OnComplete(Note(calls, "complete"));
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.0f);
    // Half of the one second has passed: x is 2 of 4, and the scale is halfway from 1 to 0.6, at
    // 0.8.
    Frames(2, Quarter);
    EXPECT_TRUE(Near(icon.Position(), {2, 0, 0}));
    EXPECT_TRUE(Near(icon.LocalScale(), {0.8f, 0.8f, 0.8f}));
    EXPECT_TRUE(calls.empty());
    Frames(2, Quarter);
    EXPECT_EQ(calls, std::vector<std::string>{"complete"});
    EXPECT_TRUE(Near(icon.LocalScale(), {0.6f, 0.6f, 0.6f}));
    EXPECT_FALSE(sequence.IsActive());
    // Further frames must not report completion again, so the list still holds one entry.
    Frames(2, Quarter);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(SequenceTest, AnAppendedTweenStartsFromWhereThePreviousOneLeftIt) {
    Transform& target = MakeObject();
    // Created while the target is at 0, but its start has to be read when its turn comes. With a
    // start fixed at creation, the halfway check below would find 4 instead of 6.
    Tween second = MoveX(target, 8.0f, 1.0f).OnComplete(Note(calls, "second"));
    Tweens::MakeSequence().Append(MoveX(target, 4.0f, 1.0f).OnComplete(Note(calls, "first"))).Append(second);
    Frames(4, Quarter);
    EXPECT_FLOAT_EQ(target.Position().x, 4.0f);
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
    Frames(2, Quarter);
    EXPECT_FLOAT_EQ(target.Position().x, 6.0f) << "from the first one's end, 4, toward 8";
    Frames(2, Quarter);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
}

TEST_F(SequenceTest, AOneFrameJumpOverSeveralItemsPlaysThemInOrder) {
    Transform& target = MakeObject();
    Tweens::MakeSequence()
        .Append(MoveX(target, 4.0f, 0.1f))
        .AppendCallback(Note(calls, "between"))
        .Append(MoveX(target, 8.0f, 0.1f).OnComplete(Note(calls, "second")));
    Frames(1, Quarter); // both moves and the callback between them
    EXPECT_FLOAT_EQ(target.Position().x, 8.0f);
    // The 0.25 s frame outlasts the 0.2 s timeline. Jumping straight to the end state would skip
    // the callback or report it late.
    EXPECT_EQ(calls, (std::vector<std::string>{"between", "second"}));
}

TEST_F(SequenceTest, IntervalsAndCallbacksLandAtTheirTimes) {
    // A notice that fades in, stays a second, fades out.
    float alpha = 0.0f;
    // Both fades are built while alpha is 0. The fade to 0 works because the getter is asked again
    // at its start, when alpha is 1.
    auto fade = [&alpha](float to) {
        return Tweens::Float([&alpha] { return alpha; }, [&alpha](float v) { alpha = v; }, to, 0.5f)
            .SetEase(Ease::Linear);
    };
    Tweens::MakeSequence()
        .InsertCallback(0.0f, Note(calls, "shown"))
        .Append(fade(1.0f))
        .AppendInterval(1.0f)
        .AppendCallback(Note(calls, "fading"))
        .Append(fade(0.0f))
        .OnComplete(Note(calls, "hidden"));
    // The timeline is: fade in to 0.5 s, pause to 1.5 s, the second callback there, fade out to 2
    // s. A callback at time 0 fires with the first frame.
    Frames(1, Quarter);
    EXPECT_EQ(calls, std::vector<std::string>{"shown"});
    EXPECT_FLOAT_EQ(alpha, 0.5f);
    Frames(5, Quarter); // 1.5 s: the end of the interval
    EXPECT_FLOAT_EQ(alpha, 1.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"shown", "fading"}));
    Frames(1, Quarter);
    EXPECT_FLOAT_EQ(alpha, 0.5f);
    Frames(1, Quarter);
    EXPECT_FLOAT_EQ(alpha, 0.0f);
    EXPECT_EQ(calls.back(), "hidden");
}

TEST_F(SequenceTest, RestartLoopsPutTheTweensBackAndFireTheirCallbacksEachLoop) {
    Transform& target = MakeObject();
    int firstCompletes = 0;
    Sequence sequence =
        Tweens::MakeSequence()
            .Append(MoveX(target, 2.0f, 0.5f).OnComplete([&firstCompletes] { ++firstCompletes; }))
            .Append(MoveX(target, 0.0f, 0.5f).SetRelative())
            .AppendCallback(Note(calls, "loop end"));
    // One loop lasts 1 s: half a second from 0 to 2, then half a second at rest, since the second
    // move is relative by 0.
    sequence.SetLoops(2, LoopType::Restart);
    Frames(3, Quarter);
    EXPECT_FLOAT_EQ(target.Position().x, 2.0f) << "the relative move by 0 starts at 2";
    Frames(1, Quarter);
    EXPECT_EQ(calls, std::vector<std::string>{"loop end"});
    // At 1.25 s the first move of the second loop is half done. Had the target not been put back
    // to 0, x would have stayed at 2.
    Frames(1, Quarter);
    EXPECT_FLOAT_EQ(target.Position().x, 1.0f) << "back from 0 on the second loop";
    Frames(3, Quarter);
    EXPECT_EQ(firstCompletes, 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"loop end", "loop end"}));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, YoyoPlaysTheTweensBackwardsWithoutTheirCallbacks) {
    Transform& target = MakeObject();
    Sequence sequence =
        Tweens::MakeSequence().Append(MoveX(target, 4.0f, 1.0f)).InsertCallback(0.5f, Note(calls, "middle"));
    // The second loop runs the first one backwards instead of resetting the target.
    sequence.SetLoops(2, LoopType::Yoyo);
    // At 1.5 s the way back has reached the middle again, where x is 2 and the callback sits, yet
    // "middle" is noted just once.
    Frames(6, Quarter);
    EXPECT_FLOAT_EQ(target.Position().x, 2.0f);
    EXPECT_EQ(calls, std::vector<std::string>{"middle"});
    Frames(2, Quarter);
    EXPECT_FLOAT_EQ(target.Position().x, 0.0f);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, KillingAnyTargetOfItsTweensKillsTheSequence) {
    Transform& first = MakeObject("First");
    Transform& second = MakeObject("Second");
    Tween inner = MoveX(second, 4.0f, 1.0f).OnKill(Note(calls, "inner killed"));
    Sequence sequence = Tweens::MakeSequence().Append(MoveX(first, 4.0f, 1.0f)).Append(inner);
    sequence.OnKill(Note(calls, "killed"));
    Frames(1, Quarter);
    // The second move has not begun after a quarter second, but its target already counts as
    // tweening because it belongs to a sequence under way.
    EXPECT_TRUE(Tweens::IsTweening(second));
    // The count is 1 although two kill callbacks run, first the inner tween's and then the
    // sequence's.
    EXPECT_EQ(Tweens::Kill(second), 1);
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_FALSE(inner.IsActive());
    EXPECT_EQ(calls, (std::vector<std::string>{"inner killed", "killed"}));
}

TEST_F(SequenceTest, TheSequenceStopsQuietlyWithItsTargetAndSkipsOtherDeadTweens) {
    Transform& lead = MakeObject("Lead");
    Transform& other = MakeObject("Other");
    Transform& last = MakeObject("Last");
    Sequence sequence = Tweens::MakeSequence()
                            .Append(MoveX(lead, 4.0f, 0.5f))
                            .Join(MoveX(other, 4.0f, 1.0f).OnUpdate(Note(calls, "other")))
                            .Append(MoveX(last, 4.0f, 0.5f));
    sequence.OnComplete(Note(calls, "complete"));
    Engine::Object::Destroy(other.GetSceneObject());
    Frames(1, Quarter); // gone at the end of this frame, as any destroyed object
    // Drops the updates that the joined tween noted before its target was gone, so that any later
    // one would show up.
    calls.clear();
    // With the first frame this makes 1.5 s, enough for the one second of the joined move and the
    // half second of the last.
    Frames(5, Quarter);
    EXPECT_EQ(calls, std::vector<std::string>{"complete"}) << "the dead tween is skipped, the rest play on";
    EXPECT_FLOAT_EQ(last.Position().x, 4.0f);

    Sequence second = Tweens::MakeSequence().Append(MoveX(lead, 0.0f, 1.0f));
    second.OnComplete(Note(calls, "second"));
    Engine::Object::Destroy(lead.GetSceneObject());
    Frames(4, Quarter);
    EXPECT_FALSE(second.IsActive()) << "the first tween's target is the sequence's";
    // Nothing was added after the earlier "complete": a sequence ended by the loss of its target
    // does not report completion.
    EXPECT_EQ(calls.back(), "complete");
}

TEST_F(SequenceTest, BuildingIsRefusedOnceItCannotLineUpAnyMore) {
    Transform& target = MakeObject();
    Tween started = MoveX(target, 1.0f, 1.0f);
    // Loops without end have no finite length, so nothing could be placed after such a tween.
    Tween endless = MoveX(MakeObject("Spinner"), 1.0f, 1.0f).SetLoops(-1);
    Sequence sequence = Tweens::MakeSequence().Append(MoveX(MakeObject("Inner"), 1.0f, 1.0f));
    // This frame sets started and sequence in motion. The sequence called fresh is made after it
    // and can still be built.
    Frames(1, Quarter);
    Engine::ContractAbortSuspension suspension;
    Engine::LogCapture log;
    Sequence fresh = Tweens::MakeSequence();
    // Four refusals, one error each: a tween already playing, an endless one, the sequence itself
    // and a negative pause. The chain goes on because a refused call still returns the sequence.
    fresh.Append(started).Append(endless).Append(fresh).AppendInterval(-1.0f);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 4);
    // This sequence has already played a frame, so both additions are refused, which brings the
    // count from 4 to 6. Its duration stays at 1 and "late" is not called.
    sequence.Append(MoveX(MakeObject("Late"), 1.0f, 1.0f)).AppendCallback(Note(calls, "late"));
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 6);
    EXPECT_FLOAT_EQ(fresh.Duration(), 0.0f);
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.0f);
    EXPECT_TRUE(started.IsActive()) << "a refused tween plays on by itself";
    Frames(4, Quarter);
    EXPECT_TRUE(calls.empty());
}

} // namespace
} // namespace RampartTests
