#pragma once
// `AdsTimer`: the small countdown shown on the head-up display before an interstitial
// advertisement: a dial that empties and the seconds left as "0:04" … "0:00", counted in
// game time (a paused game holds it). When it reaches zero it runs its action, every
// frame until it is hidden, so the action is expected to hide it.

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <functional>
#include <string>

namespace Engine {
class Image;
class SceneObject;
class Text;
} // namespace Engine

namespace Rampart::UI::Hud {

class AdsTimer final : public Engine::Behaviour {
public:
    // Set in the editor: the object shown and hidden, the dial and the seconds.
    Engine::Ref<Engine::SceneObject> _root;
    Engine::Ref<Engine::Image> _fill;
    Engine::Ref<Engine::Text> _time;

    // Shows the countdown full, with its whole seconds less one, and runs `action` once
    // `duration` game seconds have passed. A duration of 0 or less runs it on the next
    // frame, with the dial empty.
    void TimerStart(float duration, std::function<void()> action);
    // Stops the countdown and hides it.
    void Hide();

    bool IsOn() const { return _isOn; }
    // The seconds on show.
    int TimeSpan() const { return _timeSpan; }

    void Update() override;

    std::string TypeName() const override { return "AdsTimer"; }

private:
    void ShowTime();
    void SetFill(float amount);

    int _timeSpan = 0;
    bool _isOn = false;
    float _leftTime = 0.0f;
    float _secTime = 0.0f;
    float _duration = 0.0f;
    std::function<void()> _action;
};

} // namespace Rampart::UI::Hud
