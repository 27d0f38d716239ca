#pragma once
// Notification channels and local notifications, as a phone's local-notification
// package offers them (reached by Services::Notifications()). See Services.h.

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Services {

enum class NotificationImportance { None, Min, Low, Default, High };

enum class LockScreenVisibility { Secret = -1, Private = 0, Public = 1 };

// A channel as a phone registers it; the options past Importance are the package's
// further ones, off unless set.
struct NotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
    NotificationImportance Importance = NotificationImportance::Default;
    bool CanBypassDnd = false;
    bool CanShowBadge = false;
    bool EnableLights = false;
    bool EnableVibration = false;
    std::vector<long> VibrationPattern;
    LockScreenVisibility LockScreen = LockScreenVisibility::Private;
};

struct LocalNotification {
    std::string Title;
    std::string Text;
    // When it is shown; a time in the past shows it at once.
    std::chrono::system_clock::time_point FireTime;
};

class INotifications {
public:
    virtual ~INotifications() = default;

    // Registers `channel`, replacing a channel with the same id. An empty id is refused
    // (false).
    virtual bool RegisterChannel(const NotificationChannel& channel) = 0;
    // Schedules `notification` on the channel `channelId`. False, with nothing
    // scheduled, when no such channel is registered: a phone drops it silently, so the
    // caller is told here.
    virtual bool TrySchedule(std::string_view channelId, const LocalNotification& notification) = 0;
};

} // namespace Engine::Services
