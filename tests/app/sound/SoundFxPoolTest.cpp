#include "app/sound/SoundFxPool.h"

#include "app/sound/SoundPlayer.h"
#include "tests/app/sound/SoundTestSupport.h"

#include <gtest/gtest.h>

namespace {

using Rampart::App::Sound::SoundFx;
using Rampart::App::Sound::SoundFxPool;
using Rampart::App::Sound::SoundPlayer;
using Rampart::App::Sound::SoundSystem;
using Rampart::App::Sound::SoundType;
using RampartTests::MakeClip;
using RampartTests::MakeContainer;

class SoundFxPoolTest : public RampartTests::SoundFixture {
protected:
    SoundFxPoolTest() {
        SetStoredSwitch(1);
        library.Sounds = {MakeContainer(SoundType::Click, {MakeClip("A", 0.5f)})};
    }

    RampartTests::TestLibrary library;
};

TEST_F(SoundFxPoolTest, GrowsPastItsInitialSizeAndKeepsAtMostItsMaximum) {
    SoundSystem& system = MakeSystem(library);
    constexpr int overlapping = SoundFxPool::MaxKept + 5;
    static_assert(overlapping > SoundFxPool::InitialCapacity);
    for (int i = 0; i < overlapping; ++i) {
        SoundPlayer::PlaySoundFx(SoundType::Click);
    }
    EXPECT_EQ(PlayingClips(system).size(), static_cast<size_t>(overlapping));
    EXPECT_EQ(system._pool->Pool().CountActive(), overlapping);

    Frames(3, 0.25f);
    EXPECT_EQ(system._pool->Pool().CountInactive(), SoundFxPool::MaxKept);
    EXPECT_EQ(system._pool->Pool().CountAll(), SoundFxPool::MaxKept);
    // The copies beyond the maximum are gone, not just forgotten.
    EXPECT_EQ(system._pool->GetSceneObject().ChildCount(), SoundFxPool::MaxKept);

    // A second wave reuses the kept copies before it makes new ones.
    for (int i = 0; i < overlapping; ++i) {
        SoundPlayer::PlaySoundFx(SoundType::Click);
    }
    EXPECT_EQ(system._pool->GetSceneObject().ChildCount(), overlapping);
}

TEST_F(SoundFxPoolTest, ACopyGoesBackOnceHoweverOftenItIsKilled) {
    SoundSystem& system = MakeSystem(library);
    SoundPlayer::PlaySoundFx(SoundType::Click);
    SoundFx& fx = *ActiveFx(system).at(0);
    // Killed early, then its timed return comes due, then killed again: the pool
    // would refuse a second return of a copy it keeps.
    fx.KillSoundFx();
    Frames(3, 0.25f);
    fx.StopLoop();
    EXPECT_EQ(system._pool->Pool().CountInactive(), 1);
    EXPECT_FALSE(fx.IsPlaying());

    // Replayed while out, the copy plays the new clip in full: the return of the
    // earlier play no longer stands.
    SoundPlayer::PlaySoundFx(SoundType::Click);
    ASSERT_EQ(ActiveFx(system).at(0), &fx);
    Frames(1, 0.25f);
    Rampart::App::Sound::SoundSettings again;
    again.Clip = fx.AudioSource->Clip;
    fx.Play(again);
    Frames(2, 0.25f); // 0.75 s after the first play, 0.5 s after the second.
    EXPECT_EQ(ActiveFx(system).size(), 1u);
    Frames(1, 0.25f);
    EXPECT_TRUE(ActiveFx(system).empty());
}

TEST_F(SoundFxPoolTest, ACopyIsGivenItsPoolAndTakesItsSourceWhenNoneIsSet) {
    SoundSystem& system = MakeSystem(library);
    Engine::SceneObject& bare = Engine::SceneObject::Create("Bare");
    auto& source = bare.AddComponent<Engine::AudioSource>();
    auto& fx = bare.AddComponent<SoundFx>();
    EXPECT_EQ(fx.AudioSource.Get(), &source);
    // Without a pool it only stops.
    fx.Play(MakeClip("B", 1.0f));
    EXPECT_TRUE(fx.IsPlaying());
    fx.KillSoundFx();
    EXPECT_FALSE(fx.IsPlaying());
    EXPECT_TRUE(bare.ActiveSelf());

    SoundPlayer::PlaySoundFx(SoundType::Click);
    SoundFx& pooled = *ActiveFx(system).at(0);
    pooled.KillSoundFx();
    EXPECT_FALSE(pooled.GetSceneObject().ActiveSelf());
}

} // namespace
