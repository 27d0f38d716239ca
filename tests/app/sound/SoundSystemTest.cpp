/*
 * Follows sounds through the system: a request draws a container, a clip, a pitch and a volume, a
 * pooled object plays the result, and game time or an explicit stop sends that object back. Tests
 * that care about the draws install a scripted random source and queue the numbers in the order
 * the system takes them. Frames moves time forward by count times step, so nothing ends until a
 * test asks for it. The remaining cases cover requests that must stay silent, completions, loops
 * and the stored name behind the no-repeat play.
 */
#include "app/sound/SoundSystem.h"

#include "app/sound/SoundPlayer.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/ScriptedRandom.h"
#include "tests/app/sound/SoundTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Rampart::App::Sound::SoundContainer;
using Rampart::App::Sound::SoundPlayer;
using Rampart::App::Sound::SoundSystem;
using Rampart::App::Sound::SoundType;
using RampartTests::MakeClip;
using RampartTests::MakeContainer;

class SoundSystemTest : public RampartTests::SoundFixture {
protected:
    // A fresh store has sound off, which would silence the plays. The base constructor has already
    // reset the facade, so its next read of the switch finds this 1.
    SoundSystemTest() { SetStoredSwitch(1); }
};

TEST_F(SoundSystemTest, APlayByTypeDrawsAContainerAClipAPitchAndAVolume) {
    RampartTests::TestLibrary library;
    SoundContainer first = MakeContainer(SoundType::Click, {MakeClip("A"), MakeClip("B")});
    // The two ranges make a swap visible: 1.25 fits the pitch range of 0.5 to 1.5 but lies outside
    // the volume range of 0.2 to 0.6.
    first.Pitch = {0.5f, 1.5f};
    first.Volume = {0.2f, 0.6f};
    library.Sounds = {first, MakeContainer(SoundType::Click, {MakeClip("C")})};
    SoundSystem& system = MakeSystem(library);

    // Container 0, clip 1 (B), then pitch, then volume.
    Engine::ScriptedRandom script({0, 1}, {1.25f, 0.3f});
    Engine::Random::SetSource(&script);
    SoundPlayer::PlaySoundFx(SoundType::Click);
    EXPECT_EQ(script.RemainingInts(), 0);
    EXPECT_EQ(script.RemainingFloats(), 0);

    auto active = ActiveFx(system);
    ASSERT_EQ(active.size(), 1u);
    const Engine::AudioSource& source = *active[0]->AudioSource;
    EXPECT_EQ(source.Clip->Name(), "B");
    EXPECT_FLOAT_EQ(source.Pitch(), 1.25f);
    EXPECT_FLOAT_EQ(source.Volume(), 0.3f);
    EXPECT_FALSE(source.Loop);
    EXPECT_EQ(source.OutputAudioMixerGroup, playerGroup);

    // The second container of the type is reachable too.
    script.QueueInts({1, 0});
    script.QueueFloats({1.0f, 1.0f});
    SoundPlayer::PlaySoundFx(SoundType::Click, enemyGroup);
    // No frame has passed, so B is still playing on its own copy while C starts on a second one.
    EXPECT_EQ(PlayingClips(system), (std::vector<std::string>{"B", "C"}));
    EXPECT_EQ(ActiveFx(system)[1]->AudioSource->OutputAudioMixerGroup, enemyGroup);
    // The script is a local of this test and the engine was given its address, so the fixture's
    // source goes back before the script is destroyed.
    Engine::Random::SetSource(&random);
}

