/*
 * Runs the sound and vibration switches through the same checks, since both are a SettingToggle
 * tied to a different manager. A SwitchCase hands the tests three steps: add the switch, store its
 * setting, read it back. The setting is stored before Make() builds and starts the switch, because
 * starting is when the toggle picks the value up. State the managers keep between tests is reset
 * around each one. A last test, for sound alone, changes the setting from outside the widget.
 */
#include "ui/hud/SettingToggle.h"

#include "app/haptics/VibrationManager.h"
#include "app/sound/SoundPlayer.h"
#include "engine/objects/SceneObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "tests/support/EngineFixture.h"
#include "ui/hud/SoundToggle.h"
#include "ui/hud/VibroToggle.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace RampartTests {
namespace {

using Rampart::App::Haptics::VibrationManager;
using Rampart::App::Sound::SoundPlayer;

// One switch: how it is made, how its setting is stored and read.
struct SwitchCase {
    std::string Name;
    std::function<Rampart::UI::Hud::SettingToggle&(Engine::SceneObject&)> Add;
    std::function<void(bool)> Store;
    std::function<bool()> Read;
};

class SettingToggleTest : public EngineFixture, public ::testing::WithParamInterface<SwitchCase> {
protected:
    // The members below are built before this body runs, so the resets already happen with the
    // in-memory preferences in place; the destructor's body likewise runs before they go.
    SettingToggleTest() {
        SoundPlayer::ResetRunState();
        VibrationManager::ResetRunState();
    }
    ~SettingToggleTest() override {
        SoundPlayer::ResetRunState();
        VibrationManager::ResetRunState();
    }

    // The switch on its object with its toggle and graphics, started.
    Rampart::UI::Hud::SettingToggle& Make() {
        Engine::SceneObject& object = Engine::SceneObject::Create("Switch");
        Engine::RectTransform::Ensure(object);
        toggle = &object.AddComponent<Engine::Toggle>();
        auto& setting = GetParam().Add(object);
        // The graphics are set after the component is added but before the first frame, so they
        // are there when it starts.
        setting._onGraphic = Engine::SceneObject::Create("On", &object);
        setting._offGraphic = Engine::SceneObject::Create("Off", &object);
        Frames(1);
        return setting;
    }
    // "on" or "off" by the graphics; "?" when both or neither show.
    static std::string Look(const Rampart::UI::Hud::SettingToggle& setting) {
        const bool on = setting._onGraphic->ActiveSelf();
        const bool off = setting._offGraphic->ActiveSelf();
        return on == off ? "?" : on ? "on" : "off";
    }

    // Declared before prefs, which refers to it: members are destroyed in reverse order, so the
    // store outlives the scope.
    std::unique_ptr<Engine::PrefsStore> store = Engine::PrefsStore::TryOpenInMemory();
    Engine::ScopedPlayerPrefs prefs{*store};
    Engine::Toggle* toggle = nullptr;
};

TEST_P(SettingToggleTest, TheToggleTakesTheSavedSettingAndAClickWritesItBack) {
    GetParam().Store(false);
    auto& setting = Make();
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_EQ(Look(setting), "off");

    toggle->Press();
    // Read() asks the manager rather than the widget, so this proves that the click reached the
    // setting itself.
    EXPECT_TRUE(GetParam().Read()) << "the click turned the setting on";
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_EQ(Look(setting), "on");

    toggle->Press();
    EXPECT_FALSE(GetParam().Read());
    EXPECT_EQ(Look(setting), "off");
}

TEST_P(SettingToggleTest, AnOnSettingStartsOn) {
    GetParam().Store(true);
    auto& setting = Make();
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_EQ(Look(setting), "on");
    EXPECT_TRUE(GetParam().Read()) << "starting wrote nothing back";
}

// The last lambda ends the test names in Sound or Vibro instead of an index; GoogleTest needs
// these names unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Switches, SettingToggleTest,
    ::testing::Values(
        SwitchCase{"Sound",
                   [](Engine::SceneObject& object) -> Rampart::UI::Hud::SettingToggle& {
                       return object.AddComponent<Rampart::UI::Hud::SoundToggle>();
                   },
                   [](bool on) { SoundPlayer::SetSoundEnabled(on); }, [] { return SoundPlayer::SoundEnabled(); }},
        SwitchCase{"Vibro",
                   [](Engine::SceneObject& object) -> Rampart::UI::Hud::SettingToggle& {
                       return object.AddComponent<Rampart::UI::Hud::VibroToggle>();
                   },
                   [](bool on) { VibrationManager::SetActive(on); }, [] { return VibrationManager::VibrateEnabled(); }}),
    [](const ::testing::TestParamInfo<SwitchCase>& param) { return param.param.Name; });

class SoundToggleTest : public SettingToggleTest {};

// TEST_F supplies no parameter, so GetParam(), and with it Make(), cannot be used here; the switch
// is put together by hand and the fixture's toggle stays null.
TEST_F(SoundToggleTest, TheSoundSwitchFollowsAChangeMadeElsewhereUntilItIsDestroyed) {
    SoundPlayer::SetSoundEnabled(true);
    Engine::SceneObject& object = Engine::SceneObject::Create("Switch");
    auto& toggleOnObject = object.AddComponent<Engine::Toggle>();
    auto& sound = object.AddComponent<Rampart::UI::Hud::SoundToggle>();
    sound._onGraphic = Engine::SceneObject::Create("On", &object);
    sound._offGraphic = Engine::SceneObject::Create("Off", &object);
    Frames(1);
    SoundPlayer::SetSoundEnabled(false);
    EXPECT_FALSE(toggleOnObject.IsOn());
    EXPECT_EQ(Look(sound), "off");
    Engine::SceneObject::Destroy(object);
    Frames(1);
    SoundPlayer::SetSoundEnabled(true);  // nothing hears it any more, nothing breaks
    EXPECT_TRUE(SoundPlayer::SoundEnabled());
}

} // namespace
} // namespace RampartTests
