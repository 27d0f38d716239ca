/*
 * Opens the audio device in the mode the other audio tests use and checks that it reports a usable
 * state, also after being opened a second time.
 */
#include "engine/audio/AudioDevice.h"

#include <gtest/gtest.h>

namespace RampartTests {
namespace {

TEST(AudioDeviceTest, OpensOnTheDummyDriverHeadless) {
    ASSERT_TRUE(Engine::AudioDevice::Open(true));
    EXPECT_TRUE(Engine::AudioDevice::IsOpen());
    EXPECT_EQ(Engine::AudioDevice::DriverName(), "dummy");
    EXPECT_GT(Engine::AudioDevice::Frequency(), 0);
    // A second open keeps the device.
    EXPECT_TRUE(Engine::AudioDevice::Open(true));
    EXPECT_EQ(Engine::AudioDevice::DriverName(), "dummy");
}

} // namespace
} // namespace RampartTests
