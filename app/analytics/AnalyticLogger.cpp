/*
 * Formats the report lines for the engine log: the name-and-value form builds its text and passes
 * it on to the plain form, which adds the colour tag.
 */
#include "app/analytics/AnalyticLogger.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <cmath>

namespace Rampart::App::Analytics {
namespace {

// Clamped first, so the result fits two hexadecimal digits: 0.62 gives 158.1, rounded to 158,
// written 9E.
int Byte(float channel) {
    return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

} // namespace

std::string AnalyticLogger::ColourText(const Engine::Color& color) {
    return fmt::format("{:02X}{:02X}{:02X}", Byte(color.r), Byte(color.g), Byte(color.b));
}

void AnalyticLogger::Log(std::string_view str, const Engine::Color& color) {
    Engine::Log::Info("<color=#{}> ANALYTIC: {} </color>", ColourText(color), str);
}

void AnalyticLogger::Log(std::string_view eventName, int value, const Engine::Color& color) {
    Log(fmt::format("{0}: {1}", eventName, value), color);
}

} // namespace Rampart::App::Analytics
