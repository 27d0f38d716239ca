/*
 * Keeps two static channel records and schedules local notifications through the platform service.
 * Awake publishes the component, and Start fills the records and registers them. The two short
 * send methods pass their own record to SendNotify, so they depend on Start having run. All of the
 * sending is static and needs no instance at hand.
 */
#include "app/notifications/PushNotifications.h"

#include "engine/services/Services.h"

#include <string>

namespace Rampart::App::Notifications {

using Engine::Services::NotificationChannel;
using Engine::Services::NotificationImportance;

namespace {

// Shared by both channels, so they differ only in their texts and importance.
NotificationChannel MakeChannel(const char* id, const char* name, const char* description,
                                NotificationImportance importance) {
    NotificationChannel channel;
    channel.Id = id;
    channel.Name = name;
    channel.Description = description;
    channel.Importance = importance;
    // Every further option stays at its zero value.
    channel.LockScreen = Engine::Services::LockScreenVisibility::Private;
    return channel;
}

} // namespace

NotificationChannel PushNotifications::DefaultChannel() {
    return MakeChannel("game_default_channel_id", "Default Channel", "Generic notifications",
                       NotificationImportance::Default);
}

NotificationChannel PushNotifications::ImportantChannel() {
    return MakeChannel("game_important_channel_id", "Important Channel", "Important messages",
                       NotificationImportance::High);
}

bool PushNotifications::SendNotify(const NotificationChannel& channel, std::string_view title,
                                   std::string_view text, FireTime fireTime) {
    // Title and text are copied into the record, so the caller's views need to last only for this
    // call.
    Engine::Services::LocalNotification notification;
    notification.Title = std::string(title);
    notification.Text = std::string(text);
    notification.FireTime = fireTime;
    // Only the channel's id goes to the service; the other fields of the record passed in play no
    // part in sending.
    return Engine::Services::Services::Notifications().TrySchedule(channel.Id, notification);
}

bool PushNotifications::SendDefaultNotify(std::string_view title, std::string_view text, FireTime fireTime) {
    return SendNotify(notifyDefaultChannel, title, text, fireTime);
}

bool PushNotifications::SendImportantNotify(std::string_view title, std::string_view text,
                                            FireTime fireTime) {
    return SendNotify(notifyImportantChannel, title, text, fireTime);
}

void PushNotifications::Awake() {
    // A component that wakes later replaces the earlier one here.
    Instance = Engine::Ref<PushNotifications>(*this);
}

void PushNotifications::Start() {
    // The records are filled before they are registered, and it is these same records that the
    // send methods read their ids from.
    notifyDefaultChannel = DefaultChannel();
    notifyImportantChannel = ImportantChannel();
    auto& service = Engine::Services::Services::Notifications();
    service.RegisterChannel(notifyDefaultChannel);
    service.RegisterChannel(notifyImportantChannel);
}

} // namespace Rampart::App::Notifications
