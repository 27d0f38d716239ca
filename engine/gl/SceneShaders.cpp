/*
 * Sources for a two-stage pipeline: the vertex stage moves geometry to world space and measures
 * depth along the eye's forward direction, and the fragment stage colours, lights and then fogs
 * it. The out names of one must match the in names of the other, or the program won't link.
 */
#include "engine/gl/SceneShaders.h"

namespace Engine::SceneShaders {

// Normals take their own matrix because uModel would tilt them under uneven scaling. Their length
// is left as it comes; the fragment stage normalizes.
const char* const VertexSource = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;

uniform mat4 uModel;
uniform mat4 uNormalModel;
uniform mat4 uViewProj;
uniform vec3 uEyePosition;
uniform vec3 uEyeForward;

out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;
out float vDepth;

void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vNormal = mat3(uNormalModel) * aNormal;
    vColor = aColor;
    vUv = aUv;
    vDepth = dot(world.xyz - uEyePosition, uEyeForward);
    gl_Position = uViewProj * world;
}
)";

// Fog comes after lighting so that light does not dim the fog colour; alpha keeps its value. With
// uFogRange (10, 30), depth 15 mixes in 0.25 of the fog.
const char* const FragmentSource = R"(#version 330 core
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
in float vDepth;

uniform sampler2D uTexture;
uniform vec4 uColor;
uniform int uLit;
uniform int uFog;
uniform vec4 uFogColor;
uniform vec2 uFogRange;

out vec4 fragColor;

// Towards the light: above, and in front of a camera that looks along +z.
const vec3 LightDirection = normalize(vec3(0.3, 1.0, -0.6));
const float Ambient = 0.45;
const float Diffuse = 0.6;

void main() {
    vec4 color = vColor * uColor * texture(uTexture, vUv);
    if (uLit != 0) {
        // A vertex in no triangle has a zero normal: light it fully, not with NaN.
        float length = length(vNormal);
        float lambert = length > 1e-6 ? max(dot(vNormal / length, LightDirection), 0.0) : 1.0;
        color.rgb *= Ambient + Diffuse * lambert;
    }
    if (uFog != 0) {
        float span = max(uFogRange.y - uFogRange.x, 1e-4);
        float amount = clamp((vDepth - uFogRange.x) / span, 0.0, 1.0);
        color.rgb = mix(color.rgb, uFogColor.rgb, amount);
    }
    fragColor = color;
}
)";

} // namespace Engine::SceneShaders
