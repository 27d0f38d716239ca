#pragma once
// `CountdownTimer`: counts seconds of game time down from `Play`, showing the whole
// seconds left (rounded, halves to even: with 2 s it shows 2 until 1.5 s are left,
// then 1 until 0.5 s, then 0) and a radial fill of the share left; when the time is
// up it runs the callback once and stops. Its object is shown only after `Play`:
// before, the frame step does nothing.

#include "core/timers/Timer.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <functional>

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Rampart::UI::Widgets {

class CountdownTimer final : public Engine::Behaviour {
public:
    // Set in the editor; either may be empty.
    Engine::Ref<Engine::Text> _text;
    Engine::Ref<Engine::Image> _image;

    // Seconds; `endCallback` may be empty. A new Play starts over.
    void Play(float time, std::function<void()> endCallback);
    bool IsEnd() const { return _isEnd; }

    void Update() override;

    std::string TypeName() const override { return "CountdownTimer"; }

private:
    void Show();

    float _initialTime = 0.0f;
    Core::Timers::Timer _timer{0.0f};
    std::function<void()> _endCallback;
    // True until the first Play, so that the frame step waits for it.
    bool _isEnd = true;
};

} // namespace Rampart::UI::Widgets
