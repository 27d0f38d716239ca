#include "app/cutscene/CutsceneUI.h"

#include "app/config/GameConfig.h"
#include "battle/level/Level.h"
#include "core/scriptable/VoidEvent.h"
#include "engine/log/Log.h"
#include "engine/objects/SceneObject.h"
#include "engine/time/Time.h"

#include <cmath>

namespace Rampart::App::Cutscene {

const CutsceneUI::CutsceneSettings& CutsceneUI::Settings() {
    if (!_settings) {
        _settings = Config::GameConfig::Instance().CutSceneSettings;
    }
    return *_settings;
}

void CutsceneUI::InitUI(Corvane::Rampart::Core::Level* level) {
    _level = level;
    HideCutSceneUI();
}

void CutsceneUI::HideCutSceneUI() {
    if (Engine::SceneObject* overlay = _cutSceneUI.Get()) {
        overlay->SetActive(false);
    }
}

void CutsceneUI::ShowCutSceneUI() {
    const Corvane::Rampart::Core::Level* level = _level.Get();
    if (!level || !level->IsCutScene() || _slowingDown) {
        return;
    }
    StartCoroutine(SlowDown());
}

void CutsceneUI::OnDisable() {
    if (_slowingDown) {
        _slowingDown = false;
        Engine::Time::SetTimeScale(1.0f);
    }
}

Engine::Routine CutsceneUI::SlowDown() {
    _slowingDown = true;
    if (Engine::SceneObject* overlay = _cutSceneUI.Get()) {
        overlay->SetActive(true);
    }
    const CutsceneSettings settings = Settings();
    // A speed of 0 or less would never finish the ramp and would hold the first run in
    // slow motion for good: such a ramp completes in its first frame.
    float speed = settings.CutSceneSpeed;
    if (!(speed > 0.0f)) {
        Engine::Log::Warning("CutSceneSpeed {0} is not positive; the cut scene slows down at once", speed);
        speed = 1.0f;
    }
    // The engine refuses negative scales; a target below 0 means a standstill.
    float target = std::isnan(settings.CutSceneTimeScale) ? 1.0f : std::max(settings.CutSceneTimeScale, 0.0f);

    float progress = 0.0f;
    do {
        progress += speed;
        Engine::Time::SetTimeScale(1.0f + (target - 1.0f) * Engine::Mathf::Clamp01(progress));
        co_await Engine::NextFrame();
    } while (progress < 1.0f);

    if (target > 0.0f) {
        co_await Engine::WaitForSeconds(settings.CutSceneDelay);
    } else {
        // Scaled time stands still at a scale of 0, so the hold is counted in real
        // seconds; otherwise the cut scene would never end.
        co_await Engine::WaitForSecondsRealtime(settings.CutSceneDelay);
    }

    Engine::Time::SetTimeScale(1.0f);
    _slowingDown = false;
    if (_endCutSceneEvent) {
        _endCutSceneEvent->Invoke();
    }
}

} // namespace Rampart::App::Cutscene
