#pragma once
#include <gtest/gtest.h>

namespace harness {

// The process-wide test environment: quiet log, seeded random source, and (once it exists) the embedded JVM.
testing::Environment* makeGlobalEnvironment();

}  // namespace harness
