/*
 * Checks how the music's AudioSource follows the sound switch and the level's requests, and how
 * the sound objects are wired at boot. Each test has CreateSoundObjects build the set from a boot
 * object, steers it through SoundPlayer's static switches or the music object, and reads the
 * result from the source. A loop asked for while sound is off is remembered and starts once sound
 * comes on. Tests that begin with sound on store the switch before creating the objects.
 */
#include "app/sound/BackgroundMusic.h"

#include "app/sound/SoundConfig.h"
#include "app/sound/SoundObjects.h"
#include "app/sound/SoundPlayer.h"
#include "core/singletons/SingletonUtility.h"
#include "engine/audio/AudioSynth.h"
#include "engine/objects/Transform.h"
#include "tests/app/sound/SoundTestSupport.h"

#include <gtest/gtest.h>

namespace {

using Rampart::App::Sound::BackgroundMusic;
using Rampart::App::Sound::CreateSoundObjects;
using Rampart::App::Sound::SoundConfig;
using Rampart::App::Sound::SoundContainer;
using Rampart::App::Sound::SoundObjects;
using Rampart::App::Sound::SoundPlayer;
using Rampart::App::Sound::SoundType;

class BackgroundMusicTest : public RampartTests::SoundFixture {
protected:
    // Looks the source up on the music object's own scene object at every call, so made has to be
    // filled first.
    const Engine::AudioSource& MusicSource() const {
        return *made.Music->GetComponent<Engine::AudioSource>();
    }

    Engine::SceneObject& boot = Engine::SceneObject::Create("Boot");
    // Filled by each test and not by the fixture, so that a test can store the switch before the
    // objects exist.
    SoundObjects made;
};

TEST_F(BackgroundMusicTest, OnAFreshInstallTheMusicSourceIsOffUntilSoundIsSwitchedOn) {
    made = CreateSoundObjects(boot);
    ASSERT_TRUE(made.Music);
    // No switch has been stored in this test, so this is the default state.
    EXPECT_FALSE(made.Music->Enable());
    EXPECT_FALSE(MusicSource().IsEnabled());

    // The level asks for music while sound is off: nothing is heard, and nothing breaks.
    made.Music->ChangeBackgroundMusic(SoundConfig::Instance().ConstructorMusic);
    EXPECT_FALSE(MusicSource().IsPlaying());

    SoundPlayer::SetSoundEnabled(true);
    EXPECT_TRUE(MusicSource().IsEnabled());
    // No second ChangeBackgroundMusic call was made: the loop now playing is the one asked for
    // while sound was off.
    EXPECT_TRUE(MusicSource().IsPlaying());
    EXPECT_TRUE(MusicSource().Loop);
    EXPECT_EQ(MusicSource().Clip->Name(), "ConstructorMusic");

    SoundPlayer::SetSoundEnabled(false);
    EXPECT_FALSE(MusicSource().IsPlaying());
    // Sound was last switched off, so the music's Enable turning true comes from this call.
    SoundPlayer::SetMusicEnabled(true);
    EXPECT_TRUE(made.Music->Enable());
}

TEST_F(BackgroundMusicTest, MusicAskedForWhileSoundIsOffIsMadeOnlyWhenSoundIsSwitchedOn) {
    made = CreateSoundObjects(boot);
    // A loop of its own: the shipped ones may have played in an earlier test.
    SoundContainer loop;
    loop.Clips = {Engine::AudioSynth::MakeMusicLoop(Engine::AudioSynth::ConstructorMusic, 4.0f)};
    // A second owner of the clip, so the test can ask the same object whether it has been loaded.
    const std::shared_ptr<Engine::AudioClip> clip = loop.Clips[0];
    made.Music->ChangeBackgroundMusic(loop);
    // Gives any delayed loading a chance to run; the clip must still be untouched afterwards.
    Frames(4, 0.25f);
    EXPECT_FALSE(clip->IsLoaded());

    SoundPlayer::SetSoundEnabled(true);
    Frames(2, 0.25f);
    EXPECT_TRUE(MusicSource().IsPlaying());
    EXPECT_TRUE(clip->IsLoaded());
}

TEST_F(BackgroundMusicTest, TheLevelSwitchesLoopsAndMutesTheMusic) {
    SetStoredSwitch(1);
    made = CreateSoundObjects(boot);
    EXPECT_TRUE(made.Music->Enable());
    made.Music->ChangeBackgroundMusic(SoundConfig::Instance().ConstructorMusic);
    // Replaces the running loop directly, with no stop in between.
    made.Music->ChangeBackgroundMusic(SoundConfig::Instance().FightMusic);
    EXPECT_EQ(MusicSource().Clip->Name(), "FightMusic");
    EXPECT_TRUE(MusicSource().IsPlaying());
    // Music goes to no mixer group, while the effects in the wiring test go through the player
    // group.
    EXPECT_EQ(MusicSource().OutputAudioMixerGroup, nullptr);
    Frames(40, 0.25f); // Past the loop's length: it goes round.
    EXPECT_TRUE(MusicSource().IsPlaying());

    made.Music->SetMute(true);
    EXPECT_TRUE(made.Music->Mute());
    EXPECT_TRUE(MusicSource().Mute);
}

TEST_F(BackgroundMusicTest, TheBootObjectsAreWiredAsTheEditorWould) {
    SetStoredSwitch(1);
    made = CreateSoundObjects(boot);
    ASSERT_TRUE(made.System);
    EXPECT_EQ(SoundPlayer::System(), made.System.Get());
    EXPECT_TRUE(made.System->IsInitialized());
    // The sound system sits below the boot object, whereas the music object further down belongs
    // to the singleton container.
    EXPECT_EQ(&made.System->GetSceneObject(), boot.FindChild("SoundSystem"));
    // An assert, because the loop below plays its sounds through this system.
    ASSERT_TRUE(made.System->_pool);
    EXPECT_EQ(made.System->_library, &SoundConfig::Instance());
    EXPECT_EQ(SoundPlayer::PlayerAudioGroup()->Name(), "Player");
    EXPECT_EQ(SoundPlayer::EnemyAudioGroup()->Name(), "Enemy");
    EXPECT_EQ(BackgroundMusic::InstanceExists(), true);
    EXPECT_EQ(made.Music->GetSceneObject().Parent(),
              &Rampart::Core::Singletons::SingletonUtility::GetSingletonContainer().GetSceneObject());

    // Every sound type of the shipped library plays, on the player group.
    for (const auto& [type, name] : Rampart::App::Sound::SoundTypeMembers) {
        SoundPlayer::PlaySoundFx(type);
        // Exactly one active effect, which also shows that the sound from the previous round has
        // finished.
        EXPECT_EQ(ActiveFx(*made.System).size(), 1u) << name;
        EXPECT_EQ(ActiveFx(*made.System)[0]->AudioSource->OutputAudioMixerGroup,
                  SoundPlayer::PlayerAudioGroup());
        // Four steps of 0.25 let the effect end before the next type is played and counted.
        Frames(4, 0.25f);
    }
    // Two requests in the same frame must both sound, with different clips, so this needs a Click
    // entry with at least two clips in the shipped library.
    SoundPlayer::PlayNotRepeatSoundFx(SoundType::Click);
    SoundPlayer::PlayNotRepeatSoundFx(SoundType::Click);
    EXPECT_EQ(PlayingClips(*made.System).size(), 2u);
    EXPECT_NE(PlayingClips(*made.System)[0], PlayingClips(*made.System)[1]);
}

} // namespace
