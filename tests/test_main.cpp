#include <gtest/gtest.h>

#include "harness/Environment.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::AddGlobalTestEnvironment(harness::makeGlobalEnvironment());
    return RUN_ALL_TESTS();
}
