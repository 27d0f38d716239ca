/*
 * Keeps an interface toggle, its two graphics and a stored setting in step. The setting, read
 * through IsEnabled, is the source: a flip of the toggle goes through OnToggled to SetEnabled, and
 * UpdateView then copies the setting back to the toggle and the graphics.
 */
#include "ui/hud/SettingToggle.h"

#include "app/sound/SoundPlayer.h"
#include "engine/objects/SceneObject.h"
#include "engine/ui/Toggle.h"
#include "ui/hud/ShowLook.h"

namespace Rampart::UI::Hud {

void SettingToggle::Start() {
    _toggle = GetSceneObject().GetComponent<Engine::Toggle>();
    Engine::Toggle* toggle = _toggle.Get();
    if (toggle != nullptr) {
        const Engine::Ref<SettingToggle> self(*this);
        _toggleListener = toggle->OnValueChanged.AddListener([self](bool value) {
            if (SettingToggle* setting = self.Get()) {
                setting->OnToggled(value);
            }
        });
        toggle->SetIsOnWithoutNotify(IsEnabled());
    }
    Listen();
    UpdateView();
}

void SettingToggle::UpdateView() {
    const bool enabled = IsEnabled();
    if (Engine::Toggle* toggle = _toggle.Get()) {
        // Set without notifying, because a notification would run OnToggled again, with its click
        // sound and another write.
        toggle->SetIsOnWithoutNotify(enabled);
    }
    ShowLook(_onGraphic, enabled);
    ShowLook(_offGraphic, !enabled);
}

void SettingToggle::OnToggled(bool value) {
    App::Sound::SoundPlayer::PlaySoundFx(App::Sound::SoundType::Click);
    SetEnabled(value);
    UpdateView();
}

void SettingToggle::OnDestroy() {
    _settingSubscription.Invoke();
    // The toggle may already be gone at this point, and an id of 0 stands for no listener added.
    if (Engine::Toggle* toggle = _toggle.Get(); toggle != nullptr && _toggleListener != 0) {
        toggle->OnValueChanged.RemoveListener(_toggleListener);
    }
    _toggleListener = 0;
}

} // namespace Rampart::UI::Hud
