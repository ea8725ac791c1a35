#pragma once
// Programs, their cache and per-node program states in one include.
#include "engine/render/GLProgram.h"
#include "engine/render/ProgramCache.h"
#include "engine/render/ProgramState.h"
