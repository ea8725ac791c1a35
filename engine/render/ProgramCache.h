#pragma once
#include <string>
#include <unordered_map>

#include "engine/base/Ref.h"
#include "engine/render/GLProgram.h"

namespace engine {

// Programs by key, built once per process.
class ProgramCache {
public:
    static ProgramCache& getInstance();
    // The program under a key, or null.
    GLProgram* getProgram(const std::string& key) const;
    // Keeps a program under a key (retained; replaces an earlier one).
    void addProgram(GLProgram* program, const std::string& key);
    // Forgets every program.
    void clear() { programs_.clear(); }

private:
    std::unordered_map<std::string, RefPtr<GLProgram>> programs_;
};

}  // namespace engine