TEST_F(SoundSystemTest, AOneShotGoesBackToThePoolAfterItsLengthAndAMarginOfGameTime) {
    RampartTests::TestLibrary library;
    library.Sounds = {MakeContainer(SoundType::WinSound, {MakeClip("Win", 0.5f)})};
    SoundSystem& system = MakeSystem(library);

    SoundPlayer::PlaySoundFx(SoundType::WinSound);
    ASSERT_EQ(ActiveFx(system).size(), 1u);
    Frames(2, 0.25f); // 0.5 s: the clip has ended, the margin has not.
    EXPECT_TRUE(PlayingClips(system).empty());
    EXPECT_EQ(ActiveFx(system).size(), 1u);
    // At 0.75 s the copy is back, so the margin after the 0.5 s clip is above zero and at most
    // 0.25 s.
    Frames(1, 0.25f);
    EXPECT_TRUE(ActiveFx(system).empty());
    EXPECT_EQ(system._pool->Pool().CountInactive(), 1);

    // The kept object is handed out again, and plays in full.
    SoundPlayer::PlaySoundFx(SoundType::WinSound);
    EXPECT_EQ(system._pool->Pool().CountAll(), 1);
    EXPECT_EQ(PlayingClips(system), std::vector<std::string>{"Win"});
}

// Each row: a library whose containers give nothing to play.
TEST_F(SoundSystemTest, ATypeWithoutAPlayableClipPlaysNothingWhateverTheForm) {
    const std::vector<std::vector<SoundContainer>> libraries = {
        {},
        {MakeContainer(SoundType::Click, {})},
        {MakeContainer(SoundType::Click, {}), MakeContainer(SoundType::Click, {})},
        {MakeContainer(SoundType::Click, {nullptr, nullptr})},
        {MakeContainer(SoundType::WinSound, {MakeClip("Win")})},
    };
    // The second form passes on whatever GetContainer returns, so that overload must also accept
    // the result for a type the library lacks.
    const std::vector<std::function<void()>> plays = {
        [] { SoundPlayer::PlaySoundFx(SoundType::Click); },
        [] { SoundPlayer::PlaySoundFx(SoundPlayer::GetContainer(SoundType::Click)); },
        [] { SoundPlayer::PlayLoopFX(SoundType::Click); },
        [] { SoundPlayer::PlayNotRepeatSoundFx(SoundType::Click); },
        [] { SoundPlayer::PlayNotPlaying(SoundType::Click); },
    };
    for (size_t row = 0; row < libraries.size(); ++row) {
        RampartTests::TestLibrary library;
        library.Sounds = libraries[row];
        SoundSystem& system = MakeSystem(library);
        for (size_t form = 0; form < plays.size(); ++form) {
            plays[form]();
            EXPECT_TRUE(ActiveFx(system).empty()) << "library " << row << ", play form " << form;
        }
        int completions = 0;
        // No frame runs before the check, so with nothing to play the completion must come within
        // the call itself.
        SoundPlayer::PlayCoroSoundFX(SoundType::Click, [&] { ++completions; });
        EXPECT_EQ(completions, 1) << "library " << row;
        Engine::Object::Destroy(system.GetSceneObject());
        Frames(1);
    }
}

TEST_F(SoundSystemTest, ALoopRunsOncePerTypeAndStopsOnce) {
    RampartTests::TestLibrary library;
    library.Sounds = {MakeContainer(SoundType::HelicopterExplosion, {MakeClip("Rotor", 0.25f)})};
    SoundSystem& system = MakeSystem(library);

    SoundPlayer::PlayLoopFX(SoundType::HelicopterExplosion);
    SoundPlayer::PlayLoopFX(SoundType::HelicopterExplosion);
    ASSERT_EQ(ActiveFx(system).size(), 1u);
    EXPECT_TRUE(ActiveFx(system)[0]->AudioSource->Loop);
    // A loop has no timed return: it is still out long after its clip's length.
    Frames(8, 0.25f);
    // Eight frames make 2 s, eight times the length of the 0.25 s clip.
    EXPECT_EQ(PlayingClips(system), std::vector<std::string>{"Rotor"});

    SoundPlayer::StopLoopFX(SoundType::HelicopterExplosion);
    EXPECT_TRUE(ActiveFx(system).empty());
    EXPECT_FALSE(system.IsLooping(SoundType::HelicopterExplosion));
    SoundPlayer::StopLoopFX(SoundType::HelicopterExplosion);
    // The second stop finds no loop and must not return the copy again, so the pool holds one.
    EXPECT_EQ(system._pool->Pool().CountInactive(), 1);

    // Stopped, the type may loop again.
    SoundPlayer::PlayLoopFX(SoundType::HelicopterExplosion);
    EXPECT_TRUE(system.IsLooping(SoundType::HelicopterExplosion));
}

