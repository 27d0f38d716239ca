/*
 * Exercises the static SoundPlayer facade: its on/off switch, its hold on the current sound
 * system, and the requests it must swallow. The facade keeps both the switch and the system
 * between calls, so the fixture resets it, and ResetRunState stands in for a restart while the
 * preferences store carries over. Most checks send requests through the facade and then look at
 * which pooled sound objects are active.
 */
#include "app/sound/SoundPlayer.h"

#include "app/sound/PlaySoundAction.h"
#include "app/sound/SoundType.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/app/sound/SoundTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Rampart::App::Sound::SoundPlayer;
using Rampart::App::Sound::SoundSystem;
using Rampart::App::Sound::SoundType;
using Rampart::App::Sound::SoundTypeName;
using RampartTests::MakeClip;
using RampartTests::MakeContainer;

// The library has a playable Click, so silence in these tests comes from the rule under test and
// not from a lack of clips.
class SoundPlayerTest : public RampartTests::SoundFixture {
protected:
    SoundPlayerTest() { library.Sounds = {MakeContainer(SoundType::Click, {MakeClip("A")})}; }

    RampartTests::TestLibrary library;
};

TEST(SoundTypeTest, MembersKeepTheirValuesAndNames) {
    // JSON files refer to a type by its number, as in Key 6 for Click, so a renumbered member
    // would make existing files mean another sound.
    const std::vector<std::pair<std::string, int>> expected = {
        {"PlaceModule", 0},
        {"MergeSound", 1},
        {"SellSound", 2},
        {"UpgradeTowerSound", 3},
        {"WinSound", 4},
        {"LoseSound", 5},
        {"Click", 6},
        {"MoneyReceivingSound", 7},
        {"HelicopterExplosion", 8},
        {"ModuleEnemyExplosion", 9},
        {"UpgradeClick", 10},
    };
    // The loop visits only the rows above, so the size check is what catches a member added
    // without a row.
    ASSERT_EQ(Rampart::App::Sound::SoundTypeMembers.size(), expected.size());
    for (const auto& [name, value] : expected) {
        EXPECT_EQ(SoundTypeName(static_cast<SoundType>(value)), name);
    }
    // A number from a newer file still names a key of its own.
    EXPECT_EQ(SoundTypeName(static_cast<SoundType>(42)), "42");
}

TEST_F(SoundPlayerTest, AFreshInstallHasSoundOffAndPlaysNothing) {
    SoundSystem& system = MakeSystem(library);
    EXPECT_FALSE(SoundPlayer::SoundEnabled());
    EXPECT_FALSE(SoundPlayer::MusicEnabled());
    SoundPlayer::PlaySoundFx(SoundType::Click);
    SoundPlayer::PlayLoopFX(SoundType::Click);
    EXPECT_TRUE(ActiveFx(system).empty());
    // Asking for the switch and being refused a play must not write a default.
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(SoundPlayer::SoundActiveKey));
}

TEST_F(SoundPlayerTest, TheSwitchIsWrittenAsADirectIntAndReadOncePerRun) {
    int changes = 0;
    auto subscription = SoundPlayer::AddSoundEnabledChanged([&] { ++changes; });
    for (const auto& [enabled, stored] : {std::pair{true, 1}, std::pair{false, 0}, std::pair{true, 1}}) {
        SoundPlayer::SetSoundEnabled(enabled);
        EXPECT_EQ(SoundPlayer::SoundEnabled(), enabled);
        // The fallback of -1 keeps a missing key from passing for a stored 0.
        EXPECT_EQ(Engine::PlayerPrefs::GetInt("Sound_Enabled", -1), stored);
    }
    EXPECT_EQ(changes, 3);
    subscription.Invoke();

    // The cache stands for the run; the next run reads what was stored.
    Engine::PlayerPrefs::SetInt("Sound_Enabled", 0);
    // The last call left the switch on and the store now says 0, so true here can only come from
    // the cache.
    EXPECT_TRUE(SoundPlayer::SoundEnabled());
    SoundPlayer::ResetRunState();
    EXPECT_FALSE(SoundPlayer::SoundEnabled());
    // Only 1 means on.
    Engine::PlayerPrefs::SetInt("Sound_Enabled", 2);
    SoundPlayer::ResetRunState();
    EXPECT_FALSE(SoundPlayer::SoundEnabled());
}

TEST_F(SoundPlayerTest, ADestroyedSystemCountsAsAbsent) {
    SetStoredSwitch(1);
    SoundSystem& system = MakeSystem(library);
    EXPECT_EQ(SoundPlayer::System(), &system);
    EXPECT_EQ(SoundPlayer::PlayerAudioGroup(), playerGroup);
    EXPECT_EQ(SoundPlayer::EnemyAudioGroup(), enemyGroup);

    Engine::Object::Destroy(system.GetSceneObject());
    Frames(1);
    EXPECT_EQ(SoundPlayer::System(), nullptr);
    EXPECT_EQ(SoundPlayer::PlayerAudioGroup(), nullptr);
    EXPECT_EQ(SoundPlayer::GetContainer(SoundType::Click), nullptr);
    SoundPlayer::PlaySoundFx(SoundType::Click);
    SoundPlayer::PlayLoopFX(SoundType::Click);
    SoundPlayer::StopLoopFX(SoundType::Click);
    SoundPlayer::PlayNotRepeatSoundFx(SoundType::Click);
    SoundPlayer::PlayNotPlaying(SoundType::Click);
    int completions = 0;
    SoundPlayer::PlayCoroSoundFX(SoundType::Click, [&] { ++completions; });
    // The completion runs at once although nothing can play, so a caller waiting on the sound is
    // not left hanging.
    EXPECT_EQ(completions, 1);

    // Initialize finds a live one again.
    SoundSystem& second = MakeSystem(library);
    // The reset comes after the second system has woken, so finding it is left to Initialize.
    SoundPlayer::ResetRunState();
    SetStoredSwitch(1);
    SoundPlayer::Initialize();
    EXPECT_EQ(SoundPlayer::System(), &second);
}

TEST_F(SoundPlayerTest, RequestsByNameAndTheSoundActionPlayNothing) {
    SetStoredSwitch(1);
    SoundSystem& system = MakeSystem(library);
    for (const char* name : {"Click", "EnemyDie", "Win", ""}) {
        SoundPlayer::PlaySoundFx(std::string_view(name));
    }
    auto& action =
        Engine::SceneObject::Create("Action").AddComponent<Main::SoundSystem::Utils::PlaySoundAction>();
    // Click is a real type with a clip and the switch is on, so the action stays silent for a
    // known name too.
    action.ClipName = "Click";
    action.Fire();
    EXPECT_TRUE(ActiveFx(system).empty());
}

} // namespace
