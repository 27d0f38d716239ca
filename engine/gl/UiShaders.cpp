/*
 * Places vertices already in world space through one view-projection matrix, then tints a texture
 * and clips it per fragment.
 */
#include "engine/gl/UiShaders.h"

namespace Engine::UiShaders {

const char* const VertexSource = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;

uniform mat4 uViewProj;

out vec2 vUv;
out vec2 vWorld;

void main() {
    vUv = aUv;
    vWorld = aPosition.xy;
    gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

// Clipping compares world x and y, so the box is axis-aligned there and z plays no part. At x =
// 100, a box ending at 100 discards and one starting at 100 draws.
const char* const FragmentSource = R"(#version 330 core
in vec2 vUv;
in vec2 vWorld;

uniform sampler2D uTexture;
uniform vec4 uColor;
// x min, y min, x max, y max; max edges excluded, so that masks side by side never
// both draw the pixel on their shared edge.
uniform vec4 uClip;
uniform int uClipOn;

out vec4 fragColor;

void main() {
    if (uClipOn != 0 &&
        (vWorld.x < uClip.x || vWorld.y < uClip.y || vWorld.x >= uClip.z || vWorld.y >= uClip.w)) {
        discard;
    }
    fragColor = texture(uTexture, vUv) * uColor;
}
)";

} // namespace Engine::UiShaders
