#pragma once
// `GlProgram`: one linked vertex + fragment shader pair, with its uniform locations
// looked up once by name and cached, so that setting a uniform in a frame costs no
// string search after the first.
//
// A shader that fails to compile or link is an engine bug, not a player's problem: the
// driver's log is written to the engine log and `IsValid()` stays false; using an
// invalid program draws nothing.

#include "engine/gl/Gl.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Engine {

class GlProgram {
public:
    // `name` appears in the log when compiling fails. Sources are GLSL 330 core.
    GlProgram(std::string name, std::string_view vertexSource, std::string_view fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    bool IsValid() const { return _program != 0; }
    GLuint Id() const { return _program; }
    // Makes this program current (nothing when invalid).
    void Use() const;

    // -1 when the program has no such (active) uniform; setters ignore -1.
    GLint Uniform(const char* name);
    void Set(const char* name, int value);
    void Set(const char* name, float value);
    void Set(const char* name, Vector2 value);
    void Set(const char* name, Vector3 value);
    void Set(const char* name, Color value);
    void Set(const char* name, const Matrix4x4& value);

private:
    // Looked up by the caller's `const char*` without making a string each time.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };

    std::string _name;
    GLuint _program = 0;
    std::unordered_map<std::string, GLint, NameHash, std::equal_to<>> _uniforms;
};

} // namespace Engine
