/*
 * Brings an already credited amount to a counter in steps driven by arriving particles. `Play`
 * stores the gain and starts the emitter, `UpdateCounter` lands a step per arrival, and `Update`
 * watches for the emitter's end or the time-out. Whichever comes first leads to `Finish`, which
 * lands the remainder. `_landed` records how much has gone out, so that no part lands twice.
 */
#include "ui/currency/CurrencyGainParticle.h"

#include "app/haptics/VibrationManager.h"
#include "app/sound/SoundPlayer.h"
#include "engine/camera/Camera.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "meta/currency/CurrencyInFlight.h"
#include "ui/currency/UiParticleAttractor.h"
#include "ui/currency/UiParticleRenderer.h"

#include <algorithm>
#include <string>

namespace Rampart::UI::Economic {

using Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyInFlight;

namespace {

void RunEnd(const CurrencyGainParticle::Data& data) {
    if (data.EndCallback) {
        data.EndCallback();
    }
}

} // namespace

void CurrencyGainParticle::Play(const Data& data, Currency& currency, ICurrencyCounter& counter) {
    // The running gain keeps its state: the second amount lands whole, and the callback comes from
    // `data`, not from `_data`.
    if (_inProgress) {
        CurrencyInFlight::Land(currency, data.Amount);
        RunEnd(data);
        return;
    }
    _data = data;
    if (data.Amount <= 0) {
        RunEnd(_data);
        return;
    }
    UpdateAmountField(data.Amount);

    Engine::Vector3 start = data.StartParticlePosition;
    if (data.IsWorldPosition) {
        if (Engine::Camera* camera = Engine::Camera::Main()) {
            start = camera->WorldToScreenPoint(start);
            start.z = 0.0f;
        }
    }
    GetTransform().SetPosition(start);

    _currency = &currency;
    _receivedCurrency = 0;
    _landed = 0;
    _elapsed = 0.0f;
    const int steps = std::max(_stepsCount, 1);
    // Integer division rounds down, so extra arrivals may be needed: 105 in 10 steps gives 10
    // each, and an eleventh arrival brings the last 5. An amount of 7 would divide to 0 and land
    // nothing, hence the step of 1.
    _incomeStep = data.Amount < steps ? 1 : data.Amount / steps;

    if (UiParticleAttractor* attractor = _particleAttractor.Get()) {
        attractor->SetTarget(counter.CounterObject().GetTransform().Position() + Engine::Vector3{0.0f, 0.0f, TargetDepth});
    }
    if (UiParticleRenderer* renderer = _uiParticle.Get()) {
        renderer->SetMaterial(currency.Material);
        renderer->Refresh();
    }
    if (Engine::ParticleSystem* particles = _particle.Get()) {
        particles->Play();
    }
    _played = true;
    _inProgress = true;
}

void CurrencyGainParticle::UpdateCounter() {
    _receivedCurrency += _incomeStep;
    App::Sound::SoundPlayer::PlaySoundFx(App::Sound::SoundType::MoneyReceivingSound);
    App::Haptics::VibrationManager::Vibrate(Engine::Services::HapticKind::MediumImpact);
    // Particles that arrive after the end still sound and vibrate, but land nothing.
    if (!_inProgress) {
        return;
    }
    // The sum may pass the amount, and even the int range, so it is kept in 64 bits and capped
    // here: 110 received of 105 counts as 105, and with 100 landed 5 go out.
    const long long covered = std::min<long long>(_receivedCurrency, _data.Amount);
    _landed += CurrencyInFlight::Land(*_currency, static_cast<int>(covered - _landed));
    const long long left = _data.Amount - _receivedCurrency;
    UpdateAmountField(static_cast<int>(std::max<long long>(left, 0)));
    if (left <= 0) {
        Finish(true);
    }
}

void CurrencyGainParticle::UpdateAmountField(int value) {
    if (Engine::Text* text = _data.AmountFieldText.Get()) {
        text->SetText(std::to_string(value));
    }
}

void CurrencyGainParticle::Finish(bool arrived) {
    // Cleared before landing and callback, so that whatever they set off finds the gain over and
    // cannot finish it twice.
    _inProgress = false;
    CurrencyInFlight::Land(*_currency, _data.Amount - _landed);
    _landed = _data.Amount;
    if (arrived) {
        UpdateAmountField(0);
        RunEnd(_data);
    }
}

void CurrencyGainParticle::Update() {
    Engine::ParticleSystem* particles = _particle.Get();
    const bool particlesAlive = particles != nullptr && particles->IsAlive();
    if (_inProgress) {
        _elapsed += Engine::Time::UnscaledDeltaTime();
        // A missing emitter counts as ended, so the gain then completes on its first update.
        if (!particlesAlive || _elapsed >= _timeOut) {
            Finish(true);
        }
        return;
    }
    // After a time-out particles may still be flying; the object waits for them.
    if (_played && !particlesAlive) {
        Engine::Object::Destroy(GetSceneObject());
    }
}

void CurrencyGainParticle::OnDisable() {
    if (_inProgress) {
        Finish(false);
    }
}

void CurrencyGainParticle::OnDestroy() {
    // If the gain was already finished on disabling, `_inProgress` is false and this does nothing.
    OnDisable();
}

} // namespace Rampart::UI::Economic
