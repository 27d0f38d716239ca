/*
 * Fills the boot scene with its objects: the services first, then the overlays with their context,
 * and at the end the enter point that ties them together. The scene parameter is not used, because
 * SceneObject::Create places the objects in the scene being built. The order of creation matters,
 * so a new service that reads saved data belongs after the saves watcher.
 */
#include "app/startup/BootScene.h"

#include "app/analytics/AnalyticsObjects.h"
#include "app/haptics/VibrationManager.h"
#include "app/notifications/PushNotifications.h"
#include "app/review/IARManager.h"
#include "app/saving/SaveInvoker.h"
#include "app/saving/SavesWatcher.h"
#include "app/session/LastSessionHandler.h"
#include "app/sound/SoundObjects.h"
#include "app/startup/BootObjects.h"
#include "app/startup/ProjectContext.h"
#include "app/startup/ProjectEnterPoint.h"
#include "engine/objects/SceneObject.h"

namespace Rampart::App::Startup {

void BuildBootScene(Engine::Scene&) {
    // The saves watcher wakes first, so a wipe asked for by a newer build happens
    // before any other boot object reads the store.
    Engine::SceneObject& services = Engine::SceneObject::Create("Services");
    services.AddComponent<Saving::SavesWatcher>();
    services.AddComponent<Saving::SaveInvoker>();
    services.AddComponent<Haptics::VibrationManager>();
    services.AddComponent<Notifications::PushNotifications>();
    Engine::SceneObject::Create("Review", &services).AddComponent<Review::IARManager>();
    Sound::CreateSoundObjects(Engine::SceneObject::Create("Sound", &services));
    Analytics::BuildAnalyticsObjects();

    // Empty braces take the default settings: a splash speed of 2 per second, so a full fade lasts
    // half a second.
    ProjectContext& context = BuildBootOverlays({});
    auto& lastSession =
        Engine::SceneObject::Create("LastSessionHandler").AddComponent<Session::LastSessionHandler>();
    // Made last, because it is given the context and the session handler, which must exist by
    // then.
    auto& enterPoint = Engine::SceneObject::Create("ProjectEnterPoint").AddComponent<ProjectEnterPoint>();
    enterPoint._projectContext = context;
    enterPoint._lastSessionHandler = lastSession;
}

} // namespace Rampart::App::Startup
