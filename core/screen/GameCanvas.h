#pragma once
// `GameCanvas`: how the game's screen-space canvases turn the picture into canvas
// units. The interface is designed on the reference screen (`SysUtils::TargetWidth` ×
// `TargetHeight`) and scales with the picture, so a size given in canvas units — a
// font size, an element's size or offset — is the same share of the picture at every
// resolution: a font of size 240 is drawn at 120 pixels on a 540 × 960 picture and at
// 60 on a 270 × 480 one. Every root canvas the game builds takes its scaler from here; a
// canvas left at the engine's default (one unit per pixel) would keep its texts at
// one pixel size while its stretched elements follow the picture.

namespace Engine {
class Canvas;
class SceneObject;
struct CanvasScaler;
} // namespace Engine

namespace Rampart::Core::Screen {

class GameCanvas {
public:
    GameCanvas() = delete;

    // Scales with the picture against the reference screen; of the two ratios the
    // smaller counts, so the whole design stays on the picture even when its rounded
    // size is a pixel off the reference's shape.
    static Engine::CanvasScaler Scaler();

    // Adds a screen-space canvas with `Scaler()` to `object` and returns it.
    static Engine::Canvas& AddTo(Engine::SceneObject& object);
};

} // namespace Rampart::Core::Screen
