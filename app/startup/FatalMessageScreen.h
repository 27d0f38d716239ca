#pragma once
// `FatalMessageScreen`: the window's last picture when the game has to stop
// (FatalStop.h): a full-screen panel above every other interface, the failure's message
// and a countdown. A key, a click (or a touch) or the end of the countdown closes it,
// and closing asks the engine to quit. The countdown runs in real seconds, so a paused
// game cannot hold it open. A UI model only: the renderer draws it like any canvas.

#include "engine/objects/Behaviour.h"

#include <string>
#include <string_view>

namespace Engine {
class Text;
}

namespace Rampart::App::Startup {

class FatalMessageScreen final : public Engine::Behaviour {
public:
    // Long enough to read a file's error once.
    static constexpr float DefaultSeconds = 10.0f;

    // Builds the screen in the active scene, kept across scene loads.
    static FatalMessageScreen& Create(std::string_view message, float seconds = DefaultSeconds);

    const Engine::Text& MessageText() const { return *_message; }
    const Engine::Text& CountdownText() const { return *_countdown; }
    bool IsClosed() const { return _closed; }

    void Update() override;
    std::string TypeName() const override { return "FatalMessageScreen"; }

private:
    void Close(std::string_view why);
    void ShowCountdown();

    float _remaining = 0.0f;
    int _shownSeconds = -1;
    bool _closed = false;
    // Children of this screen's own object: they live exactly as long as it does.
    Engine::Text* _message = nullptr;
    Engine::Text* _countdown = nullptr;
};

} // namespace Rampart::App::Startup
