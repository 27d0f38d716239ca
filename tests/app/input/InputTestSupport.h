#pragma once
// What the input tests share: the headless engine, pointer and key input injected as
// whole frames, the input configuration changed in memory and put back afterwards,
// and the template game loop with its state handler.

#include "app/gamestate/GameStateHandler.h"
#include "app/input/ICommand.h"
#include "app/input/InputConfig.h"
#include "app/template/GameLogic_Legacy.h"
#include "core/config/ObjectConfig.h"
#include "engine/input/InputState.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "tests/support/EngineFixture.h"

#include <memory>

namespace RampartTests {

// Counts its executions.
class CountingCommand final : public Rampart::App::Input::ICommand {
public:
    int Executions = 0;
    void Execute() override { ++Executions; }
};

class InputFixture : public EngineFixture {
protected:
    using InputConfig = Rampart::App::Input::InputConfig;

    InputFixture() : config(MutableConfig()), _saved{config.Sensetivity, config.Type} {}
    ~InputFixture() override {
        config.Sensetivity = _saved.Sensetivity;
        config.Type = _saved.Type;
    }

    // A template game loop whose state handler says the game has started.
    Rampart::App::GameState::GameStateHandler& StartTemplateGame() {
        Engine::SceneObject& loop = Engine::SceneObject::Create("GameLogic");
        auto& states = Engine::SceneObject::Create("States", &loop)
                           .AddComponent<Rampart::App::GameState::GameStateHandler>();
        auto& logic = loop.AddComponent<Rampart::App::Template::GameLogic_Legacy>();
        logic.States = &states;
        // Its start would restart the template's level flow, which these tests do not
        // build; the input reads only its instance and its state handler.
        logic.SetEnabled(false);
        states.IsStarted = true;
        return states;
    }

    // One frame of `delta` seconds in which the events take effect.
    void Frame(std::initializer_list<Engine::InputEvent> events, float delta = FrameDelta) {
        for (const Engine::InputEvent& event : events) {
            runtime.Input().Inject(event);
        }
        Frames(1, delta);
    }
    void Press(Engine::Vector2 position = {}, float delta = FrameDelta) {
        Frame({Engine::InputEvent::PointerPressed(0, position)}, delta);
    }
    void Move(Engine::Vector2 position, float delta = FrameDelta) {
        Frame({Engine::InputEvent::PointerMoved(position)}, delta);
    }
    void Release(Engine::Vector2 position = {}, float delta = FrameDelta) {
        Frame({Engine::InputEvent::PointerReleased(0, position)}, delta);
    }

    // A binary fraction, so that sums of frame times are exact.
    static constexpr float FrameDelta = 1.0f / 32.0f;

    InputConfig& config;

private:
    // The template loop reads its saved counters when it starts.
    std::unique_ptr<Engine::PrefsStore> _store = Engine::PrefsStore::TryOpenInMemory();
    Engine::ScopedPlayerPrefs _prefs{*_store};

    static InputConfig& MutableConfig() {
        using Rampart::Core::Config::ConfigClass;
        using Rampart::Core::Config::ObjectConfig;
        return static_cast<InputConfig&>(ObjectConfig<void>::GetConfig(ConfigClass::Of<InputConfig>()));
    }

    struct Saved {
        float Sensetivity;
        Rampart::App::Input::ControlType Type;
    } _saved;
};

} // namespace RampartTests