TEST_F(SoundSystemTest, SoundOffStartsNothingButLetsWhatPlaysRunToItsEnd) {
    RampartTests::TestLibrary library;
    library.Sounds = {MakeContainer(SoundType::Click, {MakeClip("A", 1.0f)})};
    SoundSystem& system = MakeSystem(library);
    SoundPlayer::PlaySoundFx(SoundType::Click);

    // Switching off only blocks new plays: the 1 s clip has already started and is still playing
    // after the 0.5 s of frames below.
    SoundPlayer::SetSoundEnabled(false);
    SoundPlayer::PlaySoundFx(SoundType::Click);
    SoundPlayer::PlayLoopFX(SoundType::Click);
    SoundPlayer::PlayNotPlaying(SoundType::Click);
    SoundPlayer::PlayNotRepeatSoundFx(SoundType::Click);
    EXPECT_EQ(PlayingClips(system), std::vector<std::string>{"A"});
    int completions = 0;
    SoundPlayer::PlayCoroSoundFX(SoundType::Click, [&] { ++completions; });
    EXPECT_EQ(completions, 1);

    Frames(2, 0.25f);
    EXPECT_EQ(PlayingClips(system), std::vector<std::string>{"A"});
}

TEST_F(SoundSystemTest, PlayCoroSoundFxCompletesOnceTheSoundHasStopped) {
    RampartTests::TestLibrary library;
    library.Sounds = {MakeContainer(SoundType::WinSound, {MakeClip("Win", 0.5f)})};
    MakeSystem(library);
    int completions = 0;
    SoundPlayer::PlayCoroSoundFX(SoundType::WinSound, [&] { ++completions; });
    EXPECT_EQ(completions, 0);
    Frames(1, 0.25f);
    EXPECT_EQ(completions, 0);
    // This makes 0.75 s in all, past the end of the 0.5 s clip. The further second of frames shows
    // that the completion does not run twice.
    Frames(2, 0.25f);
    EXPECT_EQ(completions, 1);
    Frames(4, 0.25f);
    EXPECT_EQ(completions, 1);
}

// With two clips and the last one barred, a single candidate is left, so plays must alternate
// between A and B.
class NoRepeatTest : public SoundSystemTest {
protected:
    NoRepeatTest() { library.Sounds = {MakeContainer(SoundType::Click, {MakeClip("A"), MakeClip("B")})}; }

    // The clip the call started, or empty.
    std::string PlayOne(SoundSystem& system) {
        const size_t before = ActiveFx(system).size();
        SoundPlayer::PlayNotRepeatSoundFx(SoundType::Click);
        auto active = ActiveFx(system);
        // Earlier copies have gone back to the pool, so the last active object is the one just
        // started; an unchanged count means nothing played.
        std::string played = active.size() > before ? active.back()->AudioSource->Clip->Name() : "";
        // Each play ends before the next, so only the stored name stands between them.
        Frames(3, 0.25f);
        return played;
    }

    RampartTests::TestLibrary library;
};

TEST_F(NoRepeatTest, NeverTheSameClipTwiceInARowAlsoAcrossARestart) {
    // Kept outside the run loop so that the first play of a run is checked against the last play
    // of the run before. It starts empty, which matches neither clip name.
    std::string previous;
    for (int run = 0; run < 3; ++run) {
        // The reset drops the run's state but not the preferences, so the stored name alone links
        // one run to the next.
        SoundPlayer::ResetRunState();
        SoundSystem& system = MakeSystem(library);
        for (int play = 0; play < 12; ++play) {
            const std::string played = PlayOne(system);
            // An empty result would differ from the previous name and slip through the next check.
            ASSERT_FALSE(played.empty());
            EXPECT_NE(played, previous) << "run " << run << ", play " << play;
            EXPECT_EQ(Engine::PlayerPrefs::GetString("OldSoundName_Click"), played);
            previous = played;
        }
        Engine::Object::Destroy(system.GetSceneObject());
        Frames(1);
    }
}

