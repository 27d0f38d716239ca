#pragma once
// The UI toolkit's data model, headless: canvases, rect transforms and their
// layout, canvas groups, graphics (images, raw images, texts), selectables
// (buttons, sliders) and the events that builders wire to them. The render backend
// draws it later and the pointer system will deliver input to it; neither is
// called from here. Uses the engine's objects, math, log and the render module's
// sprites, textures and screen size.
//
// `Canvas`: the root of an interface. A screen-space canvas at the root of its
// hierarchy covers the screen: its rect is the screen's size divided by its scale
// factor, placed so that world units are screen pixels (lower-left corner at the
// origin), and its transform is scaled by the factor; it lays itself out again in
// the frame after the screen changes size, and at once when its settings change. A
// world-space canvas is an object in the scene whose rect the builder sets, with a
// scale factor of 1. A canvas below another is part of that one's interface and
// takes its scale factor.

#include "engine/objects/Behaviour.h"
#include "engine/ui/CanvasScaler.h"

#include <cstdint>

namespace Engine {

class RectTransform;

enum class CanvasRenderMode { ScreenSpaceOverlay, WorldSpace };

class Canvas final : public Behaviour {
public:
    // Adds a rect transform to the object when it has none.
    Canvas();

    CanvasRenderMode RenderMode() const { return _renderMode; }
    void SetRenderMode(CanvasRenderMode mode);

    const CanvasScaler& Scaler() const { return _scaler; }
    // A scaler that cannot give a factor (IsValid false) is a broken contract:
    // refused, the old one stays.
    void SetScaler(const CanvasScaler& scaler);

    // Order among canvases; higher draws later (on top).
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    // Screen pixels per canvas unit: the scaler's for a root screen-space canvas,
    // 1 for a root world-space one, the root's for a nested canvas.
    float ScaleFactor() const;
    // No enabled canvas above it.
    bool IsRootCanvas() const;
    // The top canvas of its hierarchy (itself when it is the root).
    const Canvas& RootCanvas() const;
    RectTransform& GetRectTransform() const;

    // Lays a root screen-space canvas over the screen now; nothing for other canvases.
    void Refresh();

    void OnEnable() override;
    void LateUpdate() override;

    std::string TypeName() const override { return "Canvas"; }

private:
    const Canvas* ParentCanvas() const;
    bool CoversScreen() const {
        return _renderMode == CanvasRenderMode::ScreenSpaceOverlay && IsRootCanvas();
    }

    CanvasRenderMode _renderMode = CanvasRenderMode::ScreenSpaceOverlay;
    CanvasScaler _scaler;
    int _sortingOrder = 0;
    // The screen's revision at the last layout; 0 before the first.
    uint32_t _laidOutRevision = 0;
};

} // namespace Engine
