/*
 * Keeps one process-wide set of fog and sky values in a function-local static and counts the
 * writes to it. Each setter stores its value and then raises the counter, even when the value
 * equals the old one; a refused pair of fog distances changes neither. FogFactor works from the
 * same values, so it follows a change at once.
 */
#include "engine/camera/RenderSettings.h"

#include "engine/log/Contract.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"

namespace Engine {
namespace {

struct Settings {
    bool Fog = false;
    Color FogColor{0.5f, 0.5f, 0.5f, 1.0f};
    float FogStart = 0.0f;
    float FogEnd = 300.0f;
    std::shared_ptr<Material> Skybox;
};

Settings& Current() {
    static Settings settings;
    return settings;
}

// Starts at 1, so a reader whose last seen value is 0 finds a difference at its first comparison.
uint32_t revision = 1;

} // namespace

bool RenderSettings::Fog() {
    return Current().Fog;
}

void RenderSettings::SetFog(bool enabled) {
    Current().Fog = enabled;
    ++revision;
}

Color RenderSettings::FogColor() {
    return Current().FogColor;
}

void RenderSettings::SetFogColor(Color color) {
    Current().FogColor = color;
    ++revision;
}

float RenderSettings::FogStartDistance() {
    return Current().FogStart;
}

float RenderSettings::FogEndDistance() {
    return Current().FogEnd;
}

void RenderSettings::SetFogDistances(float start, float end) {
    // Negated so that a NaN in either argument, which fails the comparisons, is refused as well.
    if (!(start >= 0.0f && end >= start)) {
        ContractFailed("Fog distances {0}..{1} refused: need 0 <= start <= end", start, end);
        return;
    }
    Current().FogStart = start;
    Current().FogEnd = end;
    ++revision;
}

float RenderSettings::FogFactor(float distance) {
    const Settings& settings = Current();
    if (!settings.Fog) {
        return 0.0f;
    }
    float span = settings.FogEnd - settings.FogStart;
    // A zero span is a wall of fog at the start distance.
    if (span <= 0.0f) {
        return distance >= settings.FogStart ? 1.0f : 0.0f;
    }
    // With start 10 and end 110, a distance of 60 gives 50 / 100 = 0.5, and 5 gives -0.05, which
    // is clamped to 0.
    return Mathf::Clamp01((distance - settings.FogStart) / span);
}

const std::shared_ptr<Material>& RenderSettings::Skybox() {
    return Current().Skybox;
}

void RenderSettings::SetSkybox(std::shared_ptr<Material> material) {
    Current().Skybox = std::move(material);
    ++revision;
}

void RenderSettings::Reset() {
    Current() = Settings{};
    ++revision;
}

uint32_t RenderSettings::Revision() {
    return revision;
}

} // namespace Engine