TEST_F(NoRepeatTest, TheStoredNameFromAnEarlierRunIsAvoided) {
    Engine::PlayerPrefs::SetString("OldSoundName_Click", "B");
    SoundSystem& system = MakeSystem(library);
    // Only A is a candidate, so the script's single clip draw must pick it.
    Engine::ScriptedRandom script({0, 0}, {1.0f, 1.0f});
    Engine::Random::SetSource(&script);
    EXPECT_EQ(PlayOne(system), "A");
    EXPECT_EQ(script.RemainingInts(), 0);
    Engine::Random::SetSource(&random);
}

// Barring the last name would leave a lone clip with nothing to play, so here the rule is skipped
// and no name is stored.
TEST_F(NoRepeatTest, ASingleClipIsAnOrdinaryPlayAndStoresNothing) {
    library.Sounds = {MakeContainer(SoundType::Click, {MakeClip("A")})};
    SoundSystem& system = MakeSystem(library);
    EXPECT_EQ(PlayOne(system), "A");
    EXPECT_EQ(PlayOne(system), "A");
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("OldSoundName_Click"));
}

// Clips are barred by name and not by object: both are called A, so no candidate is left. With two
// clips in the container the single-clip exception does not apply.
TEST_F(NoRepeatTest, EveryClipNamedAsTheStoredOnePlaysNothing) {
    library.Sounds = {MakeContainer(SoundType::Click, {MakeClip("A"), MakeClip("A")})};
    Engine::PlayerPrefs::SetString("OldSoundName_Click", "A");
    SoundSystem& system = MakeSystem(library);
    EXPECT_EQ(PlayOne(system), "");
}

TEST_F(SoundSystemTest, PlayNotPlayingSkipsWhileTheDrawnClipStillPlays) {
    RampartTests::TestLibrary library;
    library.Sounds = {
        MakeContainer(SoundType::MoneyReceivingSound, {MakeClip("A", 1.0f), MakeClip("B", 1.0f)})};
    SoundSystem& system = MakeSystem(library);
    Engine::ScriptedRandom script;
    Engine::Random::SetSource(&script);
    // Each call queues a container, a clip, a pitch and a volume. The floats are all 1.0, so any
    // left over by a skipped play do not change the next one.
    auto play = [&](int clip) {
        script.QueueInts({0, clip});
        script.QueueFloats({1.0f, 1.0f});
        SoundPlayer::PlayNotPlaying(SoundType::MoneyReceivingSound);
    };

    play(0);
    // The skip comes after the draw: had these two ints stayed queued, play(1) would read 0 and 0
    // and get A again.
    play(0); // A still plays: nothing.
    EXPECT_EQ(PlayingClips(system), std::vector<std::string>{"A"});
    play(1); // Another clip plays at once, and becomes the one recorded.
    EXPECT_EQ(PlayingClips(system), (std::vector<std::string>{"A", "B"}));
    play(0); // Only B is recorded, so A may start again.
    EXPECT_EQ(PlayingClips(system).size(), 3u);

    Frames(5, 0.25f);
    play(0); // Everything has ended (and gone back): A plays.
    EXPECT_EQ(PlayingClips(system), std::vector<std::string>{"A"});
    Engine::Random::SetSource(&random);
}

TEST_F(SoundSystemTest, TheSwitchMutesLivingObjectsWhenTheUpdateEventIsRaised) {
    RampartTests::TestLibrary library;
    library.Sounds = {MakeContainer(SoundType::Click, {MakeClip("A", 1.0f)})};
    SoundSystem& system = MakeSystem(library);
    SoundPlayer::PlaySoundFx(SoundType::Click);
    const Engine::AudioSource& source = *ActiveFx(system)[0]->AudioSource;
    EXPECT_FALSE(source.Mute);

    SoundPlayer::SetSoundEnabled(false);
    // The switch alone leaves a living source as it was; muting waits for InvokeEvents, so both
    // calls are needed, in this order.
    EXPECT_FALSE(source.Mute);
    SoundPlayer::InvokeEvents();
    EXPECT_TRUE(source.Mute);
}

} // namespace
