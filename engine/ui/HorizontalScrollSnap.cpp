/*
 * Lays pages side by side inside a scroll rect's content and shows one by moving the content's x.
 * `UpdateLayout` jumps to the current page at once, while `GoToScreen` only picks the target and
 * leaves `Update` to glide there frame by frame. A drag suspends the glide; its end chooses a page
 * and goes through `GoToScreen` too. Page numbers are indexes into `_pages`, whose dead references
 * are dropped at each layout.
 */
#include "engine/ui/HorizontalScrollSnap.h"

#include "engine/log/Contract.h"
#include "engine/math/Mathf.h"
#include "engine/objects/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Content units; closer than this the strip is on its page.
constexpr float ArrivedDistance = 0.5f;

} // namespace

ScrollRect* HorizontalScrollSnap::Scroll() const {
    return GetSceneObject().GetComponent<ScrollRect>();
}

void HorizontalScrollSnap::AddChild(SceneObject& page) {
    ScrollRect* scroll = Scroll();
    RectTransform* content = scroll != nullptr ? scroll->Content().Get() : nullptr;
    RectTransform* pageRect = page.GetComponent<RectTransform>();
    if (content == nullptr || pageRect == nullptr) {
        ContractFailed("Page '{0}' refused by '{1}': the snap needs a scroll rect with content on its object "
                       "and pages with rect transforms",
                       page.Name(), Name());
        return;
    }
    page.SetParent(&content->GetSceneObject(), false);
    _pages.emplace_back(pageRect);
    UpdateLayout();
}

void HorizontalScrollSnap::RemoveAllChildren() {
    _pages.clear();
    _currentPage = 0;
    // The next layout applies `StartingScreen` again, and until then `Update` does not watch the
    // viewport's width.
    _laidOut = false;
}

void HorizontalScrollSnap::Compact() {
    std::erase_if(_pages, [](const Ref<RectTransform>& page) { return !page; });
}

int HorizontalScrollSnap::PageCount() const {
    // Counts only live pages, since destroyed ones stay in the list until the next layout.
    return static_cast<int>(std::count_if(_pages.begin(), _pages.end(),
                                          [](const Ref<RectTransform>& page) { return page.IsAlive(); }));
}

float HorizontalScrollSnap::PageWidth() const {
    ScrollRect* scroll = Scroll();
    return scroll != nullptr ? scroll->ViewRect().Rect().Width : 0.0f;
}

float HorizontalScrollSnap::PageX(int page) const {
    // Later pages lie to the right, so the content moves left to show them: page 2 at width 300 is
    // at x = -600.
    return -static_cast<float>(page) * PageWidth();
}

void HorizontalScrollSnap::SetPage(int page) {
    if (page == _currentPage) {
        return;
    }
    // Stored before the event, so a listener that asks for `CurrentPage` gets the new one.
    _currentPage = page;
    OnSelectionPageChanged.Invoke(_currentPage);
}

void HorizontalScrollSnap::UpdateLayout() {
    ScrollRect* scroll = Scroll();
    RectTransform* content = scroll != nullptr ? scroll->Content().Get() : nullptr;
    if (content == nullptr) {
        return;
    }
    // Must come before the loop, which dereferences every entry; later pages move down to close
    // the gaps.
    Compact();
    const float width = PageWidth();
    for (size_t i = 0; i < _pages.size(); ++i) {
        RectTransform& page = *_pages[i];
        page.SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
        page.SetPivot({0.0f, 0.5f});
        page.SetSizeDelta({width, 0.0f});
        page.SetAnchoredPosition({static_cast<float>(i) * width, 0.0f});
    }
    content->SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
    content->SetPivot({0.0f, 0.5f});
    content->SetSizeDelta({static_cast<float>(_pages.size()) * width, 0.0f});
    _laidOutWidth = width;
    if (!_laidOut) {
        _laidOut = true;
        _currentPage = std::clamp(StartingScreen, 0, std::max(0, PageCount() - 1));
    }
    // Destroyed pages may have left the current number past the end.
    _currentPage = std::clamp(_currentPage, 0, std::max(0, PageCount() - 1));
    scroll->SetContentAnchoredPosition({PageX(_currentPage), content->AnchoredPosition().y});
    _moving = false;
}

void HorizontalScrollSnap::GoToScreen(int page) {
    const int count = PageCount();
    if (count == 0) {
        return;
    }
    SetPage(std::clamp(page, 0, count - 1));
    // Set even when the page is the same, so that a strip let go slightly off its page glides
    // back.
    _moving = true;
}

void HorizontalScrollSnap::OnEnable() {
    UpdateLayout();
}

void HorizontalScrollSnap::Update() {
    // A new width changes every page's x, so the strip is laid out again and jumps to its page
    // instead of gliding.
    if (_laidOut && PageWidth() != _laidOutWidth) {
        UpdateLayout();
        return;
    }
    if (!_moving || _dragging) {
        return;
    }
    ScrollRect* scroll = Scroll();
    RectTransform* content = scroll != nullptr ? scroll->Content().Get() : nullptr;
    if (content == nullptr) {
        _moving = false;
        return;
    }
    Vector2 position = content->AnchoredPosition();
    const float target = PageX(_currentPage);
    // A frame of 1/60 s at speed 12 covers 0.2 of the remaining way. The clamp makes a long frame
    // land on the target rather than overshoot it.
    const float step = Mathf::Clamp01(Time::UnscaledDeltaTime() * TransitionSpeed);
    position.x += (target - position.x) * step;
    // Covering a share of the rest each frame may never quite arrive, so the last bit is closed in
    // one go.
    if (std::fabs(target - position.x) < ArrivedDistance) {
        position.x = target;
        _moving = false;
    }
    scroll->SetContentAnchoredPosition(position);
}

void HorizontalScrollSnap::OnBeginDrag(const PointerEventData& eventData) {
    (void)eventData;
    ScrollRect* scroll = Scroll();
    if (scroll == nullptr || !scroll->Content()) {
        return;
    }
    _dragging = true;
    // The swipe turns from this page even if code changes the current page during the drag.
    _dragStartPage = _currentPage;
    _dragStartX = scroll->Content()->AnchoredPosition().x;
}

void HorizontalScrollSnap::OnEndDrag(const PointerEventData& eventData) {
    (void)eventData;
    ScrollRect* scroll = Scroll();
    if (!_dragging || scroll == nullptr || !scroll->Content()) {
        // Cleared here as well, or `Update` would go on waiting for a drag that is over.
        _dragging = false;
        return;
    }
    _dragging = false;
    const float width = PageWidth();
    const float x = scroll->Content()->AnchoredPosition().x;
    const float travelled = x - _dragStartX;
    if (width <= 0.0f) {
        return;
    }
    // Dragging left lowers x. At width 300 and threshold 0.15, ending more than 45 below the start
    // turns to the next page.
    if (travelled < -SwipeThreshold * width) {
        GoToScreen(_dragStartPage + 1);
    } else if (travelled > SwipeThreshold * width) {
        GoToScreen(_dragStartPage - 1);
    } else {
        // x = -310 at width 300 rounds to page 1.
        GoToScreen(static_cast<int>(std::lround(-x / width)));
    }
}

} // namespace Engine
