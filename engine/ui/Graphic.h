#pragma once
// `Graphic`: the base of everything a canvas draws (images, raw images, texts): a
// colour that tints it, and whether pointer hits may land on it. The colour the
// renderer uses is this colour with its alpha multiplied through the canvas groups
// above it (`DrawColor`).
//
// `Revision` moves whenever something that changes how the graphic looks changes,
// so that the renderer rebuilds a graphic's geometry only then: an idle interface
// costs no rebuilding and no allocation.

#include "engine/math/Color.h"
#include "engine/objects/Behaviour.h"

#include <cstdint>

namespace Engine {

class Canvas;
class RectTransform;

class Graphic : public Behaviour {
public:
    Engine::Color Color() const { return _color; }
    void SetColor(Engine::Color color);
    // Whether the UI raycast may stop on this graphic.
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

    // The colour with its alpha times the canvas groups' (see CanvasGroup).
    Engine::Color DrawColor() const;

    // The nearest canvas on this object or above it (inactive ones included), or null
    // when the graphic is outside any canvas and so is not drawn.
    Canvas* GetCanvas() const;
    RectTransform& GetRectTransform() const;

    uint32_t Revision() const { return _revision; }

protected:
    // Adds a rect transform to the object when it has none.
    Graphic();
    void MarkChanged() { ++_revision; }

private:
    Engine::Color _color = Engine::Color::White();
    bool _raycastTarget = true;
    uint32_t _revision = 0;
};

} // namespace Engine
