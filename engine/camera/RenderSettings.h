#pragma once
// `RenderSettings`: the scene-wide look the renderer reads every frame — linear fog
// (on/off, colour, the distances where it starts and where it is full) and the sky
// material drawn behind cameras that clear to the sky and carry none of their own.
// A level's look sets them when it is applied; they stay until changed.
//
// Process-wide, main thread only. `Revision` moves on every change, so a renderer can
// tell in one comparison whether to upload them again.

#include "engine/math/Color.h"

#include <cstdint>
#include <memory>

namespace Engine {

class Material;

class RenderSettings {
public:
    static bool Fog();
    static void SetFog(bool enabled);
    static Color FogColor();
    static void SetFogColor(Color color);
    // Metres along the view; the fog is clear at the start and full at the end.
    static float FogStartDistance();
    static float FogEndDistance();
    // Negative distances, or an end before the start, are a broken contract: refused,
    // the distances stay.
    static void SetFogDistances(float start, float end);
    // How much fog covers a point `distance` metres away: 0 clear .. 1 full; 0 with fog off.
    static float FogFactor(float distance);

    // The scene's sky material (null: the camera's clear colour shows).
    static const std::shared_ptr<Material>& Skybox();
    static void SetSkybox(std::shared_ptr<Material> material);

    // Back to the start-up look: fog off, grey, 0..300 m, no sky material.
    static void Reset();
    static uint32_t Revision();
};

} // namespace Engine
