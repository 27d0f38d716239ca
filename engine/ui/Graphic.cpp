/*
 * Keeps a graphic's tint and counts its changes. Group alpha is read anew on each `DrawColor`
 * call, so a group's fade alters the drawn colour without moving this graphic's revision.
 */
#include "engine/ui/Graphic.h"

#include "engine/objects/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

Graphic::Graphic() {
    RectTransform::Ensure(GetSceneObject());
}

void Graphic::SetColor(Engine::Color color) {
    if (color == _color) {
        return;
    }
    _color = color;
    MarkChanged();
}

Engine::Color Graphic::DrawColor() const {
    return _color.WithAlpha(_color.a * CanvasGroup::AlphaFor(GetSceneObject()));
}

Canvas* Graphic::GetCanvas() const {
    return GetComponentInParent<Canvas>(true);
}

RectTransform& Graphic::GetRectTransform() const {
    return RectTransform::Ensure(GetSceneObject());
}

} // namespace Engine
