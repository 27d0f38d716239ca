#include "ui/hud/AdsTimer.h"

#include "engine/objects/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

namespace Rampart::UI::Hud {

void AdsTimer::TimerStart(float duration, std::function<void()> action) {
    _action = std::move(action);
    SetFill(1.0f);
    _timeSpan = static_cast<int>(duration) - 1;
    if (Engine::SceneObject* root = _root.Get()) {
        root->SetActive(true);
    }
    _duration = duration;
    _leftTime = duration;
    _isOn = true;
    _secTime = 1.0f;
    ShowTime();
}

void AdsTimer::Hide() {
    _isOn = false;
    if (Engine::SceneObject* root = _root.Get()) {
        root->SetActive(false);
    }
}

void AdsTimer::Update() {
    if (!_isOn) {
        return;
    }
    const float delta = Engine::Time::DeltaTime();
    _leftTime -= delta;
    _secTime -= delta;
    if (_secTime <= 0.0f) {
        // Halves go to the even second, as the platform's rounding does.
        _timeSpan = static_cast<int>(std::nearbyint(_leftTime - 1.0f));
        ShowTime();
        _secTime = 1.0f;
    }
    SetFill(_duration > 0.0f ? _leftTime / _duration : 0.0f);
    if (_leftTime <= 0.0f && _action) {
        // A copy: the action may start the countdown again with another one.
        const std::function<void()> action = _action;
        action();
    }
}

void AdsTimer::ShowTime() {
    Engine::Text* text = _time.Get();
    if (text == nullptr) {
        return;
    }
    // Minutes stay 0 and the seconds are the seconds part of the time, two digits; the
    // last second's rounding may dip below zero, which shows as zero.
    char shown[8];
    std::snprintf(shown, sizeof shown, "0:%02d", std::max(_timeSpan, 0) % 60);
    text->SetText(shown);
}

void AdsTimer::SetFill(float amount) {
    if (Engine::Image* fill = _fill.Get()) {
        fill->SetFillAmount(std::clamp(amount, 0.0f, 1.0f));
    }
}

} // namespace Rampart::UI::Hud
