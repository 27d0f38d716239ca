/*
 * Builds a full-screen canvas with a title, the failure's message and a countdown, and asks the
 * engine to quit once it is dismissed or has run out. Create wires up the texts and shows the
 * first number; after that Update drives everything, testing input first and the time second. Both
 * ways out go through Close, which sets the flag that turns later updates into no-ops.
 */
#include "app/startup/FatalMessageScreen.h"

#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/log/Log.h"
#include "engine/loop/Runtime.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/objects/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

#include <cmath>

namespace Rampart::App::Startup {

namespace {

// Above every interface, the publisher's advertisement overlay included.
constexpr int SortingOrder = 32500;
constexpr Engine::Color Backdrop{0.08f, 0.09f, 0.12f, 1.0f};
constexpr Engine::Color TitleColor{0.95f, 0.45f, 0.35f, 1.0f};
constexpr Engine::Color MessageColor{0.93f, 0.93f, 0.95f, 1.0f};
constexpr Engine::Color HintColor{0.6f, 0.62f, 0.68f, 1.0f};

Engine::Text& AddText(Engine::SceneObject& root, const char* name, Engine::Vector2 anchorMin,
                      Engine::Vector2 anchorMax, int fontSize, Engine::Color color) {
    // The anchors are fractions of the parent, and a zero size delta makes the rectangle fill
    // exactly the box between them: 0.06 to 0.94 is 88% of the width.
    Engine::RectTransform& rect = Engine::RectTransform::Create(name, &root);
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetSizeDelta({0.0f, 0.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    auto& text = rect.GetSceneObject().AddComponent<Engine::Text>();
    text.SetFontSize(fontSize);
    text.SetAlignment(Engine::TextAlignment::MiddleCenter);
    text.SetColor(color);
    text.SetRaycastTarget(false);
    return text;
}

bool CloseAsked() {
    if (Engine::Input::GetMouseButtonDown(0)) {
        return true;
    }
    // Starts at 1, so key code 0 is never asked about.
    for (int key = 1; key < Engine::KeyCodeCount; ++key) {
        if (Engine::Input::GetKeyDown(static_cast<Engine::KeyCode>(key))) {
            return true;
        }
    }
    return false;
}

} // namespace

FatalMessageScreen& FatalMessageScreen::Create(std::string_view message, float seconds) {
    Engine::SceneObject& root = Engine::SceneObject::Create("FatalMessageScreen");
    Engine::SceneObject::DontDestroyOnLoad(root);
    auto& canvas = root.AddComponent<Engine::Canvas>();
    canvas.SetSortingOrder(SortingOrder);
    // Laid out at the game's design size, so the text keeps its place in any window.
    canvas.SetScaler(Engine::CanvasScaler{.Mode = Engine::CanvasScaleMode::ScaleWithScreenSize});
    // The backdrop takes every click, so nothing beneath it reacts any more.
    root.AddComponent<Engine::Image>().SetColor(Backdrop);

    AddText(root, "Title", {0.06f, 0.68f}, {0.94f, 0.78f}, 80, TitleColor).SetText("Rampart has to stop");
    Engine::Text& body = AddText(root, "Message", {0.06f, 0.28f}, {0.94f, 0.64f}, 44, MessageColor);
    body.SetText(message);
    Engine::Text& countdown = AddText(root, "Countdown", {0.06f, 0.12f}, {0.94f, 0.18f}, 36, HintColor);

    auto& screen = root.AddComponent<FatalMessageScreen>();
    // A negative time becomes 0, and the first Update then closes the screen.
    screen._remaining = Engine::Mathf::Max(seconds, 0.0f);
    screen._message = &body;
    screen._countdown = &countdown;
    // Needs _countdown to be set, and must run before the log line below, which reports the
    // _shownSeconds it stores.
    screen.ShowCountdown();
    Engine::Log::Info("The failure is shown in the window until a key or a click, at most {0} s",
                      screen._shownSeconds);
    return screen;
}

void FatalMessageScreen::Update() {
    // Updates may still arrive before the engine has stopped; without this test they would log and
    // request the quit again.
    if (_closed) {
        return;
    }
    if (CloseAsked()) {
        Close("closed by the player");
        return;
    }
    _remaining -= Engine::Time::UnscaledDeltaTime();
    if (_remaining <= 0.0f) {
        _remaining = 0.0f;
        Close("its time is up");
        return;
    }
    ShowCountdown();
}

void FatalMessageScreen::Close(std::string_view why) {
    _closed = true;
    Engine::Log::Info("The failure's screen is closed ({0}); the game stops", why);
    // It stays on screen for the frames left: the engine quits after this one.
    Engine::Runtime::Current().RequestQuit();
}

void FatalMessageScreen::ShowCountdown() {
    // Rounding up keeps a started second on show: 9.2 shows 10 and 0.3 shows 1. Update closes the
    // screen at 0 before getting here.
    const int seconds = static_cast<int>(std::ceil(_remaining));
    // The text is set only when the whole number changes, not on every frame. The initial -1
    // matches no real count, so the first call always writes.
    if (seconds == _shownSeconds) {
        return;
    }
    _shownSeconds = seconds;
    _countdown->SetText(fmt::format("Press a key or click to close ({0})", seconds));
}

} // namespace Rampart::App::Startup
