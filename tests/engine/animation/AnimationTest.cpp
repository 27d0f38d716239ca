/*
 * Drives an Animation component frame by frame and checks which clips run, how far they have come
 * and how much weight they carry. The fixture gives the component four clips with different
 * lengths and wrap modes; the tests play, fade, queue or stop them and then step the frames.
 * Lengths, fades and frame times are sums of powers of two, so times and weights can be compared
 * exactly.
 */
#include "engine/animation/Animation.h"

#include "engine/log/Contract.h"
#include "tests/support/EngineFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace RampartTests {
namespace {

using namespace Engine;

// Frames are 0.25 s.
class LegacyAnimation : public EngineFixture {
protected:
    // The base fixture is constructed first, so the engine stands before the object is created;
    // the component belongs to that object, and the fixture keeps a reference. In frames of 0.25 s
    // Intro lasts 4, Pan 2, Orbit 8 a turn and Hold 2.
    LegacyAnimation() : animation(SceneObject::Create("Camera").AddComponent<Animation>()) {
        animation.AddClip({"Intro", 1.0f, WrapMode::Once});
        animation.AddClip({"Pan", 0.5f, WrapMode::Once});
        animation.AddClip({"Orbit", 2.0f, WrapMode::Loop});
        animation.AddClip({"Hold", 0.5f, WrapMode::ClampForever});
    }

