/*
 * Keeps one process-wide record of the first fatal failure and starts the engine's stop, either
 * directly or through the message screen. Raise fills the record before it touches the engine, so
 * IsRaised and Message are valid even when no engine is running.
 */
#include "app/startup/FatalStop.h"

#include "app/startup/FatalMessageScreen.h"
#include "engine/log/Log.h"
#include "engine/loop/Runtime.h"

#include <utility>

namespace Rampart::App::Startup {

namespace {

struct State {
    bool ShowInWindow = false;
    bool Raised = false;
    std::string Message;
};

State& TheState() {
    static State state;
    return state;
}

} // namespace

void FatalStop::ShowInWindow() {
    TheState().ShowInWindow = true;
}

void FatalStop::Raise(std::string message) {
    State& state = TheState();
    if (state.Raised) {
        Engine::Log::Error("Fatal (while already stopping for an earlier failure): {0}", message);
        return;
    }
    state.Raised = true;
    state.Message = std::move(message);
    // Logs the stored copy, because the parameter has been moved from.
    Engine::Log::Error("Fatal: {0}", state.Message);
    if (!Engine::Runtime::HasCurrent()) {
        return;
    }
    if (state.ShowInWindow) {
        // The screen asks the engine to quit once it closes.
        FatalMessageScreen::Create(state.Message);
        return;
    }
    Engine::Runtime::Current().RequestQuit();
}

bool FatalStop::IsRaised() {
    return TheState().Raised;
}

const std::string& FatalStop::Message() {
    return TheState().Message;
}

void FatalStop::ResetForTests() {
    // Assigning a fresh State also clears the window setting.
    TheState() = State{};
}

} // namespace Rampart::App::Startup
