#include "engine/services/DesktopPublisher.h"
#include "engine/services/HeadlessPublisher.h"
#include "engine/services/Services.h"

namespace Engine::Services {

namespace {

IPublisher* installedPublisher = nullptr;
// Until the executable says a window is open, a run has no screen to show an
// advertisement on.
bool useDesktop = false;

HeadlessPublisher& Headless() {
    static HeadlessPublisher headless(AdPolicy::Grant);
    return headless;
}

DesktopPublisher& Desktop() {
    static DesktopPublisher desktop;
    return desktop;
}

} // namespace

void UseHeadlessPublisher(AdPolicy policy) {
    Headless().SetPolicy(policy);
    useDesktop = false;
}

void UseDesktopPublisher() {
    useDesktop = true;
}

IPublisher& Services::Publisher() {
    if (installedPublisher != nullptr) {
        return *installedPublisher;
    }
    if (useDesktop) {
        return Desktop();
    }
    return Headless();
}

IPublisher* Services::Install(IPublisher* service) {
    IPublisher* previous = installedPublisher;
    installedPublisher = service;
    return previous;
}

} // namespace Engine::Services
