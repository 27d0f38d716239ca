#pragma once
// `SplashScreen`: the boot scene's full-screen fade. It fades in, runs a list of
// loading operations behind it, and fades out. The fades follow the scaled frame
// time, so they hold while the time scale is 0 (an advertisement is on screen).

#include "app/loading/OperationExecutor.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/ui/CanvasGroup.h"

#include <optional>
#include <string>

namespace Rampart::App::Loading {

class SplashScreen : public Engine::Behaviour {
public:
    // Set in the editor.
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    // Fade progress per second of scaled time; a fade lasts about 1 / _speed seconds.
    // Not above 0 (or not a number), the fades are instant rather than endless.
    float _speed = 2.0f;

    // Makes the executor and hides the overlay: alpha 0, input passes through.
    void Init();

    // Starts the overlay's routine on this object and returns at once: fade in with
    // input blocked, the operations in order (one that throws is logged and the rest
    // still run), then input let through and fade out. The handle reads as running
    // until the fade-out has ended; empty when nothing was started (before Init, or
    // on an inactive object; both logged).
    Engine::RoutineHandle Execute(OperationList operations);

    bool IsRunning() const { return _run.IsRunning(); }

    std::string TypeName() const override { return "SplashScreen"; }

private:
    Engine::Routine Run(OperationList operations);
    // One fade: the alpha follows the progress up (in) or down (out).
    Engine::Routine Fade(bool fadeIn);
    void SetAlpha(float alpha);
    void SetInput(bool blocked);

    std::optional<OperationExecutor> _operationExecutor;
    Engine::RoutineHandle _run;
};

} // namespace Rampart::App::Loading
