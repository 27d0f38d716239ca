#pragma once
// `CurrencyGainParticle`: the flying gain. A burst of interface particles flies from a
// start point to the counter of one currency; each particle that arrives lets one step
// of the amount land at the counter, with a sound and a haptic. The hub makes a fresh
// copy of its template for every gain and has credited the whole amount before `Play`
// (CurrenciesManager.h), so the flight only decides what the counter shows meanwhile.
//
// The gain always completes exactly once with the full amount: when the arrivals have
// covered it; else when the emitter has ended (fewer particles arrived than there are
// steps) or `_timeOut` real seconds have passed, whatever is left lands and the gain
// ends as if it had arrived. Disabled or destroyed while it runs, it lands the rest at
// once and runs no end callback. The copy removes itself once its particles are gone.

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "meta/currency/ICurrencyGainEffect.h"

namespace Engine {
class ParticleSystem;
class SceneObject;
} // namespace Engine

namespace Rampart::UI::Economic {

class UiParticleAttractor;
class UiParticleRenderer;

class CurrencyGainParticle : public Engine::Behaviour,
                             public Corvane::Rampart::Core::Meta::Economic::Currencies::ICurrencyGainEffect {
public:
    using Data = Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyGainParticleData;
    using Currency = Corvane::Rampart::Core::Meta::Economic::Currencies::Currency;
    using ICurrencyCounter = Corvane::Rampart::Core::Meta::Economic::Currencies::ICurrencyCounter;

    // Offset of the attraction point from the counter, as the counters' layout wants it.
    static constexpr float TargetDepth = -16.0f;

    // Set in the editor.
    Engine::Ref<Engine::ParticleSystem> _particle;
    Engine::Ref<UiParticleAttractor> _particleAttractor;
    Engine::Ref<UiParticleRenderer> _uiParticle;
    // The number of steps the amount is cut into; below 1 counts as 1.
    int _stepsCount = 10;
    // Real seconds after which what has not arrived lands.
    float _timeOut = 4.0f;

    // Flies `data.Amount` of `currency`, already credited and in flight, into `counter`.
    // A copy flies one gain at a time: a second one asked meanwhile lands at once.
    void Play(const Data& data, Currency& currency, ICurrencyCounter& counter) override;
    // One particle has arrived: one step lands (never more than is left).
    void UpdateCounter();
    // Writes `value` into the data's amount text, when there is one.
    void UpdateAmountField(int value);

    bool InProgress() const { return _inProgress; }
    // The amount of one step of the running gain.
    int IncomeStep() const { return _incomeStep; }

    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    std::string TypeName() const override { return "CurrencyGainParticle"; }

private:
    // Lands what is left; the end callback runs when `arrived`.
    void Finish(bool arrived);

    Data _data;
    bool _inProgress = false;
    bool _played = false;
    // The asset lives for the run; only the running gain reads it.
    Currency* _currency = nullptr;
    // What the arrivals have covered so far, and what has landed at the counter.
    long long _receivedCurrency = 0;
    int _landed = 0;
    int _incomeStep = 1;
    float _elapsed = 0.0f;
};

} // namespace Rampart::UI::Economic
