/*
 * Checks that startup gives the engine its target frame rate and applies the saved vibration
 * switch, both through direct calls and through the startup hooks. The fixture supplies the
 * runtime from which the tests read the frame rate back.
 */
#include "app/startup/AppSetup.h"

#include "app/haptics/VibrationManager.h"
#include "app/startup/ApplicationConfig.h"
#include "app/startup/StartupHooks.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Rampart::App::Haptics::VibrationManager;
using Rampart::App::Startup::ApplicationConfig;
using Rampart::App::Startup::AppSetup;

class AppSetupTest : public RampartTests::EngineFixture {
protected:
    // The vibration state is static and outlives a test, so it is reset on both sides.
    AppSetupTest() { VibrationManager::ResetRunState(); }
    ~AppSetupTest() override { VibrationManager::ResetRunState(); }
};

TEST_F(AppSetupTest, TheShippedConfigurationTargetsSixtyFramesPerSecond) {
    EXPECT_EQ(ApplicationConfig().TargetFrameRate, 60);
    EXPECT_EQ(ApplicationConfig::Instance().TargetFrameRate, 60);

    // Starting from 15 proves that the 60 read below was set by Init.
    runtime.SetTargetFrameRate(15);
    AppSetup::Init();
    EXPECT_EQ(runtime.TargetFrameRate(), 60);
}

TEST_F(AppSetupTest, SetTargetFrameRateSetsTheRunningEngine) {
    AppSetup::SetTargetFrameRate(30);
    EXPECT_EQ(runtime.TargetFrameRate(), 30);
}

TEST_F(AppSetupTest, TheStartupHooksApplyTheFrameRateAndTheSavedHapticsSwitch) {
    std::unique_ptr<Engine::PrefsStore> store = Engine::PrefsStore::TryOpenInMemory();
    Engine::PlayerPrefs::Install(*store);
    // A stored 0 means off, which the hooks have to pick up.
    Engine::PlayerPrefs::SetInt(VibrationManager::PrefsKey, 0);
    runtime.SetTargetFrameRate(15);

    Rampart::App::Startup::RunStartupHooks();

    EXPECT_EQ(runtime.TargetFrameRate(), 60);
    EXPECT_FALSE(VibrationManager::IsActive());
    // Uninstalled while the store still exists; it is destroyed at the end of this scope.
    Engine::PlayerPrefs::Uninstall();
}

} // namespace
