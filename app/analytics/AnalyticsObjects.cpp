/*
 * Assembles the run-wide analytics object. One living MxSDKIntegration stands for the whole set:
 * when it is found, the build ends before anything is created, so the other components are not
 * checked for one by one.
 */
#include "app/analytics/AnalyticsObjects.h"

#include "app/analytics/AdsAnalytics.h"
#include "app/analytics/AnalyticListenersHandler.h"
#include "app/analytics/FTUE.h"
#include "app/analytics/FTUECustomEvents.h"
#include "app/analytics/MergeListener.h"
#include "app/analytics/MxSDKIntegration.h"
#include "app/analytics/QuillonCustomEvents.h"
#include "app/analytics/QuillonSDKIntegration.h"
#include "engine/objects/SceneObject.h"

namespace Rampart::App::Analytics {

Engine::SceneObject* BuildAnalyticsObjects() {
    if (Engine::SceneObject::FindFirstObjectByType<MxSDKIntegration>(true) != nullptr) {
        return nullptr;
    }
    Engine::SceneObject& root = Engine::SceneObject::Create("Analytics");
    root.AddComponent<MxSDKIntegration>();
    root.AddComponent<QuillonSDKIntegration>();
    root.AddComponent<AdsAnalytics>();
    root.AddComponent<FTUE>();
    root.AddComponent<FTUECustomEvents>();
    root.AddComponent<QuillonCustomEvents>();
    root.AddComponent<AnalyticListenersHandler>();
    // A child of the root, which puts it in the subtree that AnalyticListenersHandler searches and
    // that the level reporters keep across scene loads.
    Engine::SceneObject::Create("Merge Listener", &root).AddComponent<MergeListener>();
    return &root;
}

} // namespace Rampart::App::Analytics
