#pragma once
// `ScrollRect`: a view that shows part of a larger content through a viewport and
// moves the content as the pointer drags it (a list of quests, a strip of shop pages).
// The content is a child rect of the viewport (the scroll rect's own rect when no
// viewport is set); dragging moves its anchored position along the enabled axes by
// the pointer's travel, turned from screen pixels into the content's units, and keeps
// it inside the viewport: a content edge never comes inside the viewport's, and
// content smaller than the viewport stays at the start (left, top). There is no
// elasticity and no inertia; a page snap (HorizontalScrollSnap) settles the content
// where the game wants it after a drag.
//
// `NormalizedPosition` says where the content is: x 0 with its left edge on the
// viewport's, 1 with its right edge on it; y 0 with its bottom edge on the viewport's
// bottom, 1 with its top edge on its top (a fresh list starts at y 1). An axis the
// content does not overflow reads 0. Optional scroll bars follow the position and size
// and move the content when their value is set; `OnValueChanged` is raised on every
// change of the position, by drag, by code or by a bar.

#include "engine/input/PointerEventHandlers.h"
#include "engine/math/Vector2.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/render/Rect.h"
#include "engine/ui/UiEvent.h"

namespace Engine {

class RectTransform;
class Scrollbar;

class ScrollRect final : public Behaviour,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler {
public:
    UiEvent<Vector2> OnValueChanged;

    // Adds a rect transform to the object when it has none.
    ScrollRect();

    Ref<RectTransform> Content() const { return _content; }
    void SetContent(RectTransform* content);
    // Empty: the scroll rect's own rect.
    Ref<RectTransform> Viewport() const { return _viewport; }
    void SetViewport(RectTransform* viewport);
    RectTransform& ViewRect() const;

    bool Horizontal() const { return _horizontal; }
    void SetHorizontal(bool horizontal) { _horizontal = horizontal; }
    bool Vertical() const { return _vertical; }
    void SetVertical(bool vertical) { _vertical = vertical; }

    // Either may be empty.
    void SetHorizontalScrollbar(Scrollbar* scrollbar);
    void SetVerticalScrollbar(Scrollbar* scrollbar);

    Vector2 NormalizedPosition() const;
    // Each value clamped to 0..1; NaN is a broken contract: refused.
    void SetNormalizedPosition(Vector2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float value);
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value);

    // Moves the content's anchored position to `position` (content units), kept inside
    // the viewport as a drag is; raises OnValueChanged when the content moved.
    void SetContentAnchoredPosition(Vector2 position);

    // Whether a drag of this view is under way.
    bool IsDragging() const { return _dragging; }

    void Awake() override;
    void OnDestroy() override;
    void OnBeginDrag(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;
    void OnEndDrag(const PointerEventData& eventData) override;

    std::string TypeName() const override { return "ScrollRect"; }

private:
    struct Range {
        float Low = 0.0f;
        float High = 0.0f;
    };
    // The content's rect in the viewport's space (its parent's space).
    Rect ContentInView() const;
    // The anchored-position range that keeps the content inside the viewport, per axis.
    Range AllowedRange(int axis) const;
    // Screen pixels to content units.
    Vector2 ToContentUnits(Vector2 pixels) const;
    void Bind(Ref<Scrollbar>& slot, UiListenerId& listener, Scrollbar* scrollbar, int axis);
    void Unbind(Ref<Scrollbar>& slot, UiListenerId& listener);
    void UpdateScrollbars();

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    bool _horizontal = true;
    bool _vertical = true;
    Ref<Scrollbar> _horizontalBar;
    Ref<Scrollbar> _verticalBar;
    UiListenerId _horizontalListener = 0;
    UiListenerId _verticalListener = 0;
    // Set while the view writes its bars, so their events do not come back to it.
    bool _updatingBars = false;

    bool _dragging = false;
    Vector2 _dragStartContent;
    Vector2 _dragStartPointer;
};

} // namespace Engine
