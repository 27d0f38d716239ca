/*
 * Keeps notification channels in memory and writes a log line where a phone would show something;
 * no notification is queued or delivered. RegisterChannel fills the channel list and TrySchedule
 * searches it, so a channel has to be registered before anything can be scheduled on it. Both
 * signal a refusal with a warning in the log and a false result.
 */
#include "engine/services/LoggingNotifications.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <ctime>

namespace Engine::Services {

namespace {

std::string LocalTimeText(std::chrono::system_clock::time_point time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    localtime_r(&seconds, &local);
    // A four-digit year gives 19 characters plus the terminator, so 32 leaves room.
    char text[32] = {};
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

} // namespace

bool LoggingNotifications::RegisterChannel(const NotificationChannel& channel) {
    if (channel.Id.empty()) {
        Log::Warning("Notifications: a channel needs an id; '{}' was not registered", channel.Name);
        return false;
    }
    auto same = std::find_if(_channels.begin(), _channels.end(),
                             [&](const NotificationChannel& kept) { return kept.Id == channel.Id; });
    // Overwriting a match instead of appending keeps each id in the list once.
    if (same != _channels.end()) {
        *same = channel;
    } else {
        _channels.push_back(channel);
    }
    Log::Info("Notifications: channel '{}' (\"{}\": \"{}\") registered", channel.Id, channel.Name,
              channel.Description);
    return true;
}

bool LoggingNotifications::TrySchedule(std::string_view channelId, const LocalNotification& notification) {
    const bool known = std::any_of(_channels.begin(), _channels.end(),
                                   [&](const NotificationChannel& kept) { return kept.Id == channelId; });
    if (!known) {
        Log::Warning("Notifications: no channel '{}' is registered; \"{}\" was not scheduled", channelId,
                     notification.Title);
        return false;
    }
    // FireTime is only formatted, not compared with the clock, so a past time is accepted and
    // logged like a future one.
    Log::Info("Notifications: at {} a phone would show on '{}': \"{}\" - \"{}\"",
              LocalTimeText(notification.FireTime), channelId, notification.Title, notification.Text);
    return true;
}

} // namespace Engine::Services
