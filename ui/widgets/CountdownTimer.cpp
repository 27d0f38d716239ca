/*
 * Runs a countdown from Play through the frame updates to a single callback, redrawing the number
 * and the fill each frame until it ends.
 */
#include "ui/widgets/CountdownTimer.h"

#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <string>

namespace Rampart::UI::Widgets {

void CountdownTimer::Play(float time, std::function<void()> endCallback) {
    _timer = Core::Timers::Timer(time);
    _endCallback = std::move(endCallback);
    _initialTime = time;
    _isEnd = false;
    Show();
}

void CountdownTimer::Update() {
    if (_isEnd) {
        return;
    }
    _timer.Update(Engine::Time::DeltaTime());
    if (_timer.IsFinish()) {
        // Set before the callback runs, so that a Play made inside it can clear the flag and keep
        // it cleared.
        _isEnd = true;
        // Taken first: the callback may start a new countdown.
        std::function<void()> callback = std::move(_endCallback);
        _endCallback = nullptr;
        if (callback) {
            callback();
        }
    }
    Show();
}

void CountdownTimer::Show() {
    // A frame can overshoot the end; the clamp keeps the label and the fill from going negative.
    const float left = std::fmax(0.0f, _timer.CurrentTime());
    if (auto* text = _text.Get()) {
        text->SetText(std::to_string(static_cast<int>(std::nearbyint(left))));
    }
    if (auto* image = _image.Get()) {
        image->SetFillAmount(_initialTime > 0.0f ? left / _initialTime : 0.0f);
    }
}

} // namespace Rampart::UI::Widgets