    Animation& animation;
};

// Playing a running clip succeeds but leaves it at 0.5, so two more frames bring it to its end at
// 1.0. Had the call rewound it, it would still be running there.
TEST_F(LegacyAnimation, PlayRunsAClipOnceAndPlayingItAgainDoesNotRewind) {
    EXPECT_TRUE(animation.Play("Intro"));
    Frames(2);
    EXPECT_TRUE(animation.IsPlaying("Intro"));
    EXPECT_TRUE(animation.Play("Intro"));
    EXPECT_EQ(animation.ClipTime("Intro"), 0.5f);
    Frames(2);
    EXPECT_FALSE(animation.IsPlaying("Intro")) << "a Once clip stops at its end";
    EXPECT_FALSE(animation.IsPlaying());
    EXPECT_TRUE(animation.Play("Intro"));
    EXPECT_EQ(animation.ClipTime("Intro"), 0.0f) << "played again after its end, it starts over";
}

// Ten frames are 2.5 s, past Orbit's 2 s turn and far past Hold's 0.5 s, so both outlast their
// length.
TEST_F(LegacyAnimation, PlayStopsTheOthersAndLoopsAndClampedClipsGoOn) {
    animation.Play("Orbit");
    Frames(10);
    EXPECT_TRUE(animation.IsPlaying("Orbit"));
    animation.Play("Hold");
    EXPECT_FALSE(animation.IsPlaying("Orbit"));
    Frames(10);
    EXPECT_TRUE(animation.IsPlaying("Hold")) << "a clamped clip holds its last frame and keeps playing";
}

TEST_F(LegacyAnimation, ACrossFadeQueuedClipStartsWhenThePlayingOnesEndWithTheTimeLeftOver) {
    animation.Play("Intro");
    Frames(1);
    EXPECT_TRUE(animation.CrossFadeQueued("Pan", 0.5f));
    EXPECT_EQ(animation.QueuedCount(), 1);
    EXPECT_FALSE(animation.IsPlaying("Pan")) << "a waiting queued clip is not playing yet";
    // Brings Intro to 0.25 + 2 × 0.3125 = 0.875, so that the next frame of 0.25 overshoots its end
    // by 0.125.
    Frames(2, 0.3125f);
    EXPECT_TRUE(animation.IsPlaying("Intro"));
    Frames(1); // Intro ends at 1.0; 0.125 s of this frame go to Pan
    EXPECT_FALSE(animation.IsPlaying("Intro"));
    EXPECT_TRUE(animation.IsPlaying("Pan"));
    EXPECT_EQ(animation.QueuedCount(), 0);
    EXPECT_EQ(animation.ClipTime("Pan"), 0.125f);
    // The fade starts with the clip and not with the call: 0.125 / 0.5 = 0.25, and one frame later
    // 0.375 / 0.5 = 0.75.
    EXPECT_EQ(animation.ClipWeight("Pan"), 0.25f) << "fading in over 0.5 s";
    Frames(1);
    EXPECT_EQ(animation.ClipWeight("Pan"), 0.75f);
}

// The queued Pan is a copy under the same name, so asking for Pan finds whichever of them runs.
// The first ends exactly on a frame, which leaves no time over and starts the copy at 0.
TEST_F(LegacyAnimation, QueuedClipsPlayOneAfterAnotherAndAClipCanQueueBehindItself) {
    animation.Play("Pan");
    animation.PlayQueued("Pan");
    animation.PlayQueued("Intro");
    EXPECT_EQ(animation.QueuedCount(), 2);
    Frames(2); // the first Pan ends; its copy starts
    EXPECT_TRUE(animation.IsPlaying("Pan"));
    EXPECT_EQ(animation.ClipTime("Pan"), 0.0f);
    Frames(2); // the copy ends; Intro starts
    EXPECT_FALSE(animation.IsPlaying("Pan"));
    EXPECT_TRUE(animation.IsPlaying("Intro"));
    Frames(4);
    EXPECT_FALSE(animation.IsPlaying());
}

// No frame is stepped here: the queued clip starts within the call itself.
TEST_F(LegacyAnimation, WithNothingPlayingAQueuedClipStartsAtOnce) {
    animation.CrossFadeQueued("Pan", 0.0f);
    EXPECT_TRUE(animation.IsPlaying("Pan"));
    EXPECT_EQ(animation.QueuedCount(), 0);
}

// Twenty frames are 5 s, two and a half turns of Orbit, and the queue still waits. Stopping a clip
// by name leaves the queue in place, unlike Stop without a name.
TEST_F(LegacyAnimation, AQueueWaitsBehindALoopUntilTheLoopIsStopped) {
    animation.Play("Orbit");
    animation.CrossFadeQueued("Pan");
    Frames(20);
    EXPECT_FALSE(animation.IsPlaying("Pan"));
    animation.Stop("Orbit");
    Frames(1);
    EXPECT_TRUE(animation.IsPlaying("Pan"));
}

TEST_F(LegacyAnimation, PlayNowStartsAQueuedCopyAtOnce) {
    animation.Play("Orbit");
    animation.PlayQueued("Pan", QueueMode::PlayNow);
    EXPECT_TRUE(animation.IsPlaying("Pan"));
    EXPECT_FALSE(animation.IsPlaying("Orbit")) << "played, not cross-faded: the others stop";
}

// The weights move against each other: after 0.25 s of the 0.5 s fade both stand at 0.5, and when
// Hold reaches 1 Orbit is stopped.
TEST_F(LegacyAnimation, ACrossFadeMovesWeightsOverItsLengthAndStopsTheFadedClip) {
    animation.Play("Orbit");
    animation.CrossFade("Hold", 0.5f);
    Frames(1);
    EXPECT_EQ(animation.ClipWeight("Hold"), 0.5f);
    EXPECT_EQ(animation.ClipWeight("Orbit"), 0.5f);
    Frames(1);
    EXPECT_EQ(animation.ClipWeight("Hold"), 1.0f);
    EXPECT_FALSE(animation.IsPlaying("Orbit"));
    EXPECT_TRUE(animation.IsPlaying("Hold"));
}

TEST_F(LegacyAnimation, StopEndsEverythingAndEmptiesTheQueue) {
    animation.Play("Intro");
    animation.PlayQueued("Pan");
    animation.Stop();
    EXPECT_FALSE(animation.IsPlaying());
    EXPECT_EQ(animation.QueuedCount(), 0);
    Frames(8);
    EXPECT_FALSE(animation.IsPlaying());
}

// CrossFade changes what plays but not what waits; Play clears both, even for a clip that has just
// been faded out.
TEST_F(LegacyAnimation, PlayEmptiesTheQueueAndCrossFadeKeepsIt) {
    animation.Play("Intro");
    animation.PlayQueued("Pan");
    animation.CrossFade("Orbit", 0.25f);
    EXPECT_EQ(animation.QueuedCount(), 1);
    animation.Play("Intro");
    EXPECT_EQ(animation.QueuedCount(), 0);
}

TEST_F(LegacyAnimation, AClipItDoesNotHaveIsWarnedAboutAndBadFadesAreRefused) {
    LogCapture log;
    EXPECT_FALSE(animation.Play("Missing"));
    EXPECT_FALSE(animation.CrossFadeQueued("Missing"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no clip 'Missing'"));
    // Set just before the calls that break the contract; the missing clips above are mere warnings
    // and do not need it.
    ContractAbortSuspension suspension;
    EXPECT_FALSE(animation.CrossFade("Pan", -1.0f));
    EXPECT_FALSE(animation.CrossFadeQueued("Pan", std::nanf("")));
    animation.AddClip({"Broken", -2.0f});
    EXPECT_FALSE(animation.HasClip("Broken"));
    // The negative fade, the fade that is not a number and the negative clip length. The capture
    // also covers the missing clips, so the count shows that those are not logged as errors.
    EXPECT_EQ(log.Count(LogLevel::Error), 3);
    EXPECT_FALSE(animation.IsPlaying());
}

TEST_F(LegacyAnimation, PlaysItsDefaultClipWhenEnabled) {
    Animation& intro = SceneObject::Create("Cutscene").AddComponent<Animation>();
    intro.AddClip({"Intro", 1.0f});
    intro.DefaultClip = "Intro";
    // The component was already enabled when it was given its default clip, so it is switched off
    // and on to make it start that clip.
    intro.SetEnabled(false);
    intro.SetEnabled(true);
    EXPECT_TRUE(intro.IsPlaying("Intro"));
}

TEST_F(LegacyAnimation, ADisabledComponentHoldsItsClips) {
    animation.Play("Intro");
    Frames(1);
    animation.SetEnabled(false);
    // Two seconds, twice Intro's length: a clip that still ran would have ended by now.
    Frames(8);
    EXPECT_EQ(animation.ClipTime("Intro"), 0.25f);
}

} // namespace
} // namespace RampartTests
