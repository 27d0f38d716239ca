/*
 * Turns points into the bar's x scale, relative to the scale read in Start. With a starting x of
 * 2, 50 points out of 200 give 0.25 × 2 = 0.5.
 */
#include "ui/widgets/Progressbar.h"

#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"

namespace Rampart::UI::Widgets {
namespace {

// Of the full length, what a bar with points but a ratio of 0 still shows.
constexpr float EmptyRatioShare = 0.1f;

} // namespace

void Progressbar::Start() {
    if (auto* shown = bar.Get()) {
        initBarScale = shown->GetTransform().LocalScale();
    }
}

void Progressbar::SetupProgressbar(float max, float cur) {
    if (max == maxPoints) {
        return;
    }
    maxPoints = max;
    curPoints = cur == -1.0f ? max : cur;
    UpdateProgressbar(curPoints);
}

void Progressbar::UpdateProgressbar(float points) {
    // Done before the check of the maximum, so the background follows the points even on a bar
    // that has no maximum yet.
    if (auto* background = barBg.Get()) {
        background->SetActive(points > 0.0f);
    }
    if (maxPoints == 0.0f) {
        return;
    }
    curPoints = points;
    Engine::SceneObject* shown = bar.Get();
    if (shown == nullptr) {
        return;
    }
    shown->SetActive(points != 0.0f && points != -1.0f);
    const float ratio = points / maxPoints;
    const float x = initBarScale.x * (ratio == 0.0f ? EmptyRatioShare : ratio);
    // Negative points, such as the -1 marker, would mirror the bar; its last scale is kept
    // instead.
    if (x > 0.0f) {
        Engine::Transform& transform = shown->GetTransform();
        const Engine::Vector3 scale = transform.LocalScale();
        transform.SetLocalScale({x, scale.y, scale.z});
    }
}

} // namespace Rampart::UI::Widgets
