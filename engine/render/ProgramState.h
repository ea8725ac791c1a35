#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class GLProgram;

// One uniform value of a program state: a float or a 3x3 matrix.
struct Uniform {
    enum class Type { NONE, FLOAT, MAT3 };
    std::string name;
    Type type = Type::NONE;
    // 1 float, or 9 floats in the order given (uploaded with transpose false, so GL reads them column by column).
    float values[9] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
    // Uploads since creation (tests check that callbacks run on every draw).
    unsigned uploads = 0;
    // Sets a float value.
    void setFloat(float v);
    // Sets nine floats as given.
    void setMat3(const float* m);
};

// The uniforms one node draws its program with; callbacks run at draw time, just before the upload.
class ProgramState : public Ref {
public:
    // Sets a uniform's value at draw time (call Uniform::setMat3 or setFloat on the uniform passed in).
    using UniformCallback = std::function<void(ProgramState*, Uniform*)>;
    // A state for a program (retained).
    static ProgramState* create(GLProgram* program);
    ~ProgramState() override;
    // The program drawn with.
    GLProgram* getProgram() const { return program_; }
    // A float uniform's value.
    void setUniformFloat(const std::string& name, float v);
    // Nine floats in row order of the caller's matrix.
    void setUniformMat3(const std::string& name, const float* m);
    // A callback that sets the uniform on every draw.
    void setUniformCallback(const std::string& name, UniformCallback cb);
    // The uniform of that name, or null.
    Uniform* getUniform(const std::string& name);
    // Runs every callback (renderer use, at draw time).
    void runCallbacks();
    // Every uniform set so far, in first-set order (renderer use).
    std::vector<Uniform>& uniforms() { return uniforms_; }

private:
    // The uniform of that name, added when new.
    Uniform& slot(const std::string& name);

    GLProgram* program_ = nullptr;  // retained
    std::vector<Uniform> uniforms_;
    std::vector<std::pair<std::string, UniformCallback>> callbacks_;
};

}  // namespace engine
