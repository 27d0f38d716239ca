#pragma once
// `AnalyticLogger`: the coloured log line every analytics report leaves beside the
// event it sends, and the colours the reporters use. The line is
// "<color=#RRGGBB> ANALYTIC: text </color>"; the engine log strips the tag outside a
// terminal.

#include "engine/math/Color.h"

#include <string>
#include <string_view>

namespace Rampart::App::Analytics {

class AnalyticLogger {
public:
    AnalyticLogger() = delete;

    static void Log(std::string_view str, const Engine::Color& color);
    // The text "{name}: {value}".
    static void Log(std::string_view eventName, int value, const Engine::Color& color);

    // Six upper-case hexadecimal digits of red, green and blue, each channel rounded
    // from [0, 1] (clamped) to a byte: white is "FFFFFF".
    static std::string ColourText(const Engine::Color& color);
};

// The colours of the reports.
namespace AnalyticColours {
inline constexpr Engine::Color LevelStart{1.0f, 1.0f, 1.0f};
inline constexpr Engine::Color LevelLost{1.0f, 0.0f, 0.0f};
inline constexpr Engine::Color LevelWon{0.0f, 1.0f, 0.0f};
inline constexpr Engine::Color AdsFunnel{1.0f, 0.62f, 0.89f};
inline constexpr Engine::Color PlayTime{0.0f, 0.0f, 1.0f};
inline constexpr Engine::Color Progress{1.0f, 0.0f, 1.0f};
} // namespace AnalyticColours

} // namespace Rampart::App::Analytics
