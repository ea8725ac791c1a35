/*
 * Maps string keys to retained programs in one process-wide table; lookups hand out a borrowed
 * pointer, and adding null changes nothing.
 */
#include "engine/render/ProgramCache.h"

namespace engine {

ProgramCache& ProgramCache::getInstance() {
    static ProgramCache cache;
    return cache;
}

GLProgram* ProgramCache::getProgram(const std::string& key) const {
    auto it = programs_.find(key);
    return it == programs_.end() ? nullptr : it->second.get();
}

void ProgramCache::addProgram(GLProgram* program, const std::string& key) {
    if (program) programs_[key] = program;
}

}  // namespace engine
