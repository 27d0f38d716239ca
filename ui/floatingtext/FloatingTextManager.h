#pragma once
// Floating texts: short texts that rise and fade over the battlefield where something
// happened (a money module paying out), each in the look of its message type.
//
// This folder owns `FloatingTextManager`; the head-up display builds its object
// (ui/hud/FloatingTextsBuilder.h). It uses the engine's UI model (a world-space canvas
// and its texts), the camera and time. Main thread only.
//
// `FloatingTextManager`: a fixed pool of texts on one world-space canvas that turns to
// the camera. `Show` takes a free text (the oldest shown one when all are in use), puts
// it at the world position in its type's colour and size; it rises by `_riseSpeed`
// and fades over `_lifetime` seconds of game time, then is free again. The pool is made
// by the builder, so showing and animating allocate nothing but the text's own copy of
// the message.

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Camera;
class Canvas;
class Text;
} // namespace Engine

namespace Rampart::UI::FloatingText {

class FloatingTextManager final : public Engine::Behaviour {
public:
    struct MessageType {
        std::string Name;
        Engine::Color Color = Engine::Color::White();
        int FontSize = 40;
    };

    // Set in the editor: the looks by message type (a message of no listed type takes
    // the plain look), seconds a text lives, world units it rises per second, the pool
    // (texts under the canvas) and the canvas.
    std::vector<MessageType> _messageTypes;
    MessageType _plainType;
    float _lifetime = 1.2f;
    float _riseSpeed = 1.5f;
    std::vector<Engine::Ref<Engine::Text>> _texts;
    Engine::Ref<Engine::Canvas> _canvas;

    // The canvas the texts are on; null when it is gone.
    Engine::Canvas* Canvas() const;
    // The camera the canvas turns to (the main camera when none is given).
    void SetCamera(Engine::Camera* camera);

    void Show(std::string_view message, Engine::Vector3 position, std::string_view typeMessage);

    void Awake() override;
    // Rises and fades the shown texts; frees those past their lifetime.
    void LateUpdate() override;

    // The texts shown now.
    int ShownCount() const;

    std::string TypeName() const override { return "FloatingTextManager"; }

private:
    struct Slot {
        float Age = 0.0f;
        bool Shown = false;
        Engine::Color Color;
    };

    const MessageType& TypeOf(std::string_view name) const;
    std::size_t FreeSlot() const;

    std::vector<Slot> _slots;
    Engine::Ref<Engine::Camera> _camera;
};

} // namespace Rampart::UI::FloatingText
