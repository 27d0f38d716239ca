#pragma once
// Platform services: what the phone's operating system and store offer the game, behind
// interfaces with a desktop implementation each and test doubles beside them.
//
// - haptics (Haptics.h): short pulses; on the desktop an SDL rumble when a haptic
//   device exists, otherwise nothing;
// - notification channels and local notifications (Notifications.h); the desktop one
//   logs what a phone would show;
// - in-app review (ReviewService.h); the desktop one logs the dialog a store would
//   show and completes at once;
// - the app's version code and the OS version (AppInfo.h);
// - the publisher's advertisements (Publisher.h); on the desktop a full-screen overlay
//   with a countdown, headless a policy chosen on the command line;
// - analytics (Analytics.h); on the desktop events appended as JSON lines to a file in
//   the data directory.
//
// `Services` is the one place that hands them out: the installed implementation, or
// the desktop one when none is installed. Tests install a double for their own
// lifetime with `ScopedService`. The services are not owned here: an installed one
// must outlive its installation (ScopedService guarantees that). SDL is included only
// in this folder's .cpp files. Uses the engine log. Main thread only.

namespace Engine::Services {

class IHaptics;
class INotifications;
class IReviewService;
class IPublisher;
class IAnalytics;

class Services {
public:
    Services() = delete;

    // The installed service, else the desktop one (made on first use, lives for the run).
    static IHaptics& Haptics();
    static INotifications& Notifications();
    static IReviewService& Review();
    // Defined beside their desktop implementations (PublisherServices.cpp,
    // AnalyticsServices.cpp).
    static IPublisher& Publisher();
    static IAnalytics& Analytics();

    // Routes calls to `service` (null: back to the desktop one). Returns what was
    // installed before, so a scope can put it back.
    static IHaptics* Install(IHaptics* service);
    static INotifications* Install(INotifications* service);
    static IReviewService* Install(IReviewService* service);
    static IPublisher* Install(IPublisher* service);
    static IAnalytics* Install(IAnalytics* service);
};

// Installs `service` while this object lives, then puts back what was there before.
template <class Interface>
class ScopedService {
public:
    explicit ScopedService(Interface& service) : _previous(Services::Install(&service)) {}
    ~ScopedService() { Services::Install(_previous); }
    ScopedService(const ScopedService&) = delete;
    ScopedService& operator=(const ScopedService&) = delete;

private:
    Interface* _previous;
};

} // namespace Engine::Services
