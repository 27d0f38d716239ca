#pragma once
// `UiPointerEvents`: delivers the primary pointer (mouse button 0, which the backend
// drives from the first finger on a touch screen) to interface elements once per
// frame, through the handler interfaces of PointerEventHandlers.h.
//
// The element under the pointer is the first hit of UiRaycast::RaycastAll. An event
// "goes up from" an object: to the first object, from it up its parents, that has an
// active and enabled component implementing the event's interface; every such
// component on that object hears it.
// - Enter/exit: when the element under the pointer changes, the objects from the old
//   element up to its root that are not above the new element hear OnPointerExit
//   (leaf first), then those from the new element up that were not above the old one
//   hear OnPointerEnter (leaf first). A shared parent hears neither.
// - Press: OnPointerDown goes up from the hit. The press target is the object that
//   heard it (or, with no down handler, the first click handler up the parents); the
//   click target is the first click handler up from the hit, the drag target the
//   first IDragHandler.
// - Held: once the pointer is more than DragThreshold pixels from where the press
//   began and there is a drag target, it hears OnBeginDrag and then OnDrag in that
//   frame and in every later frame the pointer moves.
// - Release: OnPointerUp to the press target; OnPointerClick to the click target
//   when the first click handler up from the element under the pointer is that same
//   object and no drag began (a drag suppresses the click, as on phones); then
//   OnEndDrag to the drag target when a drag began. A release the input lost (the
//   button reads as up with no release seen) ends the press the same way, with no
//   click.
// Each target is followed by Ref: one destroyed during its press hears nothing more.
// A handler that throws is logged and the other handlers still run.
//
// One per running engine, made by `EnsureInstalled` (the selectables call it when
// they wake) and run in the frame's input phase, so a click is heard in the frame of
// its release. Allocates nothing per frame once warm.

#include "engine/input/PointerEventHandlers.h"
#include "engine/objects/Ref.h"
#include "engine/ui/UiRaycast.h"

#include <vector>

namespace Engine {

template <class T>
class PerRuntime;
class Runtime;
class SceneObject;

class UiPointerEvents {
public:
    // Screen pixels the pointer must travel from the press before a drag begins.
    static constexpr float DragThreshold = 10.0f;

    // The current engine's dispatcher, made on the first call; null with no engine.
    static UiPointerEvents* EnsureInstalled();

    // Whether any interface element is under the primary pointer now.
    static bool IsPointerOverUi();

    // Hands `data` to the OnPointerDown of every listening component of `target` itself,
    // outside the frame's delivery: for a catcher that lets a press through to what lies
    // under it. Not passed up the parents, and the press the dispatcher follows (its
    // release and click) stays where it was. A handler that throws is logged and the
    // others still hear it. True when any component heard it.
    static bool SendPointerDown(SceneObject& target, const PointerEventData& data);

    // The object under the pointer as of the last delivered frame; empty over nothing.
    Ref<SceneObject> Hovered() const { return _hovered; }
    // The press target of the press being followed; empty between presses.
    Ref<SceneObject> Pressed() const { return _pressTarget; }
    bool IsDragging() const { return _dragging; }

    // One frame's delivery; the frame hook calls it.
    void RunFrame();

private:
    friend class PerRuntime<UiPointerEvents>;
    explicit UiPointerEvents(Runtime& runtime);
    ~UiPointerEvents() = default;

    SceneObject* ElementUnderPointer(Vector2 position);
    void UpdateHover(SceneObject* element, const PointerEventData& data);
    void BeginPress(SceneObject* element, const PointerEventData& data);
    void FollowPress(const PointerEventData& data);
    void EndPress(SceneObject* element, const PointerEventData& data, bool clickAllowed);

    std::vector<UiRaycastHit> _hits;

    Ref<SceneObject> _hovered;
    // The hovered object and its parents, leaf first, as they were when it was entered.
    std::vector<Ref<SceneObject>> _hoverChain;
    std::vector<Ref<SceneObject>> _nextChain;

    bool _pressing = false;
    bool _dragging = false;
    Ref<SceneObject> _pressTarget;
    Ref<SceneObject> _clickTarget;
    Ref<SceneObject> _dragTarget;
    Vector2 _pressPosition;
    Vector2 _lastPosition;
};

} // namespace Engine
