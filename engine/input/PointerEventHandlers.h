#pragma once
// The pointer events of interface elements: the interfaces a component implements to
// hear the primary pointer on the element its object carries, and what each event
// tells. The interface toolkit's event delivery sends them to the topmost element
// under the pointer (UiRaycast.h) and up its parents to the first that listens
// (UiPointerEvents.h tells who hears what, and when).

#include "engine/math/Vector2.h"

namespace Engine {

struct PointerEventData {
    // Screen pixels, y up from the picture's lower-left corner.
    Vector2 Position;
    // Pixels moved since the previous event of this press.
    Vector2 Delta;
    // Where the press began.
    Vector2 PressPosition;
    // 0 left, 1 right, 2 middle.
    int Button = 0;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& eventData) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& eventData) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& eventData) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& eventData) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& eventData) = 0;
};

// A press and its release over the same element, with no drag in between.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& eventData) = 0;
};

// The pointer came over the object's element or one of its children's.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& eventData) = 0;
};

// The pointer left the object's element and its children's.
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& eventData) = 0;
};

} // namespace Engine
