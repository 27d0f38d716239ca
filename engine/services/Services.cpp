/*
 * Resolves the haptics, notifications and review services: an installed one wins, otherwise a
 * desktop default is built on first use. Install swaps the slot and returns its previous content,
 * so a caller can put that back later; installing null brings the default back.
 */
#include "engine/services/Services.h"

#include "engine/services/LoggingNotifications.h"
#include "engine/services/LoggingReviewService.h"
#include "engine/services/SdlHaptics.h"

namespace Engine::Services {

namespace {

// The slots do not own their services: nothing here deletes them, so an installed service must
// outlive its stay.
IHaptics* installedHaptics = nullptr;
INotifications* installedNotifications = nullptr;
IReviewService* installedReview = nullptr;

template <class Interface>
Interface* Swap(Interface*& slot, Interface* service) {
    Interface* previous = slot;
    slot = service;
    return previous;
}

} // namespace

IHaptics& Services::Haptics() {
    if (installedHaptics != nullptr) {
        return *installedHaptics;
    }
    // Constructed on the first call that finds no installed service.
    static SdlHaptics desktop;
    return desktop;
}

INotifications& Services::Notifications() {
    if (installedNotifications != nullptr) {
        return *installedNotifications;
    }
    static LoggingNotifications desktop;
    return desktop;
}

IReviewService& Services::Review() {
    if (installedReview != nullptr) {
        return *installedReview;
    }
    static LoggingReviewService desktop;
    return desktop;
}

IHaptics* Services::Install(IHaptics* service) {
    return Swap(installedHaptics, service);
}
INotifications* Services::Install(INotifications* service) {
    return Swap(installedNotifications, service);
}
IReviewService* Services::Install(IReviewService* service) {
    return Swap(installedReview, service);
}

} // namespace Engine::Services
