#pragma once
// Analytics reporters: scene components that listen to the event bus and turn what
// they hear into calls of the analytics service (engine/services/Analytics.h) and
// coloured log lines (AnalyticLogger.h). Nothing here changes the game.
//
// `AnalyticsProvider` is the base of the two level reporters (MxSDKIntegration,
// QuillonSDKIntegration): at creation it keeps its scene object across scene loads
// and subscribes to level loaded, failed and won until it is destroyed. A reporter
// lives for the whole run, so a second copy of the same reporter (its scene loaded
// again) removes itself at creation instead of reporting every level twice.
//
// This folder owns the reporters and the keys they hear (AnalyticEvent.h). It uses the
// event bus, the save system, the game context and its levels manager, the level, and
// the engine's services, objects and time. Main thread only.

#include "core/events/EventDisposal.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace Rampart::App::Analytics {

class AnalyticsProvider : public Engine::Behaviour {
public:
    bool IsLevelStarted = false;

    // The number of completed levels (the game context's levels manager); 0 on the
    // very first level. Without a game context, a broken contract: -1, which every
    // reporter treats as "nothing to report".
    static int LevelValue();

    void Awake() final;
    void OnDestroy() override;

    // True when this component removed itself as a second copy.
    bool IsDuplicate() const { return _isDuplicate; }

protected:
    // The creation handler, after the subscriptions.
    virtual void OnCreated() {}
    virtual void OnResetLevel() = 0;
    virtual void OnLevelFailed() = 0;
    virtual void OnLevelWin() = 0;

    // The run-wide slot of the concrete reporter's live copy.
    virtual Engine::Ref<AnalyticsProvider>& LiveCopy() = 0;

private:
    Tq::EventManager::Events::Dispose::EventDisposal _disposal;
    bool _isDuplicate = false;
};

} // namespace Rampart::App::Analytics
