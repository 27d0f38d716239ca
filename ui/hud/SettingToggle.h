#pragma once
// The interface's on/off switches of the player's settings: `SoundToggle` (sound and
// music) and `VibroToggle` (haptics). Each binds to the toggle on its own object as it
// starts: the toggle takes the saved setting without announcing it, a change of the
// toggle plays the click and writes the setting, and the on and off graphics follow the
// setting. `SettingToggle` is what they share (SoundToggle.h, VibroToggle.h); each kind
// says which setting it is.

#include "core/events/DisposeContainer.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/ui/UiEvent.h"

#include <string>

namespace Engine {
class SceneObject;
class Toggle;
} // namespace Engine

namespace Rampart::UI::Hud {

class SettingToggle : public Engine::Behaviour {
public:
    // Set in the editor; either may be empty. The toggle is the one on this object.
    Engine::Ref<Engine::SceneObject> _onGraphic;
    Engine::Ref<Engine::SceneObject> _offGraphic;

    // The toggle and the graphics follow the setting.
    void UpdateView();

    void Start() override;
    void OnDestroy() override;

protected:
    SettingToggle() = default;

    virtual bool IsEnabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    // Hears the setting's own changes, made anywhere; the kinds that can be told do.
    virtual void Listen() {}

    // Ended at destruction.
    Tq::EventManager::Events::Dispose::Container::DisposeContainer _settingSubscription;

private:
    void OnToggled(bool value);

    Engine::Ref<Engine::Toggle> _toggle;
    Engine::UiListenerId _toggleListener = 0;
};

} // namespace Rampart::UI::Hud
