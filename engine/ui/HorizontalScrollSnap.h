#pragma once
// `HorizontalScrollSnap`: turns a horizontal ScrollRect on the same object into a strip
// of pages, each as wide and tall as the viewport, laid side by side in the content
// from the left (the shop strip's pages of module buttons). A drag moves the strip with
// the pointer; when it ends, the strip settles on a page: the next or the previous one
// when the drag travelled more than `SwipeThreshold` of a page's width from where it
// began, else the page nearest to where it was let go. Code turns pages too
// (NextScreen, PreviousScreen, GoToScreen). The strip moves to its page over a few
// frames in real time (`TransitionSpeed`: the share of the remaining way covered per
// second, exponentially), so a swipe stays quick while the game is paused.
//
// `CurrentPage` is the page the strip is on or moving to; `OnSelectionPageChanged` is
// raised with it whenever it changes. Pages are the objects handed to `AddChild`, in
// order; one destroyed since reads as gone at the next layout. The strip lays its
// pages out when one is added and whenever the viewport's width changes.

#include "engine/input/PointerEventHandlers.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/ui/UiEvent.h"

#include <vector>

namespace Engine {

class RectTransform;
class ScrollRect;
class SceneObject;

// The drag itself is the scroll rect's; the snap hears where it begins and ends.
class HorizontalScrollSnap final : public Behaviour, public IBeginDragHandler, public IEndDragHandler {
public:
    UiEvent<int> OnSelectionPageChanged;

    // Share of a page's width a drag must travel to turn the page (0..1).
    float SwipeThreshold = 0.15f;
    // Per second, above 0.
    float TransitionSpeed = 12.0f;
    // The page shown when the strip is first laid out.
    int StartingScreen = 0;

    // Makes `page` (which needs a rect transform) the last page, under the content.
    void AddChild(SceneObject& page);
    // Forgets every page; the objects stay where they are, for the caller to destroy.
    void RemoveAllChildren();
    int PageCount() const;

    int CurrentPage() const { return _currentPage; }
    // A page outside 0..PageCount()-1 is clamped into it; nothing without pages.
    void GoToScreen(int page);
    void NextScreen() { GoToScreen(_currentPage + 1); }
    void PreviousScreen() { GoToScreen(_currentPage - 1); }
    // Whether the strip is still moving to its page.
    bool IsMoving() const { return _moving; }

    // Sizes the pages and the content to the viewport and puts the strip on its page
    // at once.
    void UpdateLayout();

    void OnEnable() override;
    void Update() override;
    void OnBeginDrag(const PointerEventData& eventData) override;
    void OnEndDrag(const PointerEventData& eventData) override;

    std::string TypeName() const override { return "HorizontalScrollSnap"; }

private:
    ScrollRect* Scroll() const;
    float PageWidth() const;
    // The content's x that shows `page`.
    float PageX(int page) const;
    void SetPage(int page);
    void Compact();

    std::vector<Ref<RectTransform>> _pages;
    int _currentPage = 0;
    bool _laidOut = false;
    bool _moving = false;
    bool _dragging = false;
    int _dragStartPage = 0;
    float _dragStartX = 0.0f;
    float _laidOutWidth = -1.0f;
};

} // namespace Engine
