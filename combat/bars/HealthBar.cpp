/*
 * Carries health from a hittable to the progress bar beside it. Start subscribes and draws once,
 * each health event draws again through Redraw, and OnDestroy ends the subscription.
 */
#include "combat/bars/HealthBar.h"

#include "combat/bars/ProgressBarBase.h"
#include "combat/damage/DamageableLight.h"
#include "engine/log/Log.h"

namespace Rampart::Combat::Bars {

void HealthBar::Awake() {
    _progressBar = GetComponent<ProgressBarBase>();
}

void HealthBar::Start() {
    Damage::DamageableLight* damageable = _damageable.Get();
    if (!damageable) {
        Engine::Log::Warning("Damageable null");
        return;
    }
    if (!_progressBar) {
        Engine::Log::Warning("'{0}': HealthBar has no progress bar on its object; the health is not shown",
                             Name());
    }
    // The event's own number is ignored, because Redraw reads both the maximum and the health.
    _subscription = damageable->OnHPChanged.Subscribe([this](int) { Redraw(); });
    // Remembers whom the subscription belongs to, since _damageable is public and may be
    // reassigned. Redraw reads _followed, so this must come before the first draw.
    _followed = _damageable;
    Redraw();
}

void HealthBar::OnDestroy() {
    if (Damage::DamageableLight* followed = _followed.Get()) {
        followed->OnHPChanged.Unsubscribe(_subscription);
    }
}

void HealthBar::Redraw() {
    ProgressBarBase* bar = _progressBar.Get();
    const Damage::DamageableLight* damageable = _followed.Get();
    if (!bar || !damageable) {
        return;
    }
    bar->SetupProgressbar(static_cast<float>(damageable->MaxHp()), static_cast<float>(damageable->HP()));
}

} // namespace Rampart::Combat::Bars
