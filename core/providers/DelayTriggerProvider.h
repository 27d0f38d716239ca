#pragma once
// `DelayTriggerProvider`: the animation "ends" a fixed time after it starts. Of
// overlapping requests only the first to run out completes: its end cancels the
// others.

#include "core/providers/TriggerProvider.h"
#include "engine/routines/RoutineScheduler.h"

#include <vector>

namespace Rampart::Core::Providers {

class DelayTriggerProvider : public TriggerProvider {
public:
    // Set in the editor: seconds of scaled game time.
    float _delay = 0.2f;

    // onStarted at once, onCompleted after `_delay`. While this component cannot run
    // routines (disabled or inactive) the wait cannot start: that is logged as a
    // warning and onCompleted never runs.
    void Init(std::function<void()> onStarted, std::function<void()> onCompleted) override;

    void OnDestroy() override;

    std::string TypeName() const override { return "DelayTriggerProvider"; }

private:
    void ClearDisposables();

    // The pending timers of this provider.
    std::vector<Engine::RoutineHandle> _disposables;
};

} // namespace Rampart::Core::Providers
