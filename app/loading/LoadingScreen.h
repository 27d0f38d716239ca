#pragma once
// `LoadingScreen`: the boot scene's full-screen overlay with a progress bar. It runs
// a list of loading operations one by one behind it, filling the bar by finished
// operations, and hides when the last has ended.

#include "app/loading/OperationExecutor.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

#include <optional>
#include <string>

namespace Rampart::App::Loading {

class LoadingScreen : public Engine::Behaviour {
public:
    // Set in the editor.
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    // The bar, drawn by its fill amount (0 to 1).
    Engine::Ref<Engine::Image> _image;

    // Makes the executor and hides the overlay: alpha 0, input passes through.
    void Init();

    // Starts the overlay's routine on this object and returns at once: the overlay
    // shows and blocks input, runs the operations in order (an operation that throws
    // is logged and the next one runs), sets the fill to finished / count after each,
    // and hides. An empty list shows and hides within this call, the fill at 0. The
    // handle reads as running until the overlay has hidden; it is empty when nothing
    // was started (before Init, or on an inactive object; both logged).
    Engine::RoutineHandle Execute(OperationList operations);

    bool IsRunning() const { return _run.IsRunning(); }

    std::string TypeName() const override { return "LoadingScreen"; }

private:
    Engine::Routine Run(OperationList operations);
    void Show();
    void Hide();
    void SetFill(float amount);

    std::optional<OperationExecutor> _operationExecutor;
    Engine::RoutineHandle _run;
};

} // namespace Rampart::App::Loading
