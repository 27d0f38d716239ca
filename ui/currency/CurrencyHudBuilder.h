#pragma once
// The builders of the currency interface: the templates of the flying gain and of the
// collected star, and the currency hub with its three counters (money, gems, stars) on
// the interface's canvas, laid out in the canvas units of the 1080 × 1920 reference
// screen, so that their texts read at 28 pixels on a 540 × 960 picture.

#include <string_view>

namespace Engine {
class SceneObject;
}
namespace Corvane::Rampart::Core::Meta::Economic::Currencies {
class CurrenciesManager;
}

namespace Rampart::UI::Economic {

inline constexpr std::string_view CurrencyGainTemplate = "UI/CurrencyGainParticle";
inline constexpr std::string_view CollectedStarTemplate = "UI/CollectedStar";

// A new flying gain as its template builds it, emitting `particleCount` particles (the
// registered template emits 12, enough for its 10 steps).
Engine::SceneObject& BuildCurrencyGain(int particleCount);

// Registers both templates with the running engine; registering again does nothing.
void RegisterCurrencyTemplates();

// The hub "Currencies" under `canvas`, with its counters, the gain template and the
// stars handler; the counters show the currencies that CurrencyRegistry finds (a
// currency the game lacks gets no counter, logged). Registers the templates first.
Corvane::Rampart::Core::Meta::Economic::Currencies::CurrenciesManager& BuildCurrencyHub(Engine::SceneObject& canvas);

} // namespace Rampart::UI::Economic
