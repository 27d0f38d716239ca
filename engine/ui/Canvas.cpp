/*
 * Keeps a root screen-space canvas laid over the screen and finds the scale factor that nested
 * canvases share. A changed mode or scaler, enabling, and a new screen revision seen in LateUpdate
 * each lead to Refresh, which sets the rect and transform from the screen size.
 */
#include "engine/ui/Canvas.h"

#include "engine/log/Contract.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

Canvas::Canvas() {
    RectTransform::Ensure(GetSceneObject());
}

void Canvas::SetRenderMode(CanvasRenderMode mode) {
    _renderMode = mode;
    Refresh();
}

void Canvas::SetScaler(const CanvasScaler& scaler) {
    if (!scaler.IsValid()) {
        ContractFailed("Canvas scaler refused on '{0}': the scale factor and both sides of the reference "
                       "resolution must be above 0",
                       Name());
        return;
    }
    _scaler = scaler;
    Refresh();
}

const Canvas* Canvas::ParentCanvas() const {
    for (const SceneObject* object = GetSceneObject().Parent(); object != nullptr;
         object = object->Parent()) {
        for (int i = 0; i < object->ComponentCount(); ++i) {
            auto* canvas = dynamic_cast<const Canvas*>(&object->ComponentAt(i));
            // Disabled canvases are passed over, so a canvas below only disabled ones counts as a
            // root.
            if (canvas && canvas->IsEnabled()) {
                return canvas;
            }
        }
    }
    return nullptr;
}

bool Canvas::IsRootCanvas() const {
    return ParentCanvas() == nullptr;
}

const Canvas& Canvas::RootCanvas() const {
    const Canvas* root = this;
    while (const Canvas* above = root->ParentCanvas()) {
        root = above;
    }
    return *root;
}

float Canvas::ScaleFactor() const {
    const Canvas& root = RootCanvas();
    // The root's mode decides, whatever mode a nested canvas has itself.
    if (root._renderMode == CanvasRenderMode::WorldSpace) {
        return 1.0f;
    }
    return root._scaler.Evaluate({static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())});
}

RectTransform& Canvas::GetRectTransform() const {
    return RectTransform::Ensure(GetSceneObject());
}

void Canvas::Refresh() {
    // Noted before the early return; otherwise a nested or world-space canvas would call Refresh
    // again every frame.
    _laidOutRevision = Screen::Revision();
    if (!CoversScreen()) {
        return;
    }
    float factor = ScaleFactor();
    Vector2 screen(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    RectTransform& rect = GetRectTransform();
    // With a 1920 by 1080 screen and factor 2, the size is 960 by 540 and the scale of 2 brings it
    // back to full pixels. The centre pivot at (960, 540) then puts the lower-left corner at the
    // origin.
    rect.SetAnchors(Vector2::Zero(), Vector2::Zero());
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta(screen / factor);
    rect.SetAnchoredPosition(screen * 0.5f);
    Transform& transform = GetTransform();
    transform.SetLocalRotation(Quaternion::Identity());
    transform.SetLocalScale({factor, factor, factor});
}

void Canvas::OnEnable() {
    Refresh();
}

void Canvas::LateUpdate() {
    if (_laidOutRevision != Screen::Revision()) {
        Refresh();
    }
}

} // namespace Engine
