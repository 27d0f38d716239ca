/*
 * Checks the service layer as it behaves on a desktop build: the replaceable haptics service, the
 * build and system facts, and the notification and review services that write to the log. Scoped
 * replacements are judged by asking the static accessor before, during and after the scope's life.
 * The logging services are judged by what they return and by what LogCapture saw, so the capture
 * must exist before the calls whose messages are looked up.
 */
#include "engine/services/Services.h"

#include "engine/log/Contract.h"
#include "engine/log/Log.h"
#include "engine/services/AppInfo.h"
#include "engine/services/LoggingNotifications.h"
#include "engine/services/LoggingReviewService.h"
#include "engine/services/RecordingHaptics.h"
#include "engine/services/SdlHaptics.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace Engine::Services;

TEST(Services, ScopesNestAndPutBackWhatWasInstalled) {
    // Kept as a reference so the last check can compare addresses: the outer scope has to put back
    // this very object, not just another one of the same type.
    IHaptics& desktop = Services::Haptics();
    RecordingHaptics outer;
    {
        ScopedService<IHaptics> outerScope(outer);
        RecordingHaptics inner;
        {
            ScopedService<IHaptics> innerScope(inner);
            EXPECT_EQ(&Services::Haptics(), &inner);
        }
        EXPECT_EQ(&Services::Haptics(), &outer);
    }
    EXPECT_EQ(&Services::Haptics(), &desktop);
}

TEST(Services, DesktopHapticsWithoutADeviceDoNothing) {
    SdlHaptics haptics;
    // The loop asserts nothing; it passes if the calls return normally. None is included because a
    // caller may pass it through without testing for it first.
    for (HapticKind kind : {HapticKind::Selection, HapticKind::MediumImpact, HapticKind::None}) {
        haptics.Play(kind);
    }
    haptics.CancelAll();
    EXPECT_EQ(SdlHaptics::RumbleOf(HapticKind::None).Milliseconds, 0u);
    EXPECT_GT(SdlHaptics::RumbleOf(HapticKind::MediumImpact).Milliseconds, 0u);
}

TEST(Services, AppInfoReportsTheBuildAndTheSystem) {
    EXPECT_EQ(AppInfo::VersionCode(), RAMPART_VERSION_CODE);
    {
        ScopedVersionCode override(4711);
        EXPECT_EQ(AppInfo::VersionCode(), 4711);
    }
    EXPECT_EQ(AppInfo::VersionCode(), RAMPART_VERSION_CODE);
    EXPECT_FALSE(AppInfo::OsVersion().empty());
    // The level is optional and empty on a desktop, so callers have to test it before reading it.
    EXPECT_FALSE(AppInfo::AndroidApiLevel().has_value());
}

TEST(Services, DesktopNotificationsRefuseWhatAPhoneWouldDrop) {
    Engine::LogCapture log;
    LoggingNotifications notifications;
    const LocalNotification note{"Title", "Text", std::chrono::system_clock::now()};
    // The same call with the same id succeeds at the end of the test; what differs is that the
    // channel has been registered by then.
    EXPECT_FALSE(notifications.TrySchedule("game_default_channel_id", note));
    EXPECT_FALSE(notifications.RegisterChannel(NotificationChannel{}));

    NotificationChannel channel;
    channel.Id = "game_default_channel_id";
    channel.Name = "Old";
    EXPECT_TRUE(notifications.RegisterChannel(channel));
    channel.Name = "Default Channel";
    EXPECT_TRUE(notifications.RegisterChannel(channel));
    // An assertion, because the next line indexes element 0. Registering an id twice replaces the
    // entry: "Old" gives way to "Default Channel" and the count stays 1.
    ASSERT_EQ(notifications.Channels().size(), 1u);
    EXPECT_EQ(notifications.Channels()[0].Name, "Default Channel");
    EXPECT_TRUE(notifications.TrySchedule("game_default_channel_id", note));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "\"Title\" - \"Text\""));
}

TEST(Services, DesktopReviewGrantsAndLaunchesAtOnce) {
    Engine::LogCapture log;
    LoggingReviewService review;
    const auto request = review.RequestReviewFlow();
    ASSERT_TRUE(request->IsDone());
    ASSERT_FALSE(request->HasError());
    ASSERT_TRUE(request->Flow().IsValid());
    const auto launch = review.LaunchReviewFlow(request->Flow());
    EXPECT_TRUE(launch->IsDone());
    EXPECT_FALSE(launch->HasError());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "rating dialog"));

    // A default-made flow is not valid, and the refusal arrives as an operation with an error, so
    // the returned pointer can still be read.
    EXPECT_TRUE(review.LaunchReviewFlow(ReviewFlow{})->HasError());
}

TEST(Services, AReviewOperationFinishesOnce) {
    // Finishing twice breaks a contract. The suspension lets the test carry on and count the
    // logged error.
    Engine::ContractAbortSuspension suspension;
    Engine::LogCapture log;
    ReviewOperation failed;
    failed.Fail("");
    // The first outcome stands: after Fail, this Complete neither clears the error nor stores flow
    // 3.
    failed.Complete(ReviewFlow{3});
    EXPECT_TRUE(failed.HasError());
    EXPECT_EQ(failed.Error(), "unknown error");
    EXPECT_FALSE(failed.Flow().IsValid());
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1);

    ReviewOperation pending;
    EXPECT_FALSE(pending.IsDone());
    EXPECT_FALSE(pending.HasError());
}

} // namespace
