#include "ui/popups/Popup.h"

#include "app/sound/SoundPlayer.h"
#include "engine/log/Log.h"
#include "engine/objects/SceneObject.h"
#include "ui/popups/BaseScreen.h"
#include "ui/popups/GameScreen.h"

namespace Rampart::UI::Popups {
namespace {

// Raises Closed and destroys the popup, if it still lives: the hide effect may end
// after the popup's object died with its scene.
void FinishClose(const Engine::Ref<Popup>& reference) {
    if (Popup* popup = reference.Get()) {
        popup->Callbacks.Closed.Invoke();
        Engine::Object::Destroy(popup->GetSceneObject());
    }
}

} // namespace

void Popup::Start() {
    if (_root == nullptr) {
        Callbacks.Opened.Invoke();
        OnStart();
        Engine::Log::Error("POPUP ROOT IS NULL");
        return;
    }
    Engine::Ref<Popup> self(*this);
    _root->TryEnable([self] {
        if (Popup* popup = self.Get()) {
            popup->Callbacks.Opened.Invoke();
        }
    });
    // The show effect runs on; the popup starts at once.
    OnStart();
}

bool Popup::BeginClose() {
    if (_isClosed) {
        return false;
    }
    _isClosed = true;
    return true;
}

BaseScreen* Popup::ResolveScreen() {
    if (!ParentScreen) {
        ParentScreen = GameScreen::Instance();
    }
    return ParentScreen.Get();
}

void Popup::Close() {
    if (!BeginClose()) {
        return;
    }
    Hide();
    App::Sound::SoundPlayer::PlaySoundFx(App::Sound::SoundType::Click);
}

void Popup::CloseMute() {
    if (!BeginClose()) {
        return;
    }
    Hide();
}

void Popup::Hide() {
    if (BaseScreen* screen = ResolveScreen()) {
        screen->ClosePopup(*this);
    }
    Engine::Ref<Popup> self(*this);
    // A root already hidden has no hide to wait for: the close ends now rather than
    // never.
    if (_root == nullptr || !_root->IsActive()) {
        FinishClose(self);
        return;
    }
    _root->TryDisable([self] { FinishClose(self); });
}

void Popup::FastClose() {
    if (!BeginClose()) {
        return;
    }
    if (BaseScreen* screen = ResolveScreen()) {
        screen->FastClose(*this);
    }
    if (_root != nullptr) {
        _root->DisableInstantly();
    }
    FinishClose(Engine::Ref<Popup>(*this));
}

} // namespace Rampart::UI::Popups
