/*
 * Keeps a program's uniform values in a small list searched by name. Setters go through slot,
 * which finds or appends the entry, and then overwrite its value. At draw time runCallbacks hands
 * the registered functions their entries to refresh, so it has to run before the values are
 * uploaded.
 */
#include "engine/render/ProgramState.h"

#include <algorithm>

#include "engine/render/GLProgram.h"

namespace engine {

void Uniform::setFloat(float v) {
    type = Type::FLOAT;
    values[0] = v;
}

void Uniform::setMat3(const float* m) {
    type = Type::MAT3;
    std::copy(m, m + 9, values);
}

ProgramState* ProgramState::create(GLProgram* program) {
    if (!program) return nullptr;
    auto* s = new ProgramState;
    program->retain();
    s->program_ = program;
    s->autorelease();
    return s;
}

ProgramState::~ProgramState() {
    if (program_) program_->release();
}

// The returned reference holds only until the next new name, because push_back can move the
// vector.
Uniform& ProgramState::slot(const std::string& name) {
    for (Uniform& u : uniforms_)
        if (u.name == name) return u;
    uniforms_.push_back(Uniform{});
    uniforms_.back().name = name;
    return uniforms_.back();
}

void ProgramState::setUniformFloat(const std::string& name, float v) { slot(name).setFloat(v); }

void ProgramState::setUniformMat3(const std::string& name, const float* m) { slot(name).setMat3(m); }

void ProgramState::setUniformCallback(const std::string& name, UniformCallback cb) {
    // Reserves the entry now, as runCallbacks skips a callback whose uniform does not exist.
    slot(name);
    for (auto& c : callbacks_)
        if (c.first == name) {
            c.second = std::move(cb);
            return;
        }
    callbacks_.emplace_back(name, std::move(cb));
}

Uniform* ProgramState::getUniform(const std::string& name) {
    for (Uniform& u : uniforms_)
        if (u.name == name) return &u;
    return nullptr;
}

void ProgramState::runCallbacks() {
    // By index: a callback may add uniforms, which can move the vector.
    for (std::size_t i = 0; i < callbacks_.size(); ++i) {
        if (!callbacks_[i].second) continue;
        // Copied, since the callback may register others and so move the function being run.
        const auto cb = callbacks_[i].second;
        Uniform* u = getUniform(callbacks_[i].first);
        if (u) cb(this, u);
    }
}

}  // namespace engine
