#include "ui/tutorial/CutsceneHPListener.h"

#include "app/config/GameConfig.h"
#include "combat/damage/DamageableLight.h"
#include "core/scriptable/VoidEvent.h"

#include <utility>

namespace Rampart::UI::Tutorial {

const CutsceneHPListener::CutsceneSettings& CutsceneHPListener::Settings() {
    if (!_settings) {
        _settings = App::Config::GameConfig::Instance().CutSceneSettings;
    }
    return *_settings;
}

void CutsceneHPListener::Watch(std::vector<Engine::Ref<Combat::Damage::DamageableLight>> members) {
    _damageables = std::move(members);
}

void CutsceneHPListener::Start() {
    Unsubscribe();
    for (const auto& ref : _damageables) {
        Combat::Damage::DamageableLight* damageable = ref.Get();
        if (damageable == nullptr) {
            continue;
        }
        const int subscription = damageable->OnHPChanged.Subscribe([this](int hp) { CheckHp(hp); });
        _watched.push_back({ref, subscription, damageable->MaxHp()});
    }
}

void CutsceneHPListener::OnDestroy() {
    Unsubscribe();
}

void CutsceneHPListener::Unsubscribe() {
    for (const Watched& watched : _watched) {
        if (Combat::Damage::DamageableLight* damageable = watched.Damageable.Get()) {
            damageable->OnHPChanged.Unsubscribe(watched.Subscription);
        }
    }
    _watched.clear();
}

void CutsceneHPListener::CheckHp(int) {
    if (_invoked) {
        return;
    }
    long long hp = 0;
    long long maxHp = 0;
    for (Watched& watched : _watched) {
        if (const Combat::Damage::DamageableLight* damageable = watched.Damageable.Get()) {
            watched.LastMaxHp = damageable->MaxHp();
            hp += damageable->HP();
        }
        maxHp += watched.LastMaxHp;
    }
    // A group without health to lose has no share to fall.
    if (maxHp <= 0) {
        return;
    }
    const double share = static_cast<double>(hp) / static_cast<double>(maxHp);
    if (!(share < Settings().HPPercentForEndCutScene / 100.0)) {
        return;
    }
    _invoked = true;
    if (_hpPercentReachedEvent) {
        _hpPercentReachedEvent->Invoke();
    }
}

} // namespace Rampart::UI::Tutorial
