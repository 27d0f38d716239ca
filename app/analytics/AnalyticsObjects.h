#pragma once
// The run-wide analytics object: one root "Analytics" with every reporter (both level
// reporters, the advertisement funnel, play time, level stages, bought districts and
// the first-merge listener). The level reporters keep it across scene loads.

namespace Engine {
class SceneObject;
}

namespace Rampart::App::Analytics {

// Builds the object unless one already lives (a reloaded boot scene must not report
// everything twice); returns it, or null when one lives already. Call it from the
// builder of the first scene of the run.
Engine::SceneObject* BuildAnalyticsObjects();

} // namespace Rampart::App::Analytics
