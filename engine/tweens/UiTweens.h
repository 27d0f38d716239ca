#pragma once
// `UiTweens`: the tweens of the interface and of the scenery's looks, each a float of
// one component over `Tweens::FloatOn`: the alpha of a canvas group (the show/hide
// fades), the fill amount of an image (tweened progress fills) and the alpha of a
// renderer's own material (scenery that fades out of the camera's way).
//
// Each tween has its component as its target: `Tweens::Kill(component)` finds it, and
// it stops quietly, without callbacks, once the component (or its object) is
// destroyed. Like every tween it reads its start value at its first step, in the next
// frame, and it uses the library's default ease unless told otherwise. A non-finite end
// value or duration is a broken contract: logged, and the call returns an inactive
// handle. Uses the tween library, the UI toolkit and the render model. Main thread only.

#include "engine/tweens/Tween.h"

namespace Engine {

class CanvasGroup;
class Image;
class Renderer;

class UiTweens {
public:
    // The group's alpha to `to` over `duration` seconds. The group keeps its alpha in
    // 0..1, so an end value outside is reached at the bound.
    static Tween Fade(CanvasGroup& target, float to, float duration);

    // The image's fill amount to `to` over `duration` seconds; kept in 0..1 by the image.
    static Tween Fill(Image& target, float to, float duration);

    // The alpha of the renderer's own material (Renderer::GetMaterial, made now if the
    // renderer has none yet, so the fade never reaches the other renderers that share
    // the look) to `to` over `duration` seconds; red, green and blue stay. A renderer
    // without a material has nothing to fade: a broken contract.
    static Tween FadeMaterial(Renderer& target, float to, float duration);
};

} // namespace Engine
