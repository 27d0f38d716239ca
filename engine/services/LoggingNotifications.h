#pragma once
// The desktop notifications: keeps the registered channels and logs each
// registration and scheduled notification as a phone would show it.

#include "engine/services/Notifications.h"

#include <vector>

namespace Engine::Services {

class LoggingNotifications final : public INotifications {
public:
    bool RegisterChannel(const NotificationChannel& channel) override;
    bool TrySchedule(std::string_view channelId, const LocalNotification& notification) override;

    // The registered channels in registration order (a replaced one keeps its place).
    const std::vector<NotificationChannel>& Channels() const { return _channels; }

private:
    std::vector<NotificationChannel> _channels;
};

} // namespace Engine::Services
