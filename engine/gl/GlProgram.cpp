/*
 * Builds a shader program from two GLSL sources and feeds its uniforms by name. The constructor
 * compiles both stages, links them and stores the program as its last step, so a zero `_program`
 * marks a failure at some stage, which the other methods test for. Each `Set` overload goes
 * through `Uniform`, which fills the location cache. `Use` has to come before `Set`, because the
 * glUniform calls write to whatever program is current.
 */
#include "engine/gl/GlProgram.h"

#include "engine/log/Log.h"

#include <string>
#include <vector>

namespace Engine {
namespace {

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram) {
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    } else {
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    // GL counts the closing zero in the log length, so a length of 1 is an empty log too.
    if (length <= 1) {
        return "no log";
    }
    std::vector<char> text(static_cast<size_t>(length));
    if (isProgram) {
        glGetProgramInfoLog(object, length, nullptr, text.data());
    } else {
        glGetShaderInfoLog(object, length, nullptr, text.data());
    }
    return std::string(text.data());
}

// 0 on failure, with the driver's log written out.
GLuint Compile(const std::string& name, GLenum stage, std::string_view source) {
    GLuint shader = glCreateShader(stage);
    const char* text = source.data();
    // A string_view need not end in a zero, so the length goes along with the pointer.
    const GLint length = static_cast<GLint>(source.size());
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE) {
        Log::Error("Shader '{0}' ({1}) did not compile: {2}", name,
                   stage == GL_VERTEX_SHADER ? "vertex" : "fragment", InfoLog(shader, false));
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

} // namespace

GlProgram::GlProgram(std::string name, std::string_view vertexSource, std::string_view fragmentSource)
    : _name(std::move(name)) {
    GLuint vertex = Compile(_name, GL_VERTEX_SHADER, vertexSource);
    GLuint fragment = Compile(_name, GL_FRAGMENT_SHADER, fragmentSource);
    // Both stages were compiled before this test, so one run logs the errors of both.
    // glDeleteShader ignores 0, so the stage that failed needs no test of its own.
    if (vertex == 0 || fragment == 0) {
        glDeleteShader(vertex);
        glDeleteShader(fragment);
        return;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // The linked program no longer needs these handles; GL frees the shader objects once the
    // program they are attached to is deleted.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        Log::Error("Shader '{0}' did not link: {1}", _name, InfoLog(program, true));
        glDeleteProgram(program);
        return;
    }
    _program = program;
}

GlProgram::~GlProgram() {
    if (_program != 0) {
        glDeleteProgram(_program);
    }
}

void GlProgram::Use() const {
    if (_program != 0) {
        glUseProgram(_program);
    }
}

GLint GlProgram::Uniform(const char* name) {
    if (_program == 0) {
        return -1;
    }
    auto found = _uniforms.find(std::string_view(name));
    if (found != _uniforms.end()) {
        return found->second;
    }
    GLint location = glGetUniformLocation(_program, name);
    // A missing uniform is cached as -1 as well, so GL is asked once per name either way.
    _uniforms.emplace(name, location);
    return location;
}

void GlProgram::Set(const char* name, int value) {
    if (GLint location = Uniform(name); location >= 0) {
        glUniform1i(location, value);
    }
}

void GlProgram::Set(const char* name, float value) {
    if (GLint location = Uniform(name); location >= 0) {
        glUniform1f(location, value);
    }
}

void GlProgram::Set(const char* name, Vector2 value) {
    if (GLint location = Uniform(name); location >= 0) {
        glUniform2f(location, value.x, value.y);
    }
}

void GlProgram::Set(const char* name, Vector3 value) {
    if (GLint location = Uniform(name); location >= 0) {
        glUniform3f(location, value.x, value.y, value.z);
    }
}

void GlProgram::Set(const char* name, Color value) {
    if (GLint location = Uniform(name); location >= 0) {
        glUniform4f(location, value.r, value.g, value.b, value.a);
    }
}

void GlProgram::Set(const char* name, const Matrix4x4& value) {
    if (GLint location = Uniform(name); location >= 0) {
        // GL_FALSE means no transposing: the floats are read column by column.
        glUniformMatrix4fv(location, 1, GL_FALSE, value.Data());
    }
}

} // namespace Engine
