/*
 * Fades an overlay in, runs the whole operation list behind it, then fades out. Init must run
 * before Execute, since it makes the executor. Run is the routine behind the returned handle and
 * waits on each fade in turn, while Fade changes the alpha once per frame. Without a canvas group
 * the fades still take their time and the operations still run.
 */
#include "app/loading/SplashScreen.h"

#include "engine/log/Contract.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/objects/SceneObject.h"
#include "engine/time/Time.h"

#include <cmath>
#include <exception>
#include <utility>

namespace Rampart::App::Loading {

void SplashScreen::Init() {
    _operationExecutor.emplace();
    if (!_canvasGroup) {
        Engine::Log::Error("SplashScreen on '{0}': no canvas group is set; the overlay cannot show",
                           GetSceneObject().Name());
    }
    SetAlpha(0.0f);
    SetInput(false);
}

Engine::RoutineHandle SplashScreen::Execute(OperationList operations) {
    if (!_operationExecutor) {
        Engine::ContractFailed("SplashScreen.Execute refused: call Init first (ProjectContext.Init does)");
        return {};
    }
    if (_run.IsRunning()) {
        Engine::Log::Warning("SplashScreen.Execute: a list is still running; start one list at a time");
    }
    _run = StartCoroutine(Run(std::move(operations)));
    return _run;
}

Engine::Routine SplashScreen::Run(OperationList operations) {
    const size_t count = operations.size();
    Engine::Log::Info("Splash screen: fading in for {0} operation(s)", count);
    // Comes before the fade, so that nothing beneath can be pressed while the picture is still
    // half transparent.
    SetInput(true);
    {
        Engine::Routine fadeIn = Fade(true);
        co_await std::move(fadeIn);
    }
    // An exception that escaped here would skip the lines below and leave the overlay opaque and
    // blocking input.
    try {
        Engine::Routine steps = _operationExecutor->Execute(std::move(operations));
        co_await std::move(steps);
    } catch (...) {
        Engine::Log::Exception("Splash screen: its operations", std::current_exception());
    }
    // Input passes while the picture fades out.
    SetInput(false);
    Engine::Routine fadeOut = Fade(false);
    co_await std::move(fadeOut);
    Engine::Log::Info("Splash screen: faded out");
}

Engine::Routine SplashScreen::Fade(bool fadeIn) {
    // The negated comparison also catches a speed that is not a number, and the second test
    // catches infinity. A speed of 0 or less would never bring the progress to 1.
    if (!(_speed > 0.0f) || !std::isfinite(_speed)) {
        Engine::Log::Error("SplashScreen on '{0}': fade speed {1} is not above 0; fading at once",
                           GetSceneObject().Name(), _speed);
        SetAlpha(fadeIn ? 1.0f : 0.0f);
        co_return;
    }
    float progress = 0.0f;
    while (progress < 1.0f) {
        // At speed 2 with frames of 0.25 s the progress goes 0.5, 1.0, so the fade takes two
        // frames. A long frame can overshoot, which the clamp cuts back to exactly 1.
        progress += Engine::Time::DeltaTime() * _speed;
        const float clamped = Engine::Mathf::Clamp01(progress);
        SetAlpha(fadeIn ? clamped : 1.0f - clamped);
        co_await Engine::NextFrame();
    }
}

void SplashScreen::SetAlpha(float alpha) {
    if (Engine::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetAlpha(alpha);
    }
}

void SplashScreen::SetInput(bool blocked) {
    if (Engine::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetInteractable(blocked);
        group->SetBlocksRaycasts(blocked);
    }
}

} // namespace Rampart::App::Loading
