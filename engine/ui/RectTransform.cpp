/*
 * Resolves an element's rect from its parent's on demand: no computed rect is stored, so a query
 * climbs the parents until one has no rect transform. The only saved results are the local x and y
 * in the Transform, and the anchored position is derived back from them. The anchor, pivot and
 * size setters therefore go through ChangeLayout, which restores that offset and passes the old
 * and new rects down through MoveChildren and FollowParent.
 */
#include "engine/ui/RectTransform.h"

#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"

namespace Engine {
namespace {

Vector2 LerpUnclamped(Vector2 from, Vector2 to, Vector2 t) {
    return {from.x + (to.x - from.x) * t.x, from.y + (to.y - from.y) * t.y};
}

} // namespace

RectTransform& RectTransform::Ensure(SceneObject& object) {
    if (auto* existing = object.GetComponent<RectTransform>()) {
        return *existing;
    }
    return object.AddComponent<RectTransform>();
}

RectTransform& RectTransform::Create(std::string name, SceneObject* parent) {
    return SceneObject::Create(std::move(name), parent).AddComponent<RectTransform>();
}

RectTransform* RectTransform::ParentRect() const {
    SceneObject* parent = GetSceneObject().Parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

Engine::Rect RectTransform::ParentRectOrEmpty() const {
    const RectTransform* parent = ParentRect();
    return parent ? parent->Rect() : Engine::Rect();
}

Vector2 RectTransform::AnchorReference(const Engine::Rect& parentRect) const {
    Vector2 anchorLow = parentRect.Min() + parentRect.Size() * _anchorMin;
    Vector2 anchorHigh = parentRect.Min() + parentRect.Size() * _anchorMax;
    return LerpUnclamped(anchorLow, anchorHigh, _pivot);
}

Engine::Rect RectTransform::RectWithin(const Engine::Rect& parentRect) const {
    // With a parent width of 200, anchors 0 and 1 and a size delta of -20, the width is 180; with
    // equal anchors the parent's size drops out and the size delta is the size.
    Vector2 size = parentRect.Size() * (_anchorMax - _anchorMin) + _sizeDelta;
    return {-(_pivot * size), size};
}

Vector2 RectTransform::LocalXY() const {
    Vector3 local = GetTransform().LocalPosition();
    return {local.x, local.y};
}

void RectTransform::SetLocalXY(Vector2 position) {
    Transform& transform = GetTransform();
    Vector3 local = transform.LocalPosition();
    transform.SetLocalPosition({position.x, position.y, local.z});
}

Vector2 RectTransform::AnchoredPosition() const {
    return LocalXY() - AnchorReference(ParentRectOrEmpty());
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    // The own rect is measured from the pivot, so moving it leaves the children be.
    SetLocalXY(AnchorReference(ParentRectOrEmpty()) + position);
}

Engine::Rect RectTransform::Rect() const {
    return RectWithin(ParentRectOrEmpty());
}

Engine::Rect RectTransform::RectInParent() const {
    Engine::Rect own = Rect();
    Vector3 scale = GetTransform().LocalScale();
    Vector2 scale2(scale.x, scale.y);
    return {LocalXY() + own.Position() * scale2, own.Size() * scale2};
}

void RectTransform::GetWorldCorners(Vector3 (&corners)[4]) const {
    Engine::Rect own = Rect();
    const Transform& transform = GetTransform();
    corners[0] = transform.TransformPoint({own.X, own.Y, 0.0f});
    corners[1] = transform.TransformPoint({own.X, own.YMax(), 0.0f});
    corners[2] = transform.TransformPoint({own.XMax(), own.YMax(), 0.0f});
    corners[3] = transform.TransformPoint({own.XMax(), own.Y, 0.0f});
}

template <class Change>
void RectTransform::ChangeLayout(Change&& change) {
    Engine::Rect parent = ParentRectOrEmpty();
    // The offset and the old rect must be read before the change runs, since both depend on the
    // fields it rewrites; the parent's rect is unaffected and serves both sides.
    Vector2 anchored = LocalXY() - AnchorReference(parent);
    Engine::Rect before = RectWithin(parent);
    change();
    SetLocalXY(AnchorReference(parent) + anchored);
    Engine::Rect after = RectWithin(parent);
    if (!(after == before)) {
        MoveChildren(before, after);
    }
}

// Both parent rects come in as arguments because the old one can no longer be computed from the
// parent's fields. An element with equal anchors may move but keeps its own rect, so the descent
// stops there: its children's positions are measured from it.
void RectTransform::FollowParent(const Engine::Rect& oldParent, const Engine::Rect& newParent) {
    Vector2 anchored = LocalXY() - AnchorReference(oldParent);
    Engine::Rect before = RectWithin(oldParent);
    SetLocalXY(AnchorReference(newParent) + anchored);
    Engine::Rect after = RectWithin(newParent);
    if (!(after == before)) {
        MoveChildren(before, after);
    }
}

void RectTransform::MoveChildren(const Engine::Rect& oldRect, const Engine::Rect& newRect) {
    SceneObject& object = GetSceneObject();
    for (int i = 0; i < object.ChildCount(); ++i) {
        // A child without a rect transform is passed over along with everything below it.
        if (auto* child = object.Child(i).GetComponent<RectTransform>()) {
            child->FollowParent(oldRect, newRect);
        }
    }
}

void RectTransform::SetAnchorMin(Vector2 anchor) {
    ChangeLayout([&] { _anchorMin = anchor; });
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
    ChangeLayout([&] { _anchorMax = anchor; });
}

void RectTransform::SetAnchors(Vector2 anchorMin, Vector2 anchorMax) {
    ChangeLayout([&] {
        _anchorMin = anchorMin;
        _anchorMax = anchorMax;
    });
}

void RectTransform::SetPivot(Vector2 pivot) {
    ChangeLayout([&] { _pivot = pivot; });
}

void RectTransform::SetSizeDelta(Vector2 sizeDelta) {
    ChangeLayout([&] { _sizeDelta = sizeDelta; });
}

} // namespace Engine
