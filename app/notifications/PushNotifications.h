#pragma once
// Local notifications: `PushNotifications` registers the game's two notification
// channels on its first frame and schedules local notifications on either of them.
//
// This folder owns the channels' records. It uses the engine's objects and platform
// notification service. Main thread only.

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/services/Notifications.h"

#include <chrono>
#include <string_view>

namespace Rampart::App::Notifications {

// A scene component whose channel records are static, one pair for the run.
class PushNotifications : public Engine::Behaviour {
public:
    // Empty until a PushNotifications is created, and again once it is destroyed.
    static inline Engine::Ref<PushNotifications> Instance;
    // Filled and registered on the component's first frame, default channel first.
    static inline Engine::Services::NotificationChannel notifyDefaultChannel;
    static inline Engine::Services::NotificationChannel notifyImportantChannel;

    using FireTime = std::chrono::system_clock::time_point;

    // Schedules a notification with `title` and `text` at `fireTime` (local time) on
    // `channel`. False, with nothing scheduled, when the channel is not registered
    // (before the component's first frame, or a record of the caller's own).
    [[nodiscard]] static bool SendNotify(const Engine::Services::NotificationChannel& channel,
                                         std::string_view title, std::string_view text, FireTime fireTime);
    [[nodiscard]] static bool SendDefaultNotify(std::string_view title, std::string_view text,
                                                FireTime fireTime);
    [[nodiscard]] static bool SendImportantNotify(std::string_view title, std::string_view text,
                                                  FireTime fireTime);

    // The two records as they are registered.
    static Engine::Services::NotificationChannel DefaultChannel();
    static Engine::Services::NotificationChannel ImportantChannel();

    void Awake() override;
    void Start() override;
};

} // namespace Rampart::App::Notifications
