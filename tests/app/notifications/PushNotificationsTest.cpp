/*
 * Checks the two notification channels the component registers, and what the static send functions
 * report and hand to the service. A recording service is installed for the length of each test, so
 * the tests read back what reached it. Registration comes with the component's first frame and not
 * with its creation, so a test has to run a frame before a send can succeed.
 */
#include "app/notifications/PushNotifications.h"

#include "engine/log/Log.h"
#include "engine/services/RecordingNotifications.h"
#include "engine/services/Services.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using Engine::Services::NotificationImportance;
using Rampart::App::Notifications::PushNotifications;

class PushNotificationsTest : public RampartTests::EngineFixture {
protected:
    Engine::LogCapture log;
    Engine::Services::RecordingNotifications notifications;
    // Declared after the recorder, so it is destroyed first and the registration ends while the
    // recorder still exists.
    Engine::Services::ScopedService<Engine::Services::INotifications> scoped{notifications};
    // Taken once and kept, so the time that was sent can be compared for exact equality.
    const PushNotifications::FireTime fireTime = std::chrono::system_clock::now() + std::chrono::hours(1);
};

TEST_F(PushNotificationsTest, RegistersBothChannelsOnTheFirstFrameDefaultFirst) {
    auto& component = Engine::SceneObject::Create("Push").AddComponent<PushNotifications>();
    EXPECT_EQ(PushNotifications::Instance.Get(), &component);
    // Instance is set as soon as the component is added, while the channels are still missing.
    EXPECT_TRUE(notifications.Channels().empty());
    Frames(1);

    const auto& channels = notifications.Channels();
    // Fatal on failure, since the indexing below needs both entries.
    ASSERT_EQ(channels.size(), 2u);
    EXPECT_EQ(channels[0].Id, "game_default_channel_id");
    EXPECT_EQ(channels[0].Name, "Default Channel");
    EXPECT_EQ(channels[0].Description, "Generic notifications");
    EXPECT_EQ(channels[0].Importance, NotificationImportance::Default);
    EXPECT_EQ(channels[1].Id, "game_important_channel_id");
    EXPECT_EQ(channels[1].Name, "Important Channel");
    EXPECT_EQ(channels[1].Description, "Important messages");
    EXPECT_EQ(channels[1].Importance, NotificationImportance::High);
    for (const auto& channel : channels) {
        // True inside as soon as one extra is switched on or a vibration pattern is given, so the
        // check demands that both channels have none.
        EXPECT_FALSE(channel.CanBypassDnd || channel.CanShowBadge || channel.EnableLights ||
                     channel.EnableVibration || !channel.VibrationPattern.empty());
    }
}

TEST_F(PushNotificationsTest, SendingReportsWhetherTheChannelExists) {
    // Before any channel is registered nothing can be delivered, and the caller hears so.
    EXPECT_FALSE(PushNotifications::SendNotify(PushNotifications::DefaultChannel(), "a", "b", fireTime));

    Engine::SceneObject::Create("Push").AddComponent<PushNotifications>();
    Frames(1);
    EXPECT_TRUE(PushNotifications::SendDefaultNotify("Title", "Text", fireTime));
    EXPECT_TRUE(PushNotifications::SendImportantNotify("Big", "News", fireTime));
    Engine::Services::NotificationChannel unknown;
    unknown.Id = "elsewhere";
    EXPECT_FALSE(PushNotifications::SendNotify(unknown, "x", "y", fireTime));

    // Two of the four sends are recorded: the one before registration and the one to the unknown
    // channel left nothing behind.
    ASSERT_EQ(notifications.Sent.size(), 2u);
    EXPECT_EQ(notifications.Sent[0].ChannelId, "game_default_channel_id");
    EXPECT_EQ(notifications.Sent[0].Notification.Title, "Title");
    EXPECT_EQ(notifications.Sent[0].Notification.Text, "Text");
    EXPECT_EQ(notifications.Sent[0].Notification.FireTime, fireTime);
    EXPECT_EQ(notifications.Sent[1].ChannelId, "game_important_channel_id");
}

TEST_F(PushNotificationsTest, InstanceReadsEmptyOnceDestroyed) {
    auto& object = Engine::SceneObject::Create("Push");
    object.AddComponent<PushNotifications>();
    Engine::Object::Destroy(object);
    // Gives the destruction a frame to be carried out before the reference is read.
    Frames(1);
    EXPECT_EQ(PushNotifications::Instance.Get(), nullptr);
}

} // namespace
