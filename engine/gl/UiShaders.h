#pragma once
// The GLSL 330 sources of the interface renderer's one shader. Vertices carry a
// world position and texture coordinates; the colour is the texture's × the
// graphic's (texts are white glyphs, so this tints them). A clip box in world x and
// y, when on, drops every fragment outside it: that is how rect masks clip.

namespace Engine::UiShaders {

extern const char* const VertexSource;
extern const char* const FragmentSource;

// Attribute slots of the interleaved vertex: x, y, z, u, v.
constexpr unsigned PositionSlot = 0;
constexpr unsigned UvSlot = 1;
constexpr int FloatsPerVertex = 5;

} // namespace Engine::UiShaders
