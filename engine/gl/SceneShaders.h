#pragma once
// The GLSL 330 sources of the world renderer's one shader: every mesh, sprite,
// particle and line goes through it. Vertices carry position, normal, colour and
// texture coordinates; the colour is the vertex's × the material's × the main
// texture's. Lit draws take one fixed directional light from above and in front
// plus ambient (Lambert); unlit draws take the colour as it is. Linear fog, when on,
// mixes towards the fog colour by the distance along the camera's view.

namespace Engine::SceneShaders {

extern const char* const VertexSource;
extern const char* const FragmentSource;

// Attribute slots, as the vertex layout binds them.
constexpr unsigned PositionSlot = 0;
constexpr unsigned NormalSlot = 1;
constexpr unsigned ColorSlot = 2;
constexpr unsigned UvSlot = 3;

} // namespace Engine::SceneShaders
