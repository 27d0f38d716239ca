/*
 * Turns the polled state of mouse button 0 and a fresh raycast into hover, press, drag and click
 * calls on components. RunFrame fills one PointerEventData, brings the hover chain up to date and
 * then begins, follows or ends a press. BeginPress picks the targets, FollowPress may start a
 * drag, and EndPress clears the press state before it calls handlers. Events reach components
 * through the Deliver template, which skips those not listening and logs what they throw. Targets
 * are kept as Ref between frames, because a handler may destroy objects.
 */
#include "engine/ui/UiPointerEvents.h"

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/loop/PerRuntime.h"
#include "engine/loop/Runtime.h"
#include "engine/objects/Component.h"
#include "engine/objects/SceneObject.h"
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <exception>
#include <memory>

namespace Engine {
namespace {

// Enough for any real interface's depth; a deeper one grows the buffers once.
constexpr size_t ReservedChainDepth = 32;
constexpr size_t ReservedHits = 16;

// Asked again just before each call, so a component that an earlier handler disabled or marked for
// destruction is skipped.
bool IsListening(const Component& component) {
    return component.IsActiveAndEnabled() && !component.IsDestroying();
}

template <class Handler>
bool Listens(const SceneObject& object) {
    for (int i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.ComponentAt(i);
        if (dynamic_cast<Handler*>(&component) != nullptr && IsListening(component)) {
            return true;
        }
    }
    return false;
}

// The walk starts at the object itself, and a null start gives null, so a press over nothing ends
// up with no targets.
template <class Handler>
SceneObject* FirstListener(SceneObject* from) {
    for (SceneObject* object = from; object != nullptr; object = object->Parent()) {
        if (Listens<Handler>(*object)) {
            return object;
        }
    }
    return nullptr;
}

// Every listening handler on the object hears the event. Destruction waits for the end
// of the frame, so the components stay in place while they are called; one added by a
// handler is first called by the next event.
// Returns how many handlers heard it.
template <class Handler>
int Deliver(const Ref<SceneObject>& target, const PointerEventData& data,
            void (Handler::*call)(const PointerEventData&), const char* eventName) {
    SceneObject* object = target.Get();
    if (object == nullptr) {
        return 0;
    }
    int heard = 0;
    const int count = object->ComponentCount();
    for (int i = 0; i < count && target.IsAlive(); ++i) {
        Component& component = object->ComponentAt(i);
        auto* handler = dynamic_cast<Handler*>(&component);
        if (handler == nullptr || !IsListening(component)) {
            continue;
        }
        // Counted before the call, so a handler that throws still counts as having heard the
        // event.
        ++heard;
        try {
            (handler->*call)(data);
        } catch (...) {
            Log::Exception(fmt::format("{0} ({1}).{2}", component.Name(), component.TypeName(), eventName),
                           std::current_exception());
        }
    }
    return heard;
}

bool Contains(const std::vector<Ref<SceneObject>>& chain, const Ref<SceneObject>& object) {
    return std::find(chain.begin(), chain.end(), object) != chain.end();
}

} // namespace

UiPointerEvents* UiPointerEvents::EnsureInstalled() {
    return PerRuntime<UiPointerEvents>::Ensure(FramePhase::Input);
}

bool UiPointerEvents::SendPointerDown(SceneObject& target, const PointerEventData& data) {
    return Deliver(Ref<SceneObject>(target), data, &IPointerDownHandler::OnPointerDown, "OnPointerDown") > 0;
}

// Casts at the pointer's current position into the raycaster's own list, so the answer does not
// depend on whether RunFrame has run yet and leaves _hits alone.
bool UiPointerEvents::IsPointerOverUi() {
    return UiRaycast::IsOverAnyElement(Input::MousePosition());
}

UiPointerEvents::UiPointerEvents(Runtime&) {
    _hits.reserve(ReservedHits);
    _hoverChain.reserve(ReservedChainDepth);
    _nextChain.reserve(ReservedChainDepth);
}

void UiPointerEvents::RunFrame() {
    PointerEventData data;
    data.Position = Input::MousePosition();
    // _lastPosition still holds the point of the previous step here; FollowPress moves it on
    // later. With no press, the delta is zero and the press position is the current one.
    data.Delta = _pressing ? data.Position - _lastPosition : Vector2{};
    data.PressPosition = _pressing ? _pressPosition : data.Position;
    data.Button = 0;

    // Held by Ref: the hover handlers may destroy it.
    Ref<SceneObject> element = ElementUnderPointer(data.Position);
    // Hover goes first, so a finger landing on a new element brings OnPointerEnter before
    // OnPointerDown.
    UpdateHover(element.Get(), data);

    if (Input::GetMouseButtonDown(0)) {
        // The earlier press never saw its release: its targets get OnPointerUp, and OnEndDrag if a
        // drag began, before BeginPress replaces them.
        if (_pressing) {
            EndPress(nullptr, data, false);
        }
        // Until here the data may describe the press just ended, so the new one starts with no
        // movement and its own start point.
        data.Delta = {};
        data.PressPosition = data.Position;
        BeginPress(element.Get(), data);
        return;
    }
    if (!_pressing) {
        return;
    }
    if (Input::GetMouseButtonUp(0)) {
        EndPress(element.Get(), data, true);
        return;
    }
    if (Input::GetMouseButton(0)) {
        FollowPress(data);
        return;
    }
    // The release was lost (the state recovers from a missed event): end the press
    // without a click, so that nothing stays pressed or dragged.
    EndPress(nullptr, data, false);
}

SceneObject* UiPointerEvents::ElementUnderPointer(Vector2 position) {
    if (UiRaycast::RaycastAll(position, _hits) == 0 || _hits.front().Target == nullptr) {
        return nullptr;
    }
    return &_hits.front().Target->GetSceneObject();
}

void UiPointerEvents::UpdateHover(SceneObject* element, const PointerEventData& data) {
    Ref<SceneObject> next(element);
    if (next == _hovered) {
        return;
    }
    _nextChain.clear();
    for (SceneObject* object = element; object != nullptr; object = object->Parent()) {
        _nextChain.emplace_back(object);
    }
    // Set before the handlers run, so that Hovered() called from one of them already gives the new
    // element.
    _hovered = next;
    // Going from a button's label to its icon, only the label hears the exit and only the icon the
    // enter, as the button and its parents are in both chains.
    for (const Ref<SceneObject>& object : _hoverChain) {
        if (!Contains(_nextChain, object)) {
            Deliver(object, data, &IPointerExitHandler::OnPointerExit, "OnPointerExit");
        }
    }
    for (const Ref<SceneObject>& object : _nextChain) {
        if (!Contains(_hoverChain, object)) {
            Deliver(object, data, &IPointerEnterHandler::OnPointerEnter, "OnPointerEnter");
        }
    }
    // Swapping keeps the capacity of both buffers; the old chain is cleared at the next change of
    // element.
    std::swap(_hoverChain, _nextChain);
}

void UiPointerEvents::BeginPress(SceneObject* element, const PointerEventData& data) {
    _pressing = true;
    _dragging = false;
    _pressPosition = data.Position;
    _lastPosition = data.Position;
    // All three targets are found before OnPointerDown runs, so whatever that handler enables,
    // disables or reparents does not alter them.
    SceneObject* downTarget = FirstListener<IPointerDownHandler>(element);
    SceneObject* clickTarget = FirstListener<IPointerClickHandler>(element);
    _pressTarget = downTarget != nullptr ? downTarget : clickTarget;
    _clickTarget = clickTarget;
    _dragTarget = FirstListener<IDragHandler>(element);
    if (downTarget != nullptr) {
        Deliver(Ref<SceneObject>(downTarget), data, &IPointerDownHandler::OnPointerDown, "OnPointerDown");
    }
}

void UiPointerEvents::FollowPress(const PointerEventData& data) {
    // Compared before _lastPosition is overwritten, or no move would ever show.
    bool moved = data.Position != _lastPosition;
    _lastPosition = data.Position;
    // Both sides are squared, which saves a square root. The limit is 10 * 10 = 100: a move of (6,
    // 8) gives 100 and is no drag yet, while (7, 8) gives 113 and starts one.
    if (!_dragging && _dragTarget.IsAlive() &&
        (data.Position - _pressPosition).SqrMagnitude() > DragThreshold * DragThreshold) {
        _dragging = true;
        Deliver(_dragTarget, data, &IBeginDragHandler::OnBeginDrag, "OnBeginDrag");
        moved = true;
    }
    if (_dragging && moved) {
        Deliver(_dragTarget, data, &IDragHandler::OnDrag, "OnDrag");
    }
}

void UiPointerEvents::EndPress(SceneObject* element, const PointerEventData& data, bool clickAllowed) {
    // Cleared before the handlers run, so that one starting something new sees no press.
    const Ref<SceneObject> pressTarget = _pressTarget;
    const Ref<SceneObject> clickTarget = _clickTarget;
    const Ref<SceneObject> dragTarget = _dragTarget;
    const bool dragged = _dragging;
    _pressing = false;
    _dragging = false;
    _pressTarget = {};
    _clickTarget = {};
    _dragTarget = {};
    _lastPosition = data.Position;

    Deliver(pressTarget, data, &IPointerUpHandler::OnPointerUp, "OnPointerUp");
    // The listener is looked up again from where the pointer is now, after OnPointerUp has run:
    // letting go on another child of the same button still clicks, but not if OnPointerUp disabled
    // its click handler.
    if (clickAllowed && !dragged && clickTarget.IsAlive() && element != nullptr &&
        FirstListener<IPointerClickHandler>(element) == clickTarget.Get()) {
        Deliver(clickTarget, data, &IPointerClickHandler::OnPointerClick, "OnPointerClick");
    }
    if (dragged) {
        Deliver(dragTarget, data, &IEndDragHandler::OnEndDrag, "OnEndDrag");
    }
}

} // namespace Engine
