#pragma once
// Test double of the notifications: the desktop behaviour (channels kept, unknown
// channels refused) with every scheduled notification remembered.

#include "engine/services/LoggingNotifications.h"

#include <string>
#include <utility>
#include <vector>

namespace Engine::Services {

class RecordingNotifications final : public INotifications {
public:
    struct Scheduled {
        std::string ChannelId;
        LocalNotification Notification;
    };
    std::vector<Scheduled> Sent;

    bool RegisterChannel(const NotificationChannel& channel) override {
        return _inner.RegisterChannel(channel);
    }
    bool TrySchedule(std::string_view channelId, const LocalNotification& notification) override {
        if (!_inner.TrySchedule(channelId, notification)) {
            return false;
        }
        Sent.push_back({std::string(channelId), notification});
        return true;
    }
    const std::vector<NotificationChannel>& Channels() const { return _inner.Channels(); }

private:
    LoggingNotifications _inner;
};

} // namespace Engine::Services
