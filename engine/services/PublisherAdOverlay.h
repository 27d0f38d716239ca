#pragma once
// The desktop publisher's advertisement: a full-screen overlay on top of every canvas
// with a countdown in real seconds (the game's time scale is 0 while it shows) and a
// close button. Watching to the end and closing early end it differently; it ends once
// and then removes its object. A UI model only: the renderer draws it like any canvas.

#include "engine/objects/Behaviour.h"

#include <functional>
#include <string>

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Engine::Services {

class PublisherAdOverlay final : public Behaviour {
public:
    // Builds the overlay in the active scene, kept across scene loads. `title` heads it
    // ("Advertisement"); `onEnd` is told whether it was watched to the end.
    static PublisherAdOverlay& Create(std::string title, float seconds,
                                      std::function<void(bool watched)> onEnd);

    float RemainingSeconds() const { return _remaining; }
    bool HasEnded() const { return _ended; }
    Engine::Button& CloseButton() const { return *_closeButton; }
    const Engine::Text& CountdownText() const { return *_countdown; }

    // The player's close: ends it as not watched.
    void Close() { End(false); }

    void Update() override;
    void OnDestroy() override;
    std::string TypeName() const override { return "PublisherAdOverlay"; }

private:
    void End(bool watched);
    void Finish(bool watched);
    void ShowCountdown();

    float _remaining = 0.0f;
    int _shownSeconds = -1;
    bool _ended = false;
    std::string _title;
    std::function<void(bool)> _onEnd;
    // Children of this overlay's own object: they live exactly as long as it does.
    Engine::Text* _countdown = nullptr;
    Engine::Button* _closeButton = nullptr;
};

} // namespace Engine::Services
