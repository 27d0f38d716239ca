/*
 * Hands out the installed analytics service, or else a desktop journal created on first use, the
 * same one UseAnalyticsFile redirects.
 */
#include "engine/services/AnalyticsJournal.h"
#include "engine/services/Services.h"

namespace Engine::Services {
namespace {

IAnalytics* installedAnalytics = nullptr;

AnalyticsJournal& DesktopAnalytics() {
    static AnalyticsJournal desktop;
    return desktop;
}

} // namespace

IAnalytics& Services::Analytics() {
    if (installedAnalytics != nullptr) {
        return *installedAnalytics;
    }
    return DesktopAnalytics();
}

// Returning the previous pointer lets the caller put it back later; installing null brings the
// desktop journal back.
IAnalytics* Services::Install(IAnalytics* service) {
    IAnalytics* previous = installedAnalytics;
    installedAnalytics = service;
    return previous;
}

bool UseAnalyticsFile(const std::filesystem::path& file) {
    return DesktopAnalytics().SetFile(file);
}

} // namespace Engine::Services
