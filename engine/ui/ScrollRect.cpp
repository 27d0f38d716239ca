/*
 * Converts drags, scroll bar values and normalized positions into one anchored position for the
 * content. They all end in SetContentAnchoredPosition, which clamps to AllowedRange, moves the
 * content, refreshes the bars and raises the event, in that order. Measurements are taken afresh
 * from the content's world corners, so they follow its current scale and place. A drag needs
 * OnBeginDrag first, as OnDrag works from the start points it records.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/log/Contract.h"
#include "engine/math/Mathf.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/UiPointerEvents.h"

#include <cmath>

namespace Engine {
namespace {

float& AxisOf(Vector2& vector, int axis) {
    return axis == 0 ? vector.x : vector.y;
}

float AxisOf(const Vector2& vector, int axis) {
    return axis == 0 ? vector.x : vector.y;
}

} // namespace

ScrollRect::ScrollRect() {
    RectTransform::Ensure(GetSceneObject());
}

void ScrollRect::Awake() {
    UiPointerEvents::EnsureInstalled();
}

void ScrollRect::OnDestroy() {
    Unbind(_horizontalBar, _horizontalListener);
    Unbind(_verticalBar, _verticalListener);
}

// Swapping the content refreshes the bars but neither clamps the content nor raises this view's
// event; clamping waits for the next position set.
void ScrollRect::SetContent(RectTransform* content) {
    _content = content;
    UpdateScrollbars();
}

void ScrollRect::SetViewport(RectTransform* viewport) {
    _viewport = viewport;
    UpdateScrollbars();
}

RectTransform& ScrollRect::ViewRect() const {
    if (RectTransform* viewport = _viewport.Get()) {
        return *viewport;
    }
    // The constructor ensured this component, so the dereference relies on it staying on the
    // object.
    return *GetSceneObject().GetComponent<RectTransform>();
}

Rect ScrollRect::ContentInView() const {
    const RectTransform* content = _content.Get();
    Vector3 corners[4];
    content->GetWorldCorners(corners);
    const Transform& view = ViewRect().GetTransform();
    // Two opposite corners fix the box while the content is not turned against the view; sorting
    // them keeps the size from going negative when a negative scale swaps them.
    Vector3 low = view.InverseTransformPoint(corners[0]);
    Vector3 high = view.InverseTransformPoint(corners[2]);
    return Rect::MinMaxRect(std::fmin(low.x, high.x), std::fmin(low.y, high.y), std::fmax(low.x, high.x),
                            std::fmax(low.y, high.y));
}

ScrollRect::Range ScrollRect::AllowedRange(int axis) const {
    const Vector2 anchored = _content->AnchoredPosition();
    const Rect content = ContentInView();
    const Rect view = ViewRect().Rect();
    const float contentMin = AxisOf(content.Min(), axis);
    const float contentSize = AxisOf(content.Size(), axis);
    const float viewMin = AxisOf(view.Min(), axis);
    const float viewSize = AxisOf(view.Size(), axis);
    const float now = AxisOf(anchored, axis);
    if (contentSize <= viewSize) {
        // Smaller content rests at the start: the left edge, or the top edge.
        const float rest = axis == 0 ? viewMin : viewMin + viewSize - contentSize;
        return {now + rest - contentMin, now + rest - contentMin};
    }
    // Low brings the far edges together and High the near ones. With a view of 0..100 and content
    // now at 0..300 with anchored position 0, the range is -200..0.
    return {now + (viewMin + viewSize - contentSize) - contentMin, now + viewMin - contentMin};
}

Vector2 ScrollRect::NormalizedPosition() const {
    if (!_content) {
        return Vector2::Zero();
    }
    const Rect content = ContentInView();
    const Rect view = ViewRect().Rect();
    Vector2 normalized;
    for (int axis = 0; axis < 2; ++axis) {
        const float overflow = AxisOf(content.Size(), axis) - AxisOf(view.Size(), axis);
        AxisOf(normalized, axis) =
            overflow > 0.0f
                ? Mathf::Clamp01((AxisOf(view.Min(), axis) - AxisOf(content.Min(), axis)) / overflow)
                : 0.0f;
    }
    return normalized;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    if (std::isnan(position.x) || std::isnan(position.y)) {
        ContractFailed("Scroll position NaN refused on '{0}'", Name());
        return;
    }
    if (!_content) {
        return;
    }
    const Rect content = ContentInView();
    const Rect view = ViewRect().Rect();
    Vector2 anchored = _content->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        const float overflow = AxisOf(content.Size(), axis) - AxisOf(view.Size(), axis);
        // Nothing to scroll on this axis; the clamp in SetContentAnchoredPosition decides its
        // place.
        if (overflow <= 0.0f) {
            continue;
        }
        // Where the content's near edge has to be: with the view starting at 0 and an overflow of
        // 200, a position of 0.25 asks for -50, and the anchored position shifts by the
        // difference.
        const float target = AxisOf(view.Min(), axis) - Mathf::Clamp01(AxisOf(position, axis)) * overflow;
        AxisOf(anchored, axis) += target - AxisOf(content.Min(), axis);
    }
    SetContentAnchoredPosition(anchored);
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    // The other axis is passed back as it reads now, so that only x is asked to change.
    SetNormalizedPosition({value, NormalizedPosition().y});
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    SetNormalizedPosition({NormalizedPosition().x, value});
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* content = _content.Get();
    if (content == nullptr) {
        return;
    }
    for (int axis = 0; axis < 2; ++axis) {
        const Range range = AllowedRange(axis);
        AxisOf(position, axis) = Mathf::Clamp(AxisOf(position, axis), range.Low, range.High);
    }
    const Vector2 before = content->AnchoredPosition();
    // The comparison follows the clamp, so a request that clamps back to the current position
    // raises no event.
    if (position == before) {
        return;
    }
    content->SetAnchoredPosition(position);
    // The bars go first, so listeners to the event find them already matching the content.
    UpdateScrollbars();
    OnValueChanged.Invoke(NormalizedPosition());
}

Vector2 ScrollRect::ToContentUnits(Vector2 pixels) const {
    // The content's anchored position is in its parent's units: at a parent scale of 2, 30 pixels
    // of travel become 15 units. A zero scale yields no travel instead of a division by zero.
    const Transform* parent = _content->GetTransform().Parent();
    const Vector3 scale = parent != nullptr ? parent->LossyScale() : Vector3::One();
    return {scale.x != 0.0f ? pixels.x / scale.x : 0.0f, scale.y != 0.0f ? pixels.y / scale.y : 0.0f};
}

void ScrollRect::OnBeginDrag(const PointerEventData& eventData) {
    if (!_content || !IsActiveAndEnabled()) {
        return;
    }
    _dragging = true;
    _dragStartContent = _content->AnchoredPosition();
    // From the press: the pointer's travel before the drag began counts too.
    _dragStartPointer = eventData.PressPosition;
}

void ScrollRect::OnDrag(const PointerEventData& eventData) {
    if (!_dragging || !_content) {
        return;
    }
    // Travel is counted from the press, not from the last event, so after overshooting an edge the
    // content stays put until the pointer comes back to the matching place.
    const Vector2 travel = ToContentUnits(eventData.Position - _dragStartPointer);
    Vector2 position = _content->AnchoredPosition();
    if (_horizontal) {
        position.x = _dragStartContent.x + travel.x;
    }
    if (_vertical) {
        position.y = _dragStartContent.y + travel.y;
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEventData& eventData) {
    (void)eventData;
    _dragging = false;
}

void ScrollRect::SetHorizontalScrollbar(Scrollbar* scrollbar) {
    Bind(_horizontalBar, _horizontalListener, scrollbar, 0);
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* scrollbar) {
    Bind(_verticalBar, _verticalListener, scrollbar, 1);
}

void ScrollRect::Unbind(Ref<Scrollbar>& slot, UiListenerId& listener) {
    if (Scrollbar* old = slot.Get()) {
        old->OnValueChanged.RemoveListener(listener);
    }
    slot.Reset();
    listener = 0;
}

void ScrollRect::Bind(Ref<Scrollbar>& slot, UiListenerId& listener, Scrollbar* scrollbar, int axis) {
    // The old bar's listener goes first, so rebinding does not leave two on the slot; passing null
    // simply detaches.
    Unbind(slot, listener);
    if (scrollbar == nullptr) {
        return;
    }
    slot = scrollbar;
    // The bar may outlive the view: the listener holds a reference, not the view.
    Ref<ScrollRect> self(*this);
    listener = scrollbar->OnValueChanged.AddListener([self, axis](float value) {
        ScrollRect* view = self.Get();
        if (view == nullptr || view->_updatingBars) {
            return;
        }
        if (axis == 0) {
            view->SetHorizontalNormalizedPosition(value);
        } else {
            view->SetVerticalNormalizedPosition(value);
        }
    });
    UpdateScrollbars();
}

void ScrollRect::UpdateScrollbars() {
    if (!_content || (!_horizontalBar && !_verticalBar)) {
        return;
    }
    const Vector2 normalized = NormalizedPosition();
    const Rect content = ContentInView();
    const Rect view = ViewRect().Rect();
    _updatingBars = true;
    Ref<Scrollbar>* bars[2] = {&_horizontalBar, &_verticalBar};
    for (int axis = 0; axis < 2; ++axis) {
        if (Scrollbar* bar = bars[axis]->Get()) {
            const float contentSize = AxisOf(content.Size(), axis);
            // A view of 100 over content of 400 gives a handle of 0.25; content with no size fills
            // the bar.
            bar->SetSize(contentSize > 0.0f ? Mathf::Clamp01(AxisOf(view.Size(), axis) / contentSize) : 1.0f);
            bar->SetValue(AxisOf(normalized, axis));
        }
    }
    _updatingBars = false;
}

} // namespace Engine
