/*
 * Shows an overlay, runs the operations one at a time and moves a bar after each, then hides. Init
 * has to come first, because it makes the executor that Execute checks for. The work happens in a
 * routine on this object, and the stored handle tells whether it is still running. Without a
 * canvas group or bar image the operations run all the same, only unseen.
 */
#include "app/loading/LoadingScreen.h"

#include "engine/log/Contract.h"
#include "engine/log/Log.h"
#include "engine/objects/SceneObject.h"

#include <exception>
#include <utility>

namespace Rampart::App::Loading {

void LoadingScreen::Init() {
    _operationExecutor.emplace();
    if (Engine::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetAlpha(0.0f);
        // Show does not turn this back on: the visible overlay stops raycasts but is itself never
        // interactable.
        group->SetInteractable(false);
        group->SetBlocksRaycasts(false);
    } else {
        Engine::Log::Error("LoadingScreen on '{0}': no canvas group is set; the overlay cannot show",
                           GetSceneObject().Name());
    }
}

Engine::RoutineHandle LoadingScreen::Execute(OperationList operations) {
    if (!_operationExecutor) {
        Engine::ContractFailed("LoadingScreen.Execute refused: call Init first (ProjectContext.Init does)");
        return {};
    }
    if (_run.IsRunning()) {
        // Both lists run and share the overlay; whichever ends first hides it.
        Engine::Log::Warning("LoadingScreen.Execute: a list is still running; start one list at a time");
    }
    // Replaces the earlier handle, so from here IsRunning answers for the newest list only.
    _run = StartCoroutine(Run(std::move(operations)));
    return _run;
}

Engine::Routine LoadingScreen::Run(OperationList operations) {
    const size_t count = operations.size();
    Engine::Log::Info("Loading screen: shown for {0} operation(s)", count);
    Show();
    SetFill(0.0f);
    for (size_t index = 0; index < count; ++index) {
        try {
            // One operation goes to the executor at a time, so that the bar can move between them.
            // The one-entry list shares ownership with the full one.
            Engine::Routine step = _operationExecutor->Execute(OperationList{operations[index]});
            co_await std::move(step);
        } catch (...) {
            Engine::Log::Exception("Loading screen: operation " + std::to_string(index + 1) + " of " +
                                       std::to_string(count),
                                   std::current_exception());
        }
        // Sits after the catch, so a failed operation counts as finished too. With three
        // operations the bar goes to 1/3, 2/3 and 1; with none the loop is skipped and nothing is
        // divided by zero.
        SetFill(static_cast<float>(index + 1) / static_cast<float>(count));
    }
    Hide();
    Engine::Log::Info("Loading screen: hidden");
}

void LoadingScreen::Show() {
    if (Engine::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetAlpha(1.0f);
        group->SetBlocksRaycasts(true);
    }
}

void LoadingScreen::Hide() {
    if (Engine::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetAlpha(0.0f);
        group->SetBlocksRaycasts(false);
    }
}

void LoadingScreen::SetFill(float amount) {
    if (Engine::Image* image = _image.Get()) {
        image->SetFillAmount(amount);
    }
}

} // namespace Rampart::App::Loading
