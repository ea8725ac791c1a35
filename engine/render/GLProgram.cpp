/*
 * Turns a pair of shader sources into a linked GL program the first time it is needed. Creation
 * only stores the text, so it works without a context; compile() obtains one, builds both shaders
 * and links them. A success or a shader failure is remembered, which makes compile() cheap to call
 * before every draw. Uniform locations are looked up once per name after linking.
 */
#include "engine/render/GLProgram.h"

#include <GLES2/gl2.h>

#include <string>

#include "engine/base/Log.h"
#include "engine/render/GLContext.h"

namespace engine {

namespace {

// There is no matrix here: GLRenderer transforms vertices before queueing them, so quads with
// different transforms can share one draw.
const char* kVertex = R"(attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
void main() {
    gl_Position = a_position;
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
}
)";

// GLSL ES gives fragment shaders no default float precision, so the first line sets one.
const char* kFragment = R"(precision mediump float;
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
    gl_FragColor = v_fragmentColor * texture2D(u_texture, v_texCoord);
}
)";

// Driver logs span several lines; flattening them keeps each failure to one log entry.
std::string oneLine(std::string s) {
    for (char& c : s)
        if (c == '\n' || c == '\r') c = ' ';
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// Returns a shader the caller must delete, or 0 with the driver's message in error and nothing
// left to free.
GLuint compileShader(GLenum type, const std::string& src, std::string& error) {
    GLuint sh = glCreateShader(type);
    const char* p = src.c_str();
    glShaderSource(sh, 1, &p, nullptr);
    glCompileShader(sh);
    GLint ok = 0;
    glGetShaderiv(sh, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char buf[2048] = {0};
        glGetShaderInfoLog(sh, sizeof buf, nullptr, buf);
        error = oneLine(buf);
        glDeleteShader(sh);
        return 0;
    }
    return sh;
}

}  // namespace

GLProgram* GLProgram::createWithByteArrays(const std::string& vertexSource, const std::string& fragmentSource) {
    auto* p = new GLProgram;
    p->vertex_ = vertexSource;
    p->fragment_ = fragmentSource;
    // The caller must retain the program to keep it beyond the autorelease pool.
    p->autorelease();
    return p;
}

GLProgram::~GLProgram() {
    if (program_ != 0 && GLContext::shared().isAlive()) glDeleteProgram(program_);
}

const char* GLProgram::standardVertexSource() { return kVertex; }
const char* GLProgram::standardFragmentSource() { return kFragment; }

bool GLProgram::compile() {
    if (program_ != 0) return true;
    // ensure() also makes the headless context current again before any GL call below.
    if (failed_ || !GLContext::shared().ensure()) return false;
    std::string error;
    const GLuint vs = compileShader(GL_VERTEX_SHADER, vertex_, error);
    if (!vs) {
        log("GLProgram: vertex shader does not compile: %s", error.c_str());
        failed_ = true;
        return false;
    }
    const GLuint fs = compileShader(GL_FRAGMENT_SHADER, fragment_, error);
    if (!fs) {
        glDeleteShader(vs);
        log("GLProgram: fragment shader does not compile: %s", error.c_str());
        failed_ = true;
        return false;
    }
    GLuint prog = glCreateProgram();
    glAttachShader(prog, vs);
    glAttachShader(prog, fs);
    // Locations take effect only at link time, so they are bound before it. They must match the
    // attribute numbers used in GLRenderer::flush().
    glBindAttribLocation(prog, 0, "a_position");
    glBindAttribLocation(prog, 1, "a_texCoord");
    glBindAttribLocation(prog, 2, "a_color");
    glLinkProgram(prog);
    // GL keeps attached shaders until the program itself is deleted, so these handles can go
    // whether or not linking worked.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(prog, GL_LINK_STATUS, &ok);
    if (!ok) {
        char buf[2048] = {0};
        glGetProgramInfoLog(prog, sizeof buf, nullptr, buf);
        log("GLProgram: program does not link: %s", oneLine(buf).c_str());
        glDeleteProgram(prog);
        failed_ = true;
        return false;
    }
    program_ = prog;
    return true;
}

int GLProgram::uniformLocation(const std::string& name) {
    // Not cached, so a lookup made before linking cannot hide the real location afterwards.
    if (program_ == 0) return -1;
    auto it = locations_.find(name);
    if (it != locations_.end()) return it->second;
    const int loc = glGetUniformLocation(program_, name.c_str());
    // A missing name is cached as -1 too, which spares the driver a query on every draw.
    locations_.emplace(name, loc);
    return loc;
}

}  // namespace engine
