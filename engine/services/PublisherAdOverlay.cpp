/*
 * Builds a full-screen countdown and reports through a callback whether it ran out. Create wires
 * the scene objects and the close button; Update then counts down, and End, reached from Update or
 * Close, marks the overlay ended, requests destruction and calls Finish. OnDestroy covers an
 * object torn down from elsewhere. These paths share _ended, which keeps the report to a single
 * one.
 */
#include "engine/services/PublisherAdOverlay.h"

#include "engine/math/Mathf.h"
#include "engine/objects/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

namespace Engine::Services {

namespace {

// Above every canvas of the game.
constexpr int OverlaySortingOrder = 32000;

// Anchors on opposite corners with a zero size delta make the rect match its parent's size,
// whatever that is.
RectTransform& Stretch(RectTransform& rect) {
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    return rect;
}

} // namespace

PublisherAdOverlay& PublisherAdOverlay::Create(std::string title, float seconds,
                                               std::function<void(bool watched)> onEnd) {
    SceneObject& root = SceneObject::Create("PublisherAdOverlay");
    SceneObject::DontDestroyOnLoad(root);
    Canvas& canvas = root.AddComponent<Canvas>();
    canvas.SetSortingOrder(OverlaySortingOrder);
    Image& backdrop = root.AddComponent<Image>();
    backdrop.SetColor(Color::Black());

    RectTransform& countdownRect = Stretch(RectTransform::Create("Countdown", &root));
    Text& countdown = countdownRect.GetSceneObject().AddComponent<Text>();
    countdown.SetAlignment(TextAlignment::MiddleCenter);
    countdown.SetFontSize(64);
    countdown.SetColor(Color::White());

    RectTransform& closeRect = RectTransform::Create("Close", &root);
    closeRect.SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
    // With anchors and pivot on the same corner, the offset is a plain margin: horizontally the
    // button spans from 144 to 24 units inside the parent's right edge.
    closeRect.SetPivot({1.0f, 1.0f});
    closeRect.SetSizeDelta({120.0f, 120.0f});
    closeRect.SetAnchoredPosition({-24.0f, -24.0f});
    closeRect.GetSceneObject().AddComponent<Image>().SetColor(Color::Gray());
    Button& close = closeRect.GetSceneObject().AddComponent<Button>();
    RectTransform& closeLabelRect = Stretch(RectTransform::Create("Label", &closeRect.GetSceneObject()));
    Text& closeLabel = closeLabelRect.GetSceneObject().AddComponent<Text>();
    closeLabel.SetText("X");
    closeLabel.SetAlignment(TextAlignment::MiddleCenter);

    PublisherAdOverlay& overlay = root.AddComponent<PublisherAdOverlay>();
    // A negative duration becomes 0, so the overlay ends as watched on its first Update.
    overlay._remaining = Mathf::Max(seconds, 0.0f);
    overlay._title = std::move(title);
    overlay._onEnd = std::move(onEnd);
    overlay._countdown = &countdown;
    overlay._closeButton = &close;
    close.OnClick.AddListener([&overlay] { overlay.Close(); });
    // Writes the first number without waiting for an Update; it needs _title, _remaining and
    // _countdown set above.
    overlay.ShowCountdown();
    return overlay;
}

void PublisherAdOverlay::Update() {
    if (_ended) {
        return;
    }
    // Real time: the game's time scale is 0 while an advertisement is on screen.
    _remaining -= Time::UnscaledDeltaTime();
    if (_remaining <= 0.0f) {
        _remaining = 0.0f;
        End(true);
        return;
    }
    ShowCountdown();
}

void PublisherAdOverlay::OnDestroy() {
    // Torn down before it ended (the run stopped): the advertisement was not watched.
    if (!_ended) {
        _ended = true;
        Finish(false);
    }
}

void PublisherAdOverlay::End(bool watched) {
    if (_ended) {
        return;
    }
    // Set before Destroy and the callback, so that OnDestroy, or a Close from within the callback,
    // finds the overlay ended and does not report again.
    _ended = true;
    Object::Destroy(GetSceneObject());
    Finish(watched);
}

void PublisherAdOverlay::Finish(bool watched) {
    // The local owns the callback while it runs, so the call does not depend on the overlay's
    // member.
    std::function<void(bool)> onEnd = std::move(_onEnd);
    if (onEnd) {
        onEnd(watched);
    }
}

void PublisherAdOverlay::ShowCountdown() {
    // Rounding up shows 4.2 seconds as 5 and keeps 1 on screen until the end. The text is rebuilt
    // only when this whole number changes; _shownSeconds starts at -1, so the first call always
    // writes.
    const int seconds = static_cast<int>(std::ceil(_remaining));
    if (seconds == _shownSeconds) {
        return;
    }
    _shownSeconds = seconds;
    _countdown->SetText(fmt::format("{0}\n{1}", _title, seconds));
}

} // namespace Engine::Services
