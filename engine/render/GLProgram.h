#pragma once
#include <string>
#include <unordered_map>

#include "engine/base/Ref.h"

namespace engine {

// A GLSL ES 1.00 program from vertex and fragment sources, compiled on first use (or by compile()).
// Attributes: "a_position" (vec4, already in clip space), "a_texCoord" (vec2), "a_color" (vec4, premultiplied).
// The standard vertex shader passes "v_texCoord" and "v_fragmentColor"; the texture sampler is "u_texture".
class GLProgram : public Ref {
public:
    // A program from its two sources (not compiled yet).
    static GLProgram* createWithByteArrays(const std::string& vertexSource, const std::string& fragmentSource);
    // Deletes the GL program while the context lives.
    ~GLProgram() override;
    // The sprite vertex shader every program may share.
    static const char* standardVertexSource();
    // The plain textured, vertex-coloured fragment shader.
    static const char* standardFragmentSource();

    // Compiles and links (making a GL context when none exists); false, with the GL log in one line, on failure.
    bool compile();
    // True once linked.
    bool isLinked() const { return program_ != 0; }
    // GL program name (0 until linked).
    unsigned glName() const { return program_; }
    // A uniform's location, -1 when the program has none of that name.
    int uniformLocation(const std::string& name);
    // The sources it was made from.
    const std::string& vertexSource() const { return vertex_; }
    const std::string& fragmentSource() const { return fragment_; }
    // Set by a program's maker when its fragment shader gives transparent black for a transparent black texel, as
    // the standard one does; the renderer may then leave out pictures that are transparent black throughout.
    void setKeepsClearTexelsClear(bool keeps) { keepsClear_ = keeps; }
    bool keepsClearTexelsClear() const { return keepsClear_; }

private:
    std::string vertex_;
    std::string fragment_;
    unsigned program_ = 0;
    bool failed_ = false;
    bool keepsClear_ = false;
    std::unordered_map<std::string, int> locations_;
};

}  // namespace engine
