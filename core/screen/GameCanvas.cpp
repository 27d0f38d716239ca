/*
 * Builds the scaler from the reference screen and attaches it to new canvases, so both share one
 * setup.
 */
#include "core/screen/GameCanvas.h"

#include "core/screen/SysUtils.h"
#include "engine/objects/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

namespace Rampart::Core::Screen {

Engine::CanvasScaler GameCanvas::Scaler() {
    Engine::CanvasScaler scaler;
    scaler.Mode = Engine::CanvasScaleMode::ScaleWithScreenSize;
    scaler.ReferenceResolution = {static_cast<float>(SysUtils::TargetWidth),
                                  static_cast<float>(SysUtils::TargetHeight)};
    // On a 540 × 1200 picture the ratios are 0.5 and 0.625; 0.5 is used, leaving 1080 × 2400
    // canvas units.
    scaler.MatchMode = Engine::ScreenMatchMode::Expand;
    return scaler;
}

Engine::Canvas& GameCanvas::AddTo(Engine::SceneObject& object) {
    auto& canvas = object.AddComponent<Engine::Canvas>();
    canvas.SetScaler(Scaler());
    return canvas;
}

} // namespace Rampart::Core::Screen
